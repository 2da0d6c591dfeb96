#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TDM;

// The writes the program makes to a base, each made through the program's own code, so that a
// process making them can be killed at any moment and the base checked afterwards. The helper
// process and the test share this table: the helper makes step N of a kind, the test checks that
// every step the helper reported committed is in the base. A new kind of write (the editor's save,
// the application of an update block) is one more class here.
class TCrashWriteKind
{
public:
    // One step as the helper reported it: announced before it began, committed once the program's
    // code said it was done.
    struct TStep
    {
        QString What;
        bool Committed = false;
    };

    virtual ~TCrashWriteKind() = default;

    // Reads what the steps are made of (documents, folders) from the open base; the same base gives
    // the same steps.
    virtual void prepare(TDM &dm) = 0;
    // What step `step` writes, one line without line breaks, known before it is made.
    virtual QString describe(qint64 step) const = 0;
    // A step no step of this kind makes, described as describe() would: the check must find it
    // missing from any base.
    virtual QString neverWritten() const = 0;
    // Makes step `step` through the program's code. True when the program's code reported the
    // write done.
    virtual bool write(TDM &dm, qint64 step) = 0;
    // The committed steps, in the order they were made, whose effect the base does not show. A step
    // that was announced but never reported committed may have happened or not; a later committed
    // step decides again.
    virtual QStringList lost(TDM &dm, const QList<TStep> &steps) = 0;
    // Makes the process die at a named stage of a step's commit across databases ("prepared",
    // "decided", "partly"), where the kind has one. False when it has none of that name.
    virtual bool stopAt(const QString &stage)
    {
        Q_UNUSED(stage);
        return false;
    }
};

namespace CrashWrites {

// The kinds of write there are, by name: "history" (a viewed document), "folders" (documents put
// into and taken out of personal folders), "sections" (documents dropped on and removed from
// catalog sections), "editor" (documents and their bodies saved by the properties editor, whose
// files are made in `scratch`).
QStringList kinds();
std::unique_ptr<TCrashWriteKind> make(const QString &kind, const QString &scratch);

} // namespace CrashWrites
