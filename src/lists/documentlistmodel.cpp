/*
 * Presents a document list to Qt's views, either with one field a column or, in the extended view,
 * with bands that put up to two fields in one cell. Reading and sorting go through readAgain(),
 * which wraps them in a model reset and then has the remaining identifiers fetched chunk by chunk
 * from the event loop. Short lists are sorted at once; long ones from memory if possible, else by
 * a background sorter whose result replaces the order when it arrives. Database errors met while
 * reading or sorting the identifiers are reported through readFailed().
 */
#include "documentlistmodel.h"

#include "listsorter.h"

#include <core/records.h>
#include <fb/fberror.h>
#include <schema/sectionkinds.h>

#include <QApplication>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QIcon>
#include <QMimeData>
#include <QStyle>
#include <QTimer>

#include <limits>

const QString TDocumentListModel::MimeType = QStringLiteral("application/x-tovira-documents");

namespace {

// The standard select part's column each field sorts by; publishers and types sort by their sort index.
constexpr int s_sortColumn[] = {1, 2, 12, 16, 17, 10, 11, 3, 4, 5, 6, 13, 19};

struct BandFields
{
    TDocumentListModel::Field top;
    int bottom; // -1 for a band of one field
};

// The place in this table is the column number of the extended view, so moving an entry moves the
// column. The top field also decides the band's icon, alignment and sorting.
constexpr BandFields s_bands[] = {
    {TDocumentListModel::Id, TDocumentListModel::DocId},
    {TDocumentListModel::Status, -1},
    {TDocumentListModel::DocType, TDocumentListModel::Author},
    {TDocumentListModel::Name, -1},
    {TDocumentListModel::NameRu, -1},
    {TDocumentListModel::DateVed, TDocumentListModel::NumberVed},
    {TDocumentListModel::DateMu, TDocumentListModel::NumberMu},
    {TDocumentListModel::Special, -1},
};

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

TDocumentListModel::TDocumentListModel(std::unique_ptr<TDocumentList> list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(std::move(list))
{
}

void TDocumentListModel::retranslate()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // An empty list has no last row to name: rowCount() - 1 would be -1 and give an invalid index.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

void TDocumentListModel::setExtended(bool extended)
{
    if (extended == m_extended) {
        return;
    }
    // The number of columns and the meaning of each change together, so the views must drop all
    // they know of the model.
    beginResetModel();
    m_extended = extended;
    endResetModel();
}

int TDocumentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list->count();
}

int TDocumentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : (m_extended ? int(BandCount) : int(FieldCount));
}

const TDocumentRow &TDocumentListModel::rowAt(int row) const
{
    return m_list->row(row);
}

TDocumentListModel::Field TDocumentListModel::firstFieldOfBand(int band)
{
    return band >= 0 && band < BandCount ? s_bands[band].top : Id;
}

// Finds a field in either half of a band: Id and DocId both give 0, NumberVed gives 5. A field
// that no band shows gives -1.
int TDocumentListModel::bandOfField(Field field)
{
    for (int band = 0; band < BandCount; ++band) {
        if (s_bands[band].top == field || s_bands[band].bottom == int(field)) {
            return band;
        }
    }
    return -1;
}

QString TDocumentListModel::statusText(int status)
{
    switch (status) {
    case DocumentStatus::InForce: return tr("Действующий");
    case DocumentStatus::Cancelled: return tr("Утративший силу");
    default: return tr("Не вступил в силу");
    }
}

QString TDocumentListModel::fieldText(const TDocumentRow &row, Field field) const
{
    switch (field) {
    case Id: return QString::number(row.Id);
    case DocId: return QString::number(row.DocId);
    // The status has no text of its own in a cell; data() shows it as an icon and puts its name in
    // the tooltip.
    case Status: return QString();
    case Author: return row.Author.trimmed();
    case DocType: return row.DocType.trimmed();
    case Name: return row.Name.trimmed();
    case NameRu: return row.NameRu.trimmed();
    case DateMu: return date(row.DateMu);
    case NumberMu: return row.NumberMu.trimmed();
    case DateVed: return date(row.DateVed);
    case NumberVed: return row.NumberVed.trimmed();
    case Special:
        return row.Special.trimmed() == QLatin1String("T") ? tr("Да") : tr("Нет");
    default: return QString();
    }
}

