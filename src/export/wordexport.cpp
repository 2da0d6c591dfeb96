/*
 * Exports a document, fragment or page to a .docx file in the export folder and hands a new file
 * to the desktop. run() settles the target first, lets build() fill a document object behind a
 * progress bar, then saves it, and replaces the remembered collection and its path only after the
 * save succeeded. Those two members change together, because the next append writes the whole
 * collection to that path again. Questions and desktop calls go through replaceable function
 * members, while failures and the busy state are reported by signals.
 */
#include "wordexport.h"

#include "exportfilename.h"
#include "tf_wordexportquestion.h"

#include <platform/launch.h>
#include <platform/shell.h>
#include <settings/settings.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

TWordExport::TWordExport(TDM &dm, TSettings &settings, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_settings(settings)
{
    askTarget = [](const QString &file, QWidget *window, bool *always) {
        return TF_WordExportQuestion::AskExportTarget(file, window, always);
    };
    // A missing program and a failed launch both give false, on which run() calls noProgram. The
    // lambda captures this, so the export folder is read at each call and a copy of the function
    // must not outlive the object.
    openFile = [this](const QString &file) {
        return Platform::hasAssociatedProgram(file)
            && Platform::openInShell(QUrl::fromLocalFile(file).toString(), m_settings.exportFolder());
    };
    noProgram = [](const QString &file, QWidget *window) {
        QMessageBox box(QMessageBox::Information, tr("Экспорт в Word"),
                        tr("Документ сохранен в файле\n%1\n\nПрограмма, которая открывает такие файлы, не найдена.")
                            .arg(QDir::toNativeSeparators(file)),
                        QMessageBox::Ok, window);
        QPushButton *folder = box.addButton(tr("Открыть папку"), QMessageBox::ActionRole);
        box.exec();
        // Compared while the box still exists, since it owns the button; any other way of closing
        // it opens nothing.
        if (box.clickedButton() == folder) {
            Platform::startDetached(QStringLiteral("xdg-open"), {QFileInfo(file).absolutePath()});
        }
    };
}

TDocumentExport::Result TWordExport::build(TDocxDocument &document, const TWordExportRequest &request)
{
    TDocumentExport exporter(m_dm, m_settings);
    // Modal to the whole program while it runs: pending events reach only the bar and its button.
    // It has no parent: a window that went meanwhile would take it along.
    QProgressDialog progress(tr("Экспорт документа..."), tr("Стоп"), 0, 1000);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(tr("Экспорт в Word"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    // Without this and the next line the bar would reset and hide itself on reaching 1000; it goes
    // when build() returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    exporter.setProgress([&progress](qsizetype done, qsizetype total) {
        // Multiplies before dividing, as the integer quotient done / total would stay 0 until the
        // end: 3 of 8 gives 3000 / 8 = 375. A total of 0 shows 0 instead of dividing by it.
        progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
        // Lets a click on the button arrive before the flag is read on the next line.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    switch (request.What) {
    case TWordExportRequest::Kind::Document:
        return exporter.appendDocument(document, request.Id, request.NewestEdition);
    case TWordExportRequest::Kind::Fragment:
        return exporter.appendFragment(document, request.Id, request.Html, request.Caption, m_settings.ExportWordDocInfoKey);
    case TWordExportRequest::Kind::Page:
        return exporter.appendPage(document, request.Html, request.Caption);
    }
    return {};
}

QString TWordExport::run(const TWordExportRequest &request, QWidget *asking)
{
    // The window that asked may be closed while the export processes events.
    const QPointer<QWidget> window(asking);
    // Where it goes: the collection file of the last new export, or a new file.
    const bool collectionExists = !m_collectionFile.isEmpty() && QFileInfo::exists(m_collectionFile);
    bool append = false;
    if (m_settings.ExportWordQuestionNoShowAnother) {
        // A remembered yes still needs the file: once it has been deleted, the export goes to a
        // new one without a question.
        append = m_settings.ExportWordInOneDoc && collectionExists;
    } else if (collectionExists) {
        bool always = false;
        const int answer = askTarget(m_collectionFile, window, &always);
        // Any other answer counts as a cancel and returns before the box is looked at, so a tick
        // is not stored with it.
        if (answer != TF_WordExportQuestion::Open && answer != TF_WordExportQuestion::New) {
            return {};
        }
        append = answer == TF_WordExportQuestion::Open;
        if (always) {
            m_settings.ExportWordQuestionNoShowAnother = true;
            m_settings.ExportWordInOneDoc = append;
            m_settings.SaveSettings();
        }
    }

    // Each return lies before this signal or after its counterpart, so listeners get both or
    // neither.
    Q_EMIT busyChanged(true);
    // The export fills a separate object, so a stopped or failed one does not replace
    // m_collection.
    TDocxDocument document = append ? m_collection : TDocxDocument();
    if (append && request.What != TWordExportRequest::Kind::Fragment) {
        document.appendPageBreak();
    }
    const TDocumentExport::Result result = build(document, request);
    Q_EMIT busyChanged(false);
    // Only Done goes on to the saving below.
    switch (result.Result) {
    case TDocumentExport::Outcome::Done:
        break;
    case TDocumentExport::Outcome::NothingToExport:
    case TDocumentExport::Outcome::Stopped:
        return {};
    case TDocumentExport::Outcome::NotAvailable:
        Q_EMIT notice(tr("Текст документа недоступен."));
        return {};
    case TDocumentExport::Outcome::FileBody:
        Q_EMIT fileBodyRequested(result.Id, request.Caption);
        return {};
    case TDocumentExport::Outcome::Failed:
        Q_EMIT notice(tr("Не удалось экспортировать документ.") + QStringLiteral("\n\n") + result.Error);
        return {};
    }

    QString file = append ? m_collectionFile : QString();
    QString error;
    if (file.isEmpty()) {
        file = ExportFileName::reserve(m_settings.exportFolder(), result.FileName, QStringLiteral(".docx"), &error);
        if (file.isEmpty()) {
            Q_EMIT notice(tr("Не удалось создать файл в папке экспорта %1.").arg(QDir::toNativeSeparators(m_settings.exportFolder()))
                          + QStringLiteral("\n\n") + error);
            return {};
        }
    }
    if (!document.save(file, &error)) {
        // On a failed append the path is that of the earlier exports, so the file is left in
        // place.
        if (!append) {
            QFile::remove(file); // the empty file reserved for it
        }
        Q_EMIT notice(tr("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(file)) + QStringLiteral("\n\n") + error);
        return {};
    }
    // A new export becomes the collection here, and later appends go to it instead of the previous
    // file.
    m_collection = std::move(document);
    m_collectionFile = file;
    if (append) {
        Q_EMIT notice(tr("Документ добавлен в файл\n%1\nЕсли файл открыт, загрузите его заново.").arg(QDir::toNativeSeparators(file)));
        return file;
    }
    if (!openFile(file)) {
        noProgram(file, window);
    }
    return file;
}
