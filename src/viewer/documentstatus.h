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
    void setStatus(qint32 status, const QString &dateActual, int language);
    // The label's text.
    static QString text(qint32 status, const QString &dateActual, int language);

private:
    QLabel *m_picture = nullptr;
    QLabel *m_text = nullptr;
};
