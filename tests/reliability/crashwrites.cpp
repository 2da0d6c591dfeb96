#include "crashwrites.h"

#include <admin/docpropstore.h>
#include <core/cp1251.h>
#include <core/packedblob.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <fb/twophase.h>
#include <schema/sectionkinds.h>
#include <search/tindex.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <csignal>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

QList<qint32> column(Fb::Transaction &transaction, const QString &sql)
{
    QList<qint32> out;
    Fb::Statement q(transaction, sql);
    q.execute();
    while (q.next()) {
        out << q.integer(0);
    }
    return out;
}

bool rowExists(Fb::Transaction &transaction, const QString &sql, const QVariantMap &values)
{
    Fb::Statement q(transaction, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bind(it.key(), it.value());
    }
    return q.executeFirst();
}

// Step N views document N mod the count on a day of its own: every step is a new history row.
class THistoryWrites : public TCrashWriteKind
{
public:
    void prepare(TDM &dm) override
    {
        m_documents = column(dm.T_KVIR, QStringLiteral("select ID from ARTICLES where ID = DOC_ID order by ID"));
        if (m_documents.isEmpty()) {
            throw std::runtime_error("the base has no documents to view");
        }
    }

    QString describe(qint64 step) const override
    {
        return QStringLiteral("view %1 %2").arg(document(step)).arg(day(step).toString(Qt::ISODate));
    }

    // Steps view documents from 2001 on.
    QString neverWritten() const override { return QStringLiteral("view %1 1990-01-01").arg(m_documents.first()); }

    bool write(TDM &dm, qint64 step) override { return TDocumentOps(dm).RecordView(document(step), day(step)); }

    QStringList lost(TDM &dm, const QList<TStep> &steps) override
    {
        QStringList out;
        for (const TStep &step : steps) {
            if (!step.Committed) {
                continue;
            }
            const QStringList parts = step.What.split(QLatin1Char(' '));
            const bool present = parts.size() == 3
                && rowExists(dm.T_KVIR, QStringLiteral("select ID from LASTDOC where ID = ?ID and OPDATE = ?OPDATE and USERID = ?USERID"),
                             {{QStringLiteral("ID"), parts.at(1).toInt()},
                              {QStringLiteral("OPDATE"), QDate::fromString(parts.at(2), Qt::ISODate)},
                              {QStringLiteral("USERID"), QString()}});
            if (!present) {
                out << step.What;
            }
        }
        return out;
    }

private:
    qint32 document(qint64 step) const { return m_documents.at(int(step % m_documents.size())); }
    QDate day(qint64 step) const { return QDate(2001, 1, 1).addDays(step / m_documents.size()); }

    QList<qint32> m_documents;
};

// Documents put into sections of one kind and taken out again, as a drop on a section and the
// removal from a folder do it. The steps go round the pairs of section and document: every pair is
// put in, then put in again (the database refuses the second row, which counts as done), then
// taken out, and so on, so the sections hold many documents at a time.
class TLinkWrites : public TCrashWriteKind
{
public:
    explicit TLinkWrites(int kind)
        : m_kind(kind)
    {
    }

    void prepare(TDM &dm) override
    {
        m_documents = column(dm.T_KVIR, QStringLiteral("select ID from ARTICLES where ID = DOC_ID order by ID"));
        if (m_kind == SectionKind::PersonalFolders) {
            Fb::Statement q(dm.T_USER_R, QStringLiteral("select ID from USERS where BASE_ID = ?BASE_ID order by ID"));
            q.bind(QStringLiteral("BASE_ID"), dm.baseId());
            q.execute();
            while (q.next()) {
                m_sections << q.integer(0);
            }
        } else {
            // Sections without subsections: the ones documents are put into. Enough of them that the
            // links grow the database for a while before they are taken out again.
            m_sections = column(dm.T_KVIR,
                                QStringLiteral("select first 40 k.ID from KATALOG k where not exists (select 1 from KATALOG c "
                                               "where c.PARENT_ID = k.ID and c.ID <> k.ID) order by k.ID"));
        }
        if (m_documents.isEmpty() || m_sections.isEmpty()) {
            throw std::runtime_error("the base has no documents or no sections to put them in");
        }
    }

