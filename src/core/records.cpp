#include "records.h"

THtmlDoc NewHtmlDoc(const QString &number, const QString &caption, const QStringList &words, const QString &dateActual,
                    qint32 status, qint32 docId)
{
    THtmlDoc doc;
    doc.Number = number;
    doc.Caption = caption;
    doc.Words = words;
    doc.DateActual = dateActual;
    doc.Status = status;
    doc.DocId = docId;
    return doc;
}

void TGerbInfo::load(const QString &text)
{
    Lines.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty()) {
            Lines << entry;
        }
    }
}

bool TGerbInfo::ShowsEmblem(qint32 authorId, qint32 docTypeId) const
{
    return !Lines.contains(QStringLiteral("A:%1").arg(authorId)) && !Lines.contains(QStringLiteral("D:%1").arg(docTypeId));
}
