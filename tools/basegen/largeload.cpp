/*
 * Steers the bulk load of documents between two databases, the main one and the texts. The calls
 * have an order: documentsStarting suspends the indices and creates the body writer, storeBody and
 * cancelLater follow for the documents, and documentsWritten ends the writer, restores the indices
 * and applies the replacements collected in memory. Body sizes and the choice of packed bodies
 * come from generators seeded by the caller, so the same calls in the same order draw the same
 * values.
 */
#include "largeload.h"

#include "loadprogress.h"

#include <fb/statement.h>
#include <fb/transaction.h>

namespace {

// The tables that grow with the number of documents.
const QStringList s_mainTables = {
    QStringLiteral("ARTICLES"),        QStringLiteral("ARTICLESINFO"),    QStringLiteral("DOC_REPLACING"),
    QStringLiteral("DOC_ADD"),         QStringLiteral("DOCREVS"),         QStringLiteral("DOCHANGE"),
    QStringLiteral("DOCVER"),          QStringLiteral("REL_LINKS"),       QStringLiteral("RELATION"),
    QStringLiteral("RELATION_BLANKS"), QStringLiteral("RELATION_KONSUL"), QStringLiteral("RELATION_SYD"),
    QStringLiteral("RELATION_SPRAV"),  QStringLiteral("RELATION_REGIONLAW"),
};
const QStringList s_textsTables = {QStringLiteral("TEXTS")};

// One body in eight is packed: bzip2 on every body would take most of the build on two cores
// (it packs our text at about 5 MB/s), and readers take raw bodies as well.
constexpr int s_packOneIn = 8;

} // namespace

// The packing generator gets a seed altered by XOR, so its draws do not start from the same seed
// as those of the sizes.
LargeLoad::LargeLoad(const BaseFiles &files, quint32 seed, LoadProgress &progress)
    : m_files(files)
    , m_seed(seed)
    , m_progress(progress)
    , m_sizes(seed)
    , m_packing(seed ^ 0x9E3779B9u)
{
}

LargeLoad::~LargeLoad() = default;

// Without forced writes the pages may linger in the system's cache, so whoever loads this way must
// flush the files at the end.
Fb::ConnectParams LargeLoad::loadingConnection()
{
    Fb::ConnectParams params;
    params.pageBuffers = 8192; // 64 MiB of 8 KiB pages, 128 MiB of 16 KiB ones
    params.forcedWrites = false;
    return params;
}

void LargeLoad::documentsStarting(Fb::Attachment &main, Fb::Attachment &texts)
{
    m_progress.phase(QStringLiteral("putting indices aside"));
    m_mainIndices.suspend(main, s_mainTables);
    m_textsIndices.suspend(texts, s_textsTables);
    m_writer = std::make_unique<BodyWriter>(m_files.textsFile(), loadingConnection(), m_seed);
}

// Valid only between documentsStarting and documentsWritten, while the writer exists. A size is
// drawn for composed bodies only, and file bodies pass 0; the packing draw is made for every body.
// It is a chance of one in eight, not every eighth body.
void LargeLoad::storeBody(int id, const QByteArray &bytes, bool composed)
{
    const int size = composed ? m_sizes.next() : 0;
    const bool pack = m_packing.bounded(s_packOneIn) == 0;
    m_writer->add(id, bytes, size, pack);
}

void LargeLoad::cancelLater(int docId, const QDate &date)
{
    m_cancelled.insert(docId, date);
}

void LargeLoad::documentDone(int done, int total)
{
    m_progress.count(done, total);
}

void LargeLoad::documentsWritten(Fb::Attachment &main, Fb::Attachment &texts)
{
    m_progress.phase(QStringLiteral("last bodies"));
    m_writer->finish();
    // The totals are copied out before the reset destroys the writer.
    m_bodies = m_writer->totals();
    m_writer.reset();

    const int total = m_mainIndices.count() + m_textsIndices.count();
    int done = 0;
    m_progress.phase(QStringLiteral("building indices"));
    // One count runs over both databases, so the numbers restore passes are ignored. With 5 main
    // indices and 1 in the texts, the main ones report 0 to 4 of 6, the other 5 of 6, and the call
    // after them 6 of 6.
    auto report = [&](const QString &, int, int) { m_progress.count(done++, total); };
    m_mainIndices.restore(main, report);
    m_textsIndices.restore(texts, report);
    m_progress.count(total, total);

    m_progress.phase(QStringLiteral("replaced documents"));
    Fb::Transaction writer(main, Fb::TransactionKind::Writer);
    // STATUS and ACTUAL change on every row of the family; only the date depends on whether the
    // row is listed in DOCVER.
    Fb::Statement cancel(writer, QStringLiteral(
        "update ARTICLES set STATUS = 2, ACTUAL = 'F', "
        // Editions keep their own dates: the tabs show them.
        "DATE_ACTUAL = case when exists(select 1 from DOCVER v where v.ID = ARTICLES.ID) then DATE_ACTUAL "
        "else cast(?DATE_ACTUAL as date) end where DOC_ID = ?DOC_ID"));
    int applied = 0;
    // The hash gives the families in no particular order, which does no harm: each DOC_ID occurs
    // once. All updates share one transaction and take effect together at the commit.
    for (auto it = m_cancelled.cbegin(); it != m_cancelled.cend(); ++it) {
        cancel.bind(QStringLiteral("DOC_ID"), it.key());
        cancel.bind(QStringLiteral("DATE_ACTUAL"), it.value());
        cancel.execute();
        m_progress.count(++applied, m_cancelled.size());
    }
    writer.commit();
    m_cancelled.clear();
}
