#include "documentlistmodel.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

const QString TDocumentListModel::MimeType = QStringLiteral("application/x-tovira-documents");

namespace {

// The standard select part's column of each grid column, for sorting in the database.
constexpr int s_sortColumn[] = {15, 6, 5, 10, 14, 12, 13, 7};

} // namespace

TDocumentListModel::TDocumentListModel(std::unique_ptr<TDocumentList> list, int language, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(std::move(list))
    , m_language(language)
{
}

int TDocumentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list->count();
}

int TDocumentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const TDocumentRow &TDocumentListModel::rowAt(int row) const
{
    return m_list->row(row);
}

QString TDocumentListModel::statusText(int status, int language)
{
    switch (status) {
    case 1: return language == 1 ? QStringLiteral("Чинний") : QStringLiteral("Действующий");
    case 2: return language == 1 ? QStringLiteral("Втратив чинність") : QStringLiteral("Утративший силу");
    default: return language == 1 ? QStringLiteral("Не набрав чинності") : QStringLiteral("Не вступил в силу");
    }
}

QVariant TDocumentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole) {
        return {};
    }
    const TDocumentRow &row = m_list->row(index.row());
    if (role == Qt::ForegroundRole) {
        return row.Status == 2 ? QVariant(QColor(0x99, 0x33, 0x33)) : QVariant();
    }
    const QString dateFormat = QStringLiteral("dd.MM.yyyy");
    switch (index.column()) {
    case DocType: return row.DocType;
    case Number: return row.NumberVed;
    case DateVed: return row.DateVed.toString(dateFormat);
    case Name: {
        const QString name = m_language == 1 || row.NameRu.isEmpty() ? row.Name : row.NameRu;
        return name.trimmed();
    }
    case Author: return row.Author;
    case Status: return statusText(row.Status, m_language);
    case Special:
        return row.Special.trimmed() == QLatin1String("T") ? (m_language == 1 ? QStringLiteral("Так") : QStringLiteral("Да"))
                                                            : (m_language == 1 ? QStringLiteral("Ні") : QStringLiteral("Нет"));
    case DateActual: return row.DateActual.toString(dateFormat);
    default: return {};
    }
}

QVariant TDocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const bool uk = m_language == 1;
    switch (section) {
    case DocType: return uk ? QStringLiteral("Тип") : QStringLiteral("Тип");
    case Number: return uk ? QStringLiteral("Номер") : QStringLiteral("Номер");
    case DateVed: return uk ? QStringLiteral("Дата прийняття") : QStringLiteral("Дата принятия");
    case Name: return uk ? QStringLiteral("Назва") : QStringLiteral("Название");
    case Author: return uk ? QStringLiteral("Видавець") : QStringLiteral("Издатель");
    case Status: return uk ? QStringLiteral("Статус") : QStringLiteral("Статус");
    case Special: return uk ? QStringLiteral("Спеціальний") : QStringLiteral("Специальный");
    case DateActual: return uk ? QStringLiteral("Дата скасування") : QStringLiteral("Дата отмены");
    default: return {};
    }
}

void TDocumentListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    beginResetModel();
    m_list->sortBy(s_sortColumn[column], order == Qt::AscendingOrder);
    endResetModel();
}

void TDocumentListModel::reload()
{
    beginResetModel();
    m_list->open();
    endResetModel();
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
        if (!ids.contains(id)) {
            ids << id;
        }
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << ids;
    auto *mime = new QMimeData;
    mime->setData(MimeType, bytes);
    return mime;
}