QString TDocumentListModel::fieldCaption(Field field) const
{
    switch (field) {
    case Status: return tr("Ст.");
    case Author: return tr("Издатель");
    case DocType: return tr("Тип");
    case Name: return tr("Название (укр.)");
    case NameRu: return tr("Название (рус.)");
    case DateMu: return tr("Дата МЮ");
    case NumberMu: return tr("Рег. № МЮ");
    case DateVed: return tr("Дата");
    case NumberVed: return tr("Рег. №");
    case Special: return tr("Спец.");
    default: return QString();
    }
}

QVariant TDocumentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    // Any role asked of a row that is not in memory yet makes the list read that row's whole page.
    const TDocumentRow &row = m_list->row(index.row());
    const Field field = m_extended ? s_bands[index.column()].top : Field(index.column());
    if (role == Qt::DecorationRole && field == Status) {
        QStyle *style = QApplication::style();
        return style->standardIcon(row.Status == DocumentStatus::InForce ? QStyle::SP_DialogApplyButton
                                   : row.Status == DocumentStatus::Cancelled ? QStyle::SP_DialogCancelButton
                                                     : QStyle::SP_MessageBoxInformation);
    }
    if (role == Qt::ForegroundRole) {
        // Does not depend on the column, so a cancelled document is coloured across its whole row.
        return row.Status == DocumentStatus::Cancelled ? QVariant(QColor(0x99, 0x33, 0x33)) : QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        return field == Name || field == NameRu ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    }
    if (role == Qt::ToolTipRole && field == Status) {
        return statusText(row.Status);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    if (!m_extended) {
        return fieldText(row, field);
    }
    const BandFields &band = s_bands[index.column()];
    QString text = fieldText(row, band.top);
    if (band.bottom >= 0) {
        // The line break is added even when a field is empty, so the lower field stays on the
        // second line. A date of 5 March 2020 over the number 12 gives "05.03.2020", then "12"
        // below it.
        text += QLatin1Char('\n') + fieldText(row, Field(band.bottom));
    }
    return text;
}

QVariant TDocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (!m_extended) {
        return fieldCaption(Field(section));
    }
    const BandFields &band = s_bands[section];
    QString caption = fieldCaption(band.top);
    if (band.bottom >= 0) {
        caption += QStringLiteral(" / ") + fieldCaption(Field(band.bottom));
    }
    return caption;
}

// Takes one of three ways: a list expected to be shorter than m_backgroundSortFrom is sorted at
// once with its first chunk read; a longer one is sorted from memory if that is possible;
// otherwise the sorter works in the background and the old order stays on show until it is done.
void TDocumentListModel::sortByField(Field field, Qt::SortOrder order)
{
    // The table is indexed by the value of Field, so it must keep that enum's order. Its entries
    // count from 1 as orderBy() does: 16 and 17 are the sort indexes of the authors and docs
    // tables.
    const int column = s_sortColumn[field];
    const bool ascending = order == Qt::AscendingOrder;
    stopSorting(); // the later click wins
    if (m_list->expectedCount() < m_backgroundSortFrom) {
        readAgain([&] { m_list->sortBy(column, ascending, FirstChunk); });
        return;
    }
    bool sorted = false;
    // When this answers false the list is unchanged, but readAgain() still resets the model and
    // goes on loading the old order.
    readAgain([&] { sorted = m_list->sortWithoutDatabase(column, ascending); });
    const QString orderText = TDocumentList::orderBy(column, ascending);
    if (sorted || orderText.isEmpty()) {
        return;
    }
    sorter().start(m_list->query(), orderText, [this, orderText](TListSorter::Result result) {
        if (!result.error.isEmpty()) {
            Q_EMIT readFailed(result.error);
            return;
        }
        readAgain([&] { m_list->setSorted(orderText, std::move(result.keys)); });
    });
}

// Made at the first long sort and owned by the model as its QObject parent. isSorting() and
// stopSorting() test the pointer themselves, so that asking does not create one.
TListSorter &TDocumentListModel::sorter()
{
    if (!m_sorter) {
        m_sorter = new TListSorter(m_list->dm(), this);
        connect(m_sorter, &TListSorter::sortingChanged, this, &TDocumentListModel::sortingChanged);
    }
    return *m_sorter;
}

bool TDocumentListModel::isSorting() const
{
    return m_sorter && m_sorter->isSorting();
}

void TDocumentListModel::stopSorting()
{
    if (m_sorter) {
        m_sorter->stop();
    }
}