    QString describe(qint64 step) const override
    {
        const TPair p = pairOf(step);
        return QStringLiteral("%1 %2 %3").arg(p.Link ? QStringLiteral("link") : QStringLiteral("unlink")).arg(p.Section).arg(p.Document);
    }

    // No document has the number 0.
    QString neverWritten() const override { return QStringLiteral("link %1 0").arg(m_sections.first()); }

    bool write(TDM &dm, qint64 step) override
    {
        const TPair p = pairOf(step);
        TDocumentOps ops(dm);
        return p.Link ? ops.LinkDocument(p.Section, p.Document, m_kind) : ops.UnlinkDocument(p.Section, p.Document, m_kind);
    }

    QStringList lost(TDM &dm, const QList<TStep> &steps) override
    {
        // The state each pair must have: that of its last committed step, unless a step announced
        // after it was cut short.
        QHash<QString, std::optional<bool>> expected;
        QHash<QString, QString> lastStep;
        for (const TStep &step : steps) {
            const QString pair = step.What.section(QLatin1Char(' '), 1);
            lastStep[pair] = step.What;
            if (step.Committed) {
                expected[pair] = step.What.startsWith(QLatin1String("link "));
            } else {
                expected[pair] = std::nullopt;
            }
        }
        QStringList out;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (!it.value()) {
                continue;
            }
            const QStringList parts = it.key().split(QLatin1Char(' '));
            if (present(dm, parts.at(0).toInt(), parts.at(1).toInt()) != *it.value()) {
                out << lastStep.value(it.key());
            }
        }
        out.sort();
        return out;
    }

private:
    struct TPair
    {
        bool Link = true;
        qint32 Section = 0;
        qint32 Document = 0;
    };

    TPair pairOf(qint64 step) const
    {
        const qint64 pairs = qint64(m_documents.size()) * m_sections.size();
        const qint64 pair = step % pairs;
        return {(step / pairs) % 3 != 2, m_sections.at(int(pair % m_sections.size())), m_documents.at(int(pair / m_sections.size()))};
    }

    bool present(TDM &dm, qint32 section, qint32 document)
    {
        if (m_kind == SectionKind::PersonalFolders) {
            return rowExists(
                dm.T_USER_R,
                QStringLiteral("select ARTICLE_ID from RELATION_USERS where RAZDEL_ID = ?RAZDEL_ID and ARTICLE_ID = ?ARTICLE_ID "
                               "and BASE_ID = ?BASE_ID"),
                {{QStringLiteral("RAZDEL_ID"), section},
                 {QStringLiteral("ARTICLE_ID"), document},
                 {QStringLiteral("BASE_ID"), dm.baseId()}});
        }
        return rowExists(dm.T_KVIR,
                         QStringLiteral("select ARTICLE_ID from RELATION where RAZDEL_ID = ?RAZDEL_ID and ARTICLE_ID = ?ARTICLE_ID"),
                         {{QStringLiteral("RAZDEL_ID"), section}, {QStringLiteral("ARTICLE_ID"), document}});
    }

    int m_kind;
    QList<qint32> m_documents;
    QList<qint32> m_sections;
};

// Step N saves, through the properties editor, one of a few documents: every attribute and the
// note made from N, then a body made from N whose kind goes round HTML (with a picture of its own),
// PDF and TIFF, each a change of kind across databases (the texts, the pictures, the main one) and
// of the text's words in the word index. A base that holds a mix shows attributes of different
// steps, or a body whose kind is not the one written with it, or words of another body.
// Each step also adds a free-text amendment, so that the base grows as the editor's work does.
class TEditorWrites : public TCrashWriteKind
{
public:
    explicit TEditorWrites(QString scratch)
        : m_scratch(std::move(scratch))
    {
    }

