#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Whether the document shown is in force, as the main toolbar shows it: the status's picture, and
// its text in three short lines.
class TDocumentStatus : public QWidget
{
    Q_OBJECT

public:
    explicit TDocumentStatus(QWidget *parent = nullptr);

    // `status` as the base keeps it (DocumentStatus); lost force names the date it did.
    void setStatus(qint32 status, const QString &dateActual);
    // The label's text in the installed translation.
    static QString text(qint32 status, const QString &dateActual);

private:
    QLabel *m_picture = nullptr;
    QLabel *m_text = nullptr;
};