void TDocumentListModel::readAgain(const std::function<void()> &read)
{
    beginResetModel();
    try {
        read();
    } catch (const Fb::Error &error) {
        // The reset must be ended on failure too, or the views would wait for it forever;
        // readFailed() follows it, so its receivers find a usable model. No further chunks are
        // scheduled from here.
        endResetModel();
        Q_EMIT readFailed(error.message());
        return;
    }
    endResetModel();
    completeInBackground();
}

bool TDocumentListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_list->complete();
}

void TDocumentListModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid()) {
        appendChunk(Chunk);
    }
}

void TDocumentListModel::appendChunk(int count)
{
    QVector<int> more;
    try {
        // Read before beginInsertRows(), which needs the exact number of new rows and must not be
        // left open by an exception. With 500 rows present and 200 more read, rows 500 to 699 are
        // announced.
        more = m_list->takeMoreKeys(count);
    } catch (const Fb::Error &error) {
        Q_EMIT readFailed(error.message());
        return;
    }
    if (!more.isEmpty()) {
        const int first = m_list->count();
        beginInsertRows({}, first, first + int(more.size()) - 1);
        m_list->appendKeys(more);
        endInsertRows();
    }
    // Sent even when nothing was added, since that is how the list may have just become complete.
    Q_EMIT grown();
}

void TDocumentListModel::fetchAll()
{
    // A failed read ends the loop as well, because takeMoreKeys() closes the cursor before it
    // throws and the list then counts as complete.
    while (!m_list->complete()) {
        appendChunk(std::numeric_limits<int>::max());
    }
}

void TDocumentListModel::scheduleChunk()
{
    // One pending timer is enough: a second request while it waits would start a parallel chain of
    // chunks.
    if (m_chunkScheduled || m_list->complete()) {
        return;
    }
    m_chunkScheduled = true;
    // A zero timer lets the event loop handle input and painting between chunks. Having the model
    // as context, it does not fire after the model is destroyed. The flag is cleared first, so
    // that scheduleChunk() can set up the next round.
    QTimer::singleShot(0, this, [this] {
        m_chunkScheduled = false;
        appendChunk(Chunk);
        scheduleChunk();
    });
}

void TDocumentListModel::completeInBackground()
{
    scheduleChunk();
}

void TDocumentListModel::sort(int column, Qt::SortOrder order)
{
    // Qt's views pass -1 to ask for no sorting; the present order is then kept.
    if (column < 0 || column >= columnCount()) {
        return;
    }
    sortByField(m_extended ? s_bands[column].top : Field(column), order);
}

void TDocumentListModel::reload()
{
    readAgain([this] {
        // Without this, documents already shown would keep their old texts, since rows are kept by
        // identifier. openFirst() reads in the order last sorted by.
        m_list->forgetRows();
        m_list->openFirst(FirstChunk);
    });
}

void TDocumentListModel::hideDocument(int id)
{
    const int row = int(m_list->keys().indexOf(id));
    // The document may not have been read yet. The list still has to remember it, so that a later
    // chunk leaves it out, but there is no row to announce as removed.
    if (row < 0) {
        m_list->hideDocument(id);
        return;
    }
    beginRemoveRows({}, row, row);
    m_list->hideDocument(id);
    endRemoveRows();
}

Qt::ItemFlags TDocumentListModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList TDocumentListModel::mimeTypes() const
{
    return {MimeType};
}

QMimeData *TDocumentListModel::mimeData(const QModelIndexList &indexes) const
{
    // The dragged documents as their identifiers; a drop target looks them up itself.
    QList<int> ids;
    for (const QModelIndex &index : indexes) {
        const int id = m_list->keys().value(index.row());
        // A view passes one index for each selected cell, so a row selected across several columns
        // would otherwise repeat its identifier.
        if (!ids.contains(id)) {
            ids << id;
        }
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Then the list's section, so that a move can take the documents out of it.
    const TListQuery &query = m_list->query();
    const bool section = query.kind != SectionKind::SearchResults && query.sectionId > 0;
    // A drop target must read these in the same order: identifiers, kind, section. The section is
    // -1 for search results and for a list without a positive section number, as there is nothing
    // to move the documents out of.
    stream << ids << int(query.kind) << (section ? query.sectionId : -1);
    auto *mime = new QMimeData;
    mime->setData(MimeType, bytes);
    return mime;
}
