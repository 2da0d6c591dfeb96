#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The stored text of a document replaced for one test and put back as it was afterwards: how a
// damaged body is made in a base that the builder made sound. The change is committed, so that
// every connection and every process reading the base sees it.
class ReplacedText
{
public:
    ReplacedText(const QString &textsFile, qint32 id, const QByteArray &stored);
    ~ReplacedText();
    ReplacedText(const ReplacedText &) = delete;
    ReplacedText &operator=(const ReplacedText &) = delete;

private:
    QString m_textsFile;
    qint32 m_id;
    QByteArray m_original;
};

// Stored bodies as damaged bases hold them, each with its name: packed blobs with garbage after
// the marker, cut short, of the marker alone or unpacking far beyond any real body, and an empty
// text.
QList<QPair<QByteArray, QByteArray>> damagedBodies();
