#pragma once

#include "documentexport.h"
#include "docxdocument.h"
#include "exportrequest.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TDM;
class TSettings;

// Exports to word-processor files in the export folder and opens them with the program the
// desktop associates with .docx. The file of the last new export is the "open document" that later
// exports may be added to (the question, or the remembered answer, decides): the collection is
// kept and written anew, each whole document on a page of its own, fragments straight after what
// precedes them. The user's clipboard is never used. A long export shows its progress with "Стоп".
class TWordExport : public QObject
{
    Q_OBJECT

public:
    TWordExport(TDM &dm, TSettings &settings, QObject *parent = nullptr);

    // The file written, or empty when nothing was (cancelled, nothing to export, failure: the user
    // has been told).
    QString run(const TWordExportRequest &request, QWidget *window);

    // The file later exports may be added to; empty when none.
    QString collectionFile() const { return m_collectionFile; }

    // What the user is asked and what the desktop does: the defaults use dialogs and the desktop;
    // tests answer for them.
    std::function<int(const QString &collectionFile, QWidget *window, bool *always)> askTarget;
    std::function<bool(const QString &file)> openFile;
    std::function<void(const QString &file, QWidget *window)> noProgram;

Q_SIGNALS:
    void notice(const QString &message);
    void busyChanged(bool busy);
    // A list asked for a document whose body is a file: it is opened, not exported.
    void fileBodyRequested(qint32 id, const QString &caption);

private:
    TDocumentExport::Result build(TDocxDocument &document, const TWordExportRequest &request);

    TDM &m_dm;
    TSettings &m_settings;
    TDocxDocument m_collection;
    QString m_collectionFile;
};
