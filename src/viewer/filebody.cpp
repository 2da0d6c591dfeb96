/*
 * Brings a stored body or picture out of the base as a file in the temporary folder, then finds a
 * way to show it. Both Write functions read through the store, pass the bytes to keepBody and
 * report through TWritten, a database error becoming ReadError. TFileBodyOpener acts on that
 * outcome by trying its hooks in a fixed order. A hook left unset counts as a step that cannot be
 * taken, so callers set the hooks before opening anything.
 */
#include "filebody.h"

#include "documentstore.h"

#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <settings/settings.h>

#include <QFileInfo>
#include <QSaveFile>

namespace FileBody {

namespace {

// Shorter bodies are placeholders of the supplier, not files.
constexpr qsizetype MissingBodyLength = 26;

// Keeps the body as the document's file in the temporary folder; written once and kept, a link
// someone planted under the name replaced, never followed.
void keepBody(TWritten &out, TDocumentStore &store, qint32 id, const std::optional<QByteArray> &body)
{
    // The extension is part of the name, so document 5 viewed as .doc and later as .dov gives two
    // separate files.
    const QString name = QString::number(id) + out.Extension;
    out.Path = TempFolder::filePath(name);
    // A body of 26 bytes is still missing, one of 27 is a file. Leaving here neither records a
    // view nor touches the folder.
    if (!body || body->size() <= MissingBodyLength) {
        out.Outcome = TWritten::Result::NotAvailable;
        return;
    }
    // Comes after the check for a missing body but before the write, so the view is recorded even
    // when the file then cannot be written.
    TDocumentOps(store.dm()).RecordView(id);
    out.Bytes = *body;
    // A file of ours already there is not rewritten, yet Bytes holds what was read from the base
    // this time: programs get the file at Path, saving uses Bytes.
    if (!TempFolder::IsOwnFile(out.Path) && !TempFolder::WriteNewFile(out.Path, *body)) {
        out.Outcome = TWritten::Result::ReadError;
        out.Error = QStringLiteral("cannot write %1").arg(out.Path);
        return;
    }
    TempFolder::RegisterTempFile(name, TempFolder::ListFiles);
    out.Outcome = TWritten::Result::Written;
}

} // namespace

QString extensionFor(int bodyType, bool viewDov)
{
    switch (bodyType) {
    case 0: return QStringLiteral(".htm");
    case 1: return viewDov ? QStringLiteral(".dov") : QStringLiteral(".doc");
    case 2: return QStringLiteral(".xls");
    case 3: return QStringLiteral(".jpg");
    case 4: return QStringLiteral(".djvu");
    case 5: return QStringLiteral(".pdf");
    case 6: return QStringLiteral(".txt");
    case 7: return QStringLiteral(".tiff");
    default: return QString();
    }
}

TWritten WriteBody(TDocumentStore &store, qint32 id, const TSettings &settings)
{
    TWritten out;
    try {
        const std::optional<TArticle> row = store.article(id);
        // Without a row the type is -1, which extensionFor answers with an empty extension,
        // leaving the bare number as the name.
        out.BodyType = row ? row->BodyType : -1;
        // The name is made of the number and a fixed extension: nothing of the base's text.
        out.Extension = extensionFor(out.BodyType, settings.ViewDov);
        keepBody(out, store, id, store.fileBody(id));
    } catch (const Fb::Error &error) {
        out.Outcome = TWritten::Result::ReadError;
        out.Error = error.message();
    }
    return out;
}

TWritten WritePicture(TDocumentStore &store, qint32 id)
{
    TWritten out;
    out.BodyType = 7;
    out.Extension = extensionFor(7, false);
    try {
        keepBody(out, store, id, store.pictureDocument(id));
    } catch (const Fb::Error &error) {
        out.Outcome = TWritten::Result::ReadError;
        out.Error = error.message();
    }
    return out;
}

} // namespace FileBody

TFileBodyOpener::TFileBodyOpener(TDocumentStore &store, const TSettings &settings)
    : m_store(store)
    , m_settings(settings)
{
}

// A JPEG goes to the picture window first if the settings say so; otherwise the associated program
// is tried, then the picture window for type 7, and saving comes last.
TFileBodyOpener::Result TFileBodyOpener::OpenFileBody(qint32 id, bool openFlag, const QString &caption)
{
    const FileBody::TWritten written = FileBody::WriteBody(m_store, id, m_settings);
    if (written.Outcome == FileBody::TWritten::Result::NotAvailable) {
        if (notice) {
            notice(tr("Текст документа отсутствует в базе."));
        }
        return Result::NotAvailable;
    }
    if (written.Outcome == FileBody::TWritten::Result::ReadError) {
        if (notice) {
            notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + written.Error);
        }
        return Result::Failed;
    }
    const bool picture = written.BodyType == 7 || (written.BodyType == 3 && m_settings.ViewJPG);
    // Pictures the program can show itself need no other program.
    if (picture && written.BodyType == 3 && showPicture) {
        showPicture(written.Path, caption);
        return Result::Pictured;
    }
    if (hasProgram && hasProgram(written.Path)) {
        // The flag matters only when a program exists: a file with none still goes on to the
        // picture window or to saving.
        if (!openFlag) {
            return Result::Written;
        }
        if (openFile && openFile(written.Path)) {
            return Result::Opened;
        }
        if (notice) {
            notice(tr("Не удалось открыть файл %1 программой, назначенной для него в системе.").arg(QFileInfo(written.Path).fileName()));
        }
        // A program that fails to open the file ends the attempt; saving is offered only when no
        // program was found.
        return Result::Failed;
    }
    if (written.BodyType == 7 && showPicture) {
        showPicture(written.Path, caption);
        return Result::Pictured;
    }
    if (!askSave || !askSave(written.Extension)) {
        return Result::NotSaved;
    }
    QString target = chooseSaveFile ? chooseSaveFile(QString::number(id)) : QString();
    if (target.isEmpty()) {
        return Result::NotSaved;
    }
    // Added to whatever name was chosen: "report" for a body of type 2 is saved as "report.xls".
    target += written.Extension;
    QByteArray bytes = written.Bytes;
    QSaveFile file(target);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an earlier
    // file of that name intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (notice) {
            notice(tr("Не удалось сохранить файл %1: %2").arg(target, file.errorString()));
        }
        return Result::Failed;
    }
    return Result::Saved;
}

TFileBodyOpener::Result TFileBodyOpener::OpenPictureDocument(qint32 id, const QString &caption)
{
    const FileBody::TWritten written = FileBody::WritePicture(m_store, id);
    if (written.Outcome == FileBody::TWritten::Result::NotAvailable) {
        if (notice) {
            notice(tr("Изображение документа отсутствует в базе."));
        }
        return Result::NotAvailable;
    }
    if (written.Outcome == FileBody::TWritten::Result::ReadError) {
        if (notice) {
            notice(tr("Ошибка открытия изображения") + QStringLiteral("\n\n") + written.Error);
        }
        return Result::Failed;
    }
    // The program the desktop gives pictures first, else the program's own picture window.
    if (hasProgram && hasProgram(written.Path) && openFile && openFile(written.Path)) {
        return Result::Opened;
    }
    if (showPicture) {
        showPicture(written.Path, caption);
        return Result::Pictured;
    }
    return Result::Failed;
}
