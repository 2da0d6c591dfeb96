#include "blocklist.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace BlockList {

namespace {

struct RawEntry
{
    QByteArray text; // the five fields and whatever follows a fifth comma
    QByteArray tag;  // between "<" and ">"
};

// An entry ends at the first "<" after its fourth comma; before that comma "<" is an ordinary
// character, and everything else (line breaks too) belongs to the entry.
QList<RawEntry> split(const QByteArray &answer)
{
    QList<RawEntry> entries;
    RawEntry current;
    int commas = 0;
    qsizetype i = 0;
    while (i < answer.size()) {
        const char c = answer.at(i);
        if (c == '<' && commas >= 4) {
            const qsizetype close = answer.indexOf('>', i + 1);
            current.tag = answer.mid(i + 1, close < 0 ? -1 : close - i - 1);
            entries.append(current);
            current = RawEntry();
            commas = 0;
            i = close < 0 ? answer.size() : close + 1;
            continue;
        }
        if (c == ',') {
            ++commas;
        }
        current.text.append(c);
        ++i;
    }
    if (!current.text.trimmed().isEmpty()) {
        entries.append(current); // an entry without its tag
    }
    return entries;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("BlockList", text);
}

} // namespace

bool isSafeFileName(const QString &name)
{
    static const QRegularExpression safe(QStringLiteral("^[0-9]{1,12}\\.[A-Za-z0-9]{1,5}$"));
    return safe.match(name).hasMatch();
}

Parsed parse(const QByteArray &answer, const QDate &cutOff, quint32 lastBlock)
{
    Parsed result;
    const QList<RawEntry> raw = split(answer);
    // Visited from the last to the first: the list holds the accepted entries in reverse order.
    for (qsizetype e = raw.size() - 1; e >= 0; --e) {
        const RawEntry &entry = raw.at(e);
        const QList<QByteArray> fields = entry.text.split(',');
        const QString shown = QString::fromLatin1(entry.text.left(80));
        if (fields.size() < 5) {
            result.error = tr("Неверная запись списка блоков: %1").arg(shown);
            return result;
        }
        const QString name = QString::fromLatin1(fields.at(0));
        const QDate date = QDate::fromString(QString::fromLatin1(fields.at(1).trimmed()), dateFormat());
        bool sizeOk = false;
        const double kilobytes = QString::fromLatin1(fields.at(2).trimmed()).toDouble(&sizeOk);
        bool docsOk = false;
        const qint32 documents = QString::fromLatin1(fields.at(4).trimmed()).toInt(&docsOk);
        const qsizetype dot = name.indexOf(u'.');
        bool numberOk = false;
        const qint64 number = name.left(dot).toLongLong(&numberOk);
        // No block is a terabyte: a size past it (or not a number at all) is a bad size, never a
        // number too large to turn into bytes.
        constexpr double MaxKilobytes = 1024.0 * 1024 * 1024;
        const bool sizeFits = sizeOk && kilobytes >= 0 && kilobytes <= MaxKilobytes;
        if (!date.isValid() || !sizeFits || !docsOk || dot <= 0 || !numberOk || number < 0 || number > INT32_MAX) {
            result.error = tr("Неверная запись списка блоков: %1").arg(shown);
            return result;
        }
        if (cutOff.isValid() && date > cutOff) {
            continue;
        }
        if (number <= qint64(lastBlock)) {
            continue;
        }
        if (!isSafeFileName(name)) {
            result.error = tr("Недопустимое имя файла в списке блоков: %1").arg(shown);
            return result;
        }
        TDownloadFileInfo info;
        info.checksum = QString::fromLatin1(fields.at(3));
        info.fileName = name;
        info.blockNumber = qint32(number);
        info.size = qint64(kilobytes) * 1024;
        info.documentCount = documents;
        info.date = date;
        static const QRegularExpression sha(QStringLiteral("^\\s*sha256=([0-9a-fA-F]{64})\\s*$"));
        if (const QRegularExpressionMatch m = sha.match(QString::fromLatin1(entry.tag)); m.hasMatch()) {
            info.sha256 = QByteArray::fromHex(m.captured(1).toLatin1());
        }
        result.entries.append(info);
    }
    if (!result.entries.isEmpty()) {
        TUListInfo &s = result.summary;
        const TDownloadFileInfo &first = result.entries.constLast();
        s.firstBlock = first.blockNumber;
        s.firstDocCount = first.documentCount;
        s.firstDate = first.date;
        for (const TDownloadFileInfo &info : std::as_const(result.entries)) {
            s.maxBlock = std::max(s.maxBlock, info.blockNumber);
            s.maxDocCount = std::max(s.maxDocCount, info.documentCount);
            if (!s.lastDate.isValid() || info.date > s.lastDate) {
                s.lastDate = info.date;
            }
            s.totalSize += info.size;
        }
    }
    result.ok = true;
    return result;
}

} // namespace BlockList
