#pragma once

#include "updatedownloader.h"

#include <QObject>

#include <memory>

class TDM;

struct TApplyOutcome
{
    enum Code { Applied, NothingToDo, Stopped, Damaged, Failed };
    Code code = NothingToDo;
    QString message;   // ready to show; empty when all went well
    QString blockName; // the block a failure is about
    int applied = 0;
};

// The step after a run has fetched and verified its blocks: bringing them into the base. It works
// off the interface thread and reports back on it.
class TBlockApplyStep : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void start(const QList<TDownloadedBlock> &blocks) = 0;
    // Stops between blocks or rolls the block under way back whole; finished() follows.
    virtual void stop() = 0;

Q_SIGNALS:
    void message(const QString &text);
    void progress(qint64 done, qint64 total);
    void finished(const TApplyOutcome &outcome);
};

// The base's applier over `dm`'s locations; nothing when this build carries none.
std::unique_ptr<TBlockApplyStep> makeBlockApplyStep(TDM &dm);