    void prepare(TDM &dm) override
    {
        // Documents whose body was an HTML text to begin with (the kind written by no step): the
        // same ones in every run, since a step gives a document its title before its body.
        Fb::Statement q(dm.T_KVIR,
                        QStringLiteral("select first 4 ID from ARTICLES where ID = DOC_ID and ID > 0 and "
                                       "(BODYTYPE = 0 or NAME starting with ?EDITED) order by ID"));
        q.bind(QStringLiteral("EDITED"), QStringLiteral("Редакція "));
        q.execute();
        m_documents.clear();
        while (q.next()) {
            m_documents << q.integer(0);
        }
        if (m_documents.size() < 4) {
            throw std::runtime_error("the base has too few documents to edit");
        }
    }

    QString describe(qint64 step) const override { return QStringLiteral("edit %1 %2").arg(document(step)).arg(step); }

    QString neverWritten() const override { return QStringLiteral("edit %1 %2").arg(m_documents.first()).arg(std::numeric_limits<qint32>::max()); }

    bool stopAt(const QString &stage) override
    {
        static const QHash<QString, Fb::TwoPhaseStage> stages = {{QStringLiteral("prepared"), Fb::TwoPhaseStage::Prepared},
                                                                 {QStringLiteral("decided"), Fb::TwoPhaseStage::Decided},
                                                                 {QStringLiteral("partly"), Fb::TwoPhaseStage::PartlyCommitted}};
        if (!stages.contains(stage)) {
            return false;
        }
        m_stopAt = stages.value(stage);
        return true;
    }

    bool write(TDM &dm, qint64 step) override
    {
        TDocPropStore store(dm);
        std::optional<TDocProps> props = store.read(document(step));
        if (!props) {
            return false;
        }
        props->Name = QStringLiteral("Редакція %1 документа %2").arg(step).arg(word("назва", step));
        props->NameRu = QStringLiteral("Редакция %1").arg(step);
        props->NumberVed = QString::number(step);
        props->DateVed = QDate(2001, 1, 1).addDays(step % 7000);
        props->Status = int(step % 3) + 1;
        props->SortIndex = int(step);
        props->DocInfo = QStringLiteral("Примітка %1").arg(step);
        if (!store.save(*props).ok()) {
            return false;
        }
        if (m_stopAt) {
            // The process dies where the body's commit stands then, as a kill would find it.
            store.setCommitObserver([this](Fb::TwoPhaseStage stage) {
                if (stage == *m_stopAt) {
                    ::raise(SIGKILL);
                }
            });
        }
        const int kind = bodyKind(step);
        if (!store.loadBody(document(step), kind, bodyFile(step, kind)).ok()) {
            return false;
        }
        store.setCommitObserver({});
        return store.addFreeText(RelationPage::Amendments, document(step)).ok();
    }

