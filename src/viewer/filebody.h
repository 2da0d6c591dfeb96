#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class TDocumentStore;
class TSettings;

// Documents whose body is a file of another format: the body is written into the temporary folder
// as "<number><extension>" (once, until the folder is cleaned) and handed to the program the
// desktop associates with it, to the picture window, or offered for saving.
namespace FileBody {

QString extensionFor(int bodyType, bool viewDov);

struct TWritten
{
    enum class Result { Written, NotAvailable, ReadError };
    Result Outcome = Result::NotAvailable;
    QString Path;
    QString Extension;
    int BodyType = 0;
    QByteArray Bytes; // the decoded body, when it was read this time
    QString Error;
};

// Reads and writes the body of a document; a body of 26 bytes or less counts as missing.
TWritten WriteBody(TDocumentStore &store, qint32 id, const TSettings &settings);
// Writes the picture kept under the document's number, whatever its body is, as "<number>.tiff".
TWritten WritePicture(TDocumentStore &store, qint32 id);

} // namespace FileBody

// How a written file reaches the user. Each step is a hook so that windows and tests choose.
class TFileBodyOpener
{
    Q_DECLARE_TR_FUNCTIONS(TFileBodyOpener)

public:
    TFileBodyOpener(TDocumentStore &store, const TSettings &settings);

    std::function<bool(const QString &file)> hasProgram;
    std::function<bool(const QString &file)> openFile;
    std::function<void(const QString &file, const QString &caption)> showPicture;
    // Asked when no program takes the file: true to save it.
    std::function<bool(const QString &extension)> askSave;
    // The chosen file name (empty when cancelled); the extension is appended to it.
    std::function<QString(const QString &suggestedName)> chooseSaveFile;
    std::function<void(const QString &message)> notice;

    enum class Result { Opened, Pictured, Saved, Written, NotSaved, NotAvailable, Failed };
    Result OpenFileBody(qint32 id, bool openFlag, const QString &caption = QString());
    // The document's picture (the list's "Изображение"): to the program the desktop gives it, or
    // to the picture window.
    Result OpenPictureDocument(qint32 id, const QString &caption = QString());

private:
    TDocumentStore &m_store;
    const TSettings &m_settings;
};
