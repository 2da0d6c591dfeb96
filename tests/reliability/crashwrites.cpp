#include "crashwrites.h"

#include <admin/docpropstore.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <schema/sectionkinds.h>

#include <QDate>
#include <QHash>
#include <QVariantMap>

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

// Step N saves, through the properties editor, one of a few documents with every attribute and
// the note made from N: a base that holds a mix of two saves shows attributes of different steps.
// Each step also adds a free-text amendment, so that the base grows as the editor's work does.
class TEditorWrites : public TCrashWriteKind
{
public:
    void prepare(TDM &dm) override
    {
        m_documents = column(dm.T_KVIR, QStringLiteral("select first 4 ID from ARTICLES where ID = DOC_ID and ID > 0 order by ID"));
        if (m_documents.size() < 4) {
            throw std::runtime_error("the base has too few documents to edit");
        }
    }

    QString describe(qint64 step) const override { return QStringLiteral("edit %1 %2").arg(document(step)).arg(step); }

    QString neverWritten() const override { return QStringLiteral("edit %1 %2").arg(m_documents.first()).arg(std::numeric_limits<qint32>::max()); }

    bool write(TDM &dm, qint64 step) override
    {
        TDocPropStore store(dm);
        std::optional<TDocProps> props = store.read(document(step));
        if (!props) {
            return false;
        }
        props->Name = QStringLiteral("Редакція %1 документа").arg(step);
        props->NameRu = QStringLiteral("Редакция %1").arg(step);
        props->NumberVed = QString::number(step);
        props->DateVed = QDate(2001, 1, 1).addDays(step % 7000);
        props->Status = int(step % 3) + 1;
        props->SortIndex = int(step);
        props->DocInfo = QStringLiteral("Примітка %1").arg(step);
        return store.save(*props).ok() && store.addFreeText(RelationPage::Amendments, document(step)).ok();
    }

    QStringList lost(TDM &dm, const QList<TStep> &steps) override
    {
        QHash<qint32, qint64> lastCommitted;
        for (const TStep &step : steps) {
            const QStringList parts = step.What.split(QLatin1Char(' '));
            if (parts.size() != 3) {
                continue;
            }
            if (step.Committed) {
                lastCommitted[parts.at(1).toInt()] = qMax(lastCommitted.value(parts.at(1).toInt(), -1), parts.at(2).toLongLong());
            }
        }
        QStringList out;
        TDocPropStore store(dm);
        for (auto it = lastCommitted.cbegin(); it != lastCommitted.cend(); ++it) {
            const std::optional<TDocProps> props = store.read(it.key());
            const QString name = props ? props->Name.value_or(QString()) : QString();
            bool numbered = false;
            const qint64 n = name.section(QLatin1Char(' '), 1, 1).toLongLong(&numbered);
            const bool whole = props && numbered && props->NumberVed == QString::number(n) && props->NameRu == QStringLiteral("Редакция %1").arg(n)
                && props->DateVed == QDate(2001, 1, 1).addDays(n % 7000) && props->Status == int(n % 3) + 1 && props->SortIndex == int(n)
                && props->DocInfo == QStringLiteral("Примітка %1").arg(n);
            if (!whole) {
                out << QStringLiteral("edit %1 %2 (a mix: %3)").arg(it.key()).arg(it.value()).arg(name);
            } else if (n < it.value()) {
                out << QStringLiteral("edit %1 %2").arg(it.key()).arg(it.value());
            }
        }
        return out;
    }

private:
    qint32 document(qint64 step) const { return m_documents.at(int(step % m_documents.size())); }

    QList<qint32> m_documents;
};

} // namespace

namespace CrashWrites {

QStringList kinds()
{
    return {QStringLiteral("history"), QStringLiteral("folders"), QStringLiteral("sections"), QStringLiteral("editor")};
}

std::unique_ptr<TCrashWriteKind> make(const QString &kind)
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
        return std::make_unique<TEditorWrites>();
    }
    return {};
}

} // namespace CrashWrites