    QStringList lost(TDM &dm, const QList<TStep> &steps) override
    {
        QHash<qint32, qint64> lastCommitted;
        QHash<qint32, QList<qint64>> announced;
        for (const TStep &step : steps) {
            const QStringList parts = step.What.split(QLatin1Char(' '));
            if (parts.size() != 3) {
                continue;
            }
            const qint32 id = parts.at(1).toInt();
            announced[id] << parts.at(2).toLongLong();
            if (step.Committed) {
                lastCommitted[id] = qMax(lastCommitted.value(id, -1), parts.at(2).toLongLong());
            }
        }
        QStringList out;
        TDocPropStore store(dm);
        for (auto it = lastCommitted.cbegin(); it != lastCommitted.cend(); ++it) {
            const qint32 id = it.key();
            const std::optional<TDocProps> props = store.read(id);
            const QString name = props ? props->Name.value_or(QString()) : QString();
            bool numbered = false;
            const qint64 n = name.section(QLatin1Char(' '), 1, 1).toLongLong(&numbered);
            const bool whole = props && numbered && props->NumberVed == QString::number(n) && props->NameRu == QStringLiteral("Редакция %1").arg(n)
                && props->DateVed == QDate(2001, 1, 1).addDays(n % 7000) && props->Status == int(n % 3) + 1 && props->SortIndex == int(n)
                && props->DocInfo == QStringLiteral("Примітка %1").arg(n);
            if (!whole) {
                out << QStringLiteral("edit %1 %2 (a mix: %3)").arg(id).arg(it.value()).arg(name);
                continue;
            }
            if (n < it.value()) {
                out << QStringLiteral("edit %1 %2").arg(id).arg(it.value());
                continue;
            }
            const TBody body = storedBody(dm, id);
            if (!body.whole) {
                out << QStringLiteral("edit %1 %2 (a mix of body and kind: %3)").arg(id).arg(it.value()).arg(body.what);
                continue;
            }
            if (body.step < it.value()) {
                out << QStringLiteral("edit %1 %2 (the body of step %3)").arg(id).arg(it.value()).arg(body.step);
                continue;
            }
            // The word index holds the words of what the base holds, and no others of these steps.
            const QString stale = staleWords(dm, id, n, body, announced.value(id));
            if (!stale.isEmpty()) {
                out << QStringLiteral("edit %1 %2 (a stale word index: %3)").arg(id).arg(it.value()).arg(stale);
            }
        }
        return out;
    }

private:
    // What the base holds as a document's body: the newest body a step wrote, in the texts or the
    // pictures database, and whether BODYTYPE and the body's picture go with it.
    struct TBody
    {
        qint64 step = -1; // -1: the base builder's body
        int kind = 0;
        bool whole = false;
        QString what;
    };

    static QString word(const char *stem, qint64 step)
    {
        // Letters only, of one length: no word is the beginning of another.
        static const QString letters = QStringLiteral("абвгдежзик");
        QString out = QString::fromUtf8(stem);
        const QString digits = QStringLiteral("%1").arg(step, 8, 10, QLatin1Char('0'));
        for (const QChar digit : digits) {
            out += letters.at(digit.digitValue());
        }
        return out;
    }

    static int bodyKind(qint64 step)
    {
        static const int kinds[] = {0, 5, 7};
        return kinds[(step / 4) % 3];
    }

    static qint64 stepIn(const QByteArray &bytes)
    {
        static const QRegularExpression marker(QStringLiteral("tovira-step-(\\d+);"));
        const QRegularExpressionMatch m = marker.match(QString::fromLatin1(bytes.left(4096)));
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    }

    QString bodyFile(qint64 step, int kind) const
    {
        if (m_scratch.isEmpty() || !QDir().mkpath(m_scratch)) {
            throw std::runtime_error("the editor's writes have no folder for their files");
        }
        const QByteArray marker = "tovira-step-" + QByteArray::number(step) + ";";
        const QString stem = m_scratch + QStringLiteral("/body-%1").arg(step);
        QByteArray bytes;
        if (kind == 0) {
            QFile picture(stem + QStringLiteral(".gif"));
            if (picture.open(QIODevice::WriteOnly)) {
                picture.write("GIF89a" + marker + QByteArray(200, char(step % 251)));
            }
            bytes = "<html><body><!-- " + marker + " --><p>"
                + Cp1251::fromUnicode(QStringLiteral("Текст редакції %1").arg(word("текст", step))) + "</p><img src=\"body-"
                + QByteArray::number(step) + ".gif\"></body></html>";
        } else if (kind == 5) {
            bytes = "%PDF-1.4\n% " + marker + "\n" + QByteArray(3000, '\x9c') + "\n%%EOF\n";
        } else {
            bytes = QByteArray("II*\0", 4) + marker + QByteArray(2000, '\x11');
        }
        const QString file = stem + (kind == 0 ? QStringLiteral(".html") : kind == 5 ? QStringLiteral(".pdf") : QStringLiteral(".tif"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(bytes);
        }
        return file;
    }

    static std::optional<QByteArray> blob(Fb::Attachment &database, const QString &sql, qint32 id)
    {
        Fb::Transaction reader(database, Fb::TransactionKind::Reader);
        Fb::Statement q(reader, sql);
        q.bind(QStringLiteral("ID"), id);
        if (!q.executeFirst() || q.isNull(0)) {
            return std::nullopt;
        }
        return PackedBlob::unpack(q.bytes(0));
    }

    static TBody storedBody(TDM &dm, qint32 id)
    {
        TBody out;
        const std::optional<QByteArray> text = blob(dm.DatabaseHTML, QStringLiteral("select HTML from TEXTS where ID = ?ID"), id);
        dm.SelectPicturesDatabase(id);
        const std::optional<QByteArray> picture = dm.DataBasePic.isConnected()
            ? blob(dm.DataBasePic, QStringLiteral("select IMAGE from IMAGES where ID = ?ID"), id)
            : std::nullopt;
        const qint64 textStep = text ? stepIn(*text) : -1;
        const qint64 pictureStep = picture ? stepIn(*picture) : -1;
        if (pictureStep > textStep) {
            out.step = pictureStep;
            out.kind = 7;
        } else {
            out.step = textStep;
            out.kind = text && text->startsWith("%PDF") ? 5 : 0;
        }
        const int stored = TDocumentOps(dm).DocumentBodyType(id);
        out.what = QStringLiteral("BODYTYPE %1, the body of step %2 is of kind %3").arg(stored).arg(out.step).arg(out.kind);
        out.whole = stored == out.kind;
        if (out.whole && out.kind == 0 && out.step >= 0) {
            // The page's picture was stored with it, and its reference points there.
            static const QRegularExpression reference(QStringLiteral("img\\\\(\\d+)\\.gif"));
            const QRegularExpressionMatch m = reference.match(QString::fromLatin1(*text));
            const std::optional<QByteArray> image = m.hasMatch()
                ? blob(dm.DatabaseHTML, QStringLiteral("select IMAGE from IMAGES where ID = ?ID"), m.captured(1).toInt())
                : std::nullopt;
            out.whole = image && stepIn(*image) == out.step;
            if (!out.whole) {
                out.what = QStringLiteral("the page of step %1 without its picture").arg(out.step);
            }
        }
        return out;
    }

    static bool found(TDM &dm, const QString &words, bool title, qint32 id)
    {
        Search::TWordSearch search;
        (title ? search.titleWords : search.textWords) = words;
        return Search::FindDocuments(dm.indexFile(), dm.connectParams(), search).ids.contains(id);
    }

    // The words of the last few steps of the document that the index holds wrongly, if any.
    static QString staleWords(TDM &dm, qint32 id, qint64 titleStep, const TBody &body, QList<qint64> steps)
    {
        QStringList wrong;
        std::sort(steps.begin(), steps.end());
        const QList<qint64> recent = steps.mid(qMax<qsizetype>(0, steps.size() - 3));
        for (const qint64 step : recent) {
            if (found(dm, word("назва", step), true, id) != (step == titleStep)) {
                wrong << word("назва", step);
            }
            const bool text = body.kind == 0 && step == body.step;
            if (found(dm, word("текст", step), false, id) != text) {
                wrong << word("текст", step);
            }
        }
        return wrong.join(QLatin1Char(' '));
    }

    qint32 document(qint64 step) const { return m_documents.at(int(step % m_documents.size())); }

    QString m_scratch;
    QList<qint32> m_documents;
    std::optional<Fb::TwoPhaseStage> m_stopAt;
};

} // namespace

namespace CrashWrites {

QStringList kinds()
{
    return {QStringLiteral("history"), QStringLiteral("folders"), QStringLiteral("sections"), QStringLiteral("editor")};
}

std::unique_ptr<TCrashWriteKind> make(const QString &kind, const QString &scratch)
{
    if (kind == QLatin1String("history")) {
        return std::make_unique<THistoryWrites>();
    }
    if (kind == QLatin1String("folders")) {
        return std::make_unique<TLinkWrites>(SectionKind::PersonalFolders);
    }
    if (kind == QLatin1String("sections")) {
        return std::make_unique<TLinkWrites>(SectionKind::Catalog);
    }
    if (kind == QLatin1String("editor")) {
        return std::make_unique<TEditorWrites>(scratch);
    }
    return {};
}

} // namespace CrashWrites
