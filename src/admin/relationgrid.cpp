/*
 * Shows relation rows in a three-column table and turns what the user does there into signals,
 * without writing anything itself. setRows fills a QStandardItemModel whose items carry, beside
 * their text, the row id and the real date under two private roles. The delegate edits through
 * these roles, and the model's itemChanged becomes rowEdited unless m_filling says the grid is
 * being refilled. Drops and the Delete key change no row here: they are announced, and the
 * receiver calls setRows with the new state.
 */
#include "relationgrid.h"

#include <lists/documentlistmodel.h>
#include <search/nulldateedit.h>

#include <QDataStream>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

enum Column { NameColumn, NoteColumn, DateColumn };
// The row id lives on the name item alone, so any lookup of a row goes through NameColumn.
constexpr int RowIdRole = Qt::UserRole + 1;
// The date item holds the QDate itself under this role, since its visible text is a formatted
// string that is not parsed back.
constexpr int DateRole = Qt::UserRole + 2;

// An invalid date gives an empty cell; 5 March 2020 gives "5 марта 2020 г." whatever language the
// interface has.
QString dateText(const QDate &date)
{
    return date.isValid() ? QLocale(QLocale::Russian).toString(date, QStringLiteral("d MMMM yyyy 'г.'")) : QString();
}

// An empty list stands for no data, a foreign format or a list without ids, so callers need just
// one test.
QList<int> droppedIds(const QMimeData *mime)
{
    QList<int> ids;
    if (mime && mime->hasFormat(TDocumentListModel::MimeType)) {
        QDataStream stream(mime->data(TDocumentListModel::MimeType));
        stream >> ids;
    }
    return ids;
}

// The note in a box of several lines, the date in a box that may stay empty.
class RelationDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == NoteColumn) {
            return new QPlainTextEdit(parent);
        }
        if (index.column() == DateColumn) {
            return new TNullDateEdit(parent);
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The editor's class, not the column, picks the branch, here and in setModelData; it must
        // match what createEditor returned.
        if (auto *note = qobject_cast<QPlainTextEdit *>(editor)) {
            note->setPlainText(index.data(Qt::EditRole).toString());
        } else if (auto *date = qobject_cast<TNullDateEdit *>(editor)) {
            date->setValue(index.data(DateRole).toDate());
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *note = qobject_cast<QPlainTextEdit *>(editor)) {
            model->setData(index, note->toPlainText(), Qt::EditRole);
        } else if (auto *date = qobject_cast<TNullDateEdit *>(editor)) {
            const QDate value = date->value();
            model->setData(index, dateText(value), Qt::DisplayRole);
            // The real date goes in beside its text, because setEditorData and rowEdited read
            // DateRole and not the visible string.
            model->setData(index, value, DateRole);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
};

} // namespace

TRelationGrid::TRelationGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(0, 3, this))
{
    // The model comes first: the header has sections to configure only once the three columns
    // exist.
    setModel(m_model);
    // A view does not own its delegate; the parent given here does.
    setItemDelegate(new RelationDelegate(this));
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(NoteColumn, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(DateColumn, QHeaderView::Interactive);
    horizontalHeader()->resizeSection(DateColumn, 150);
    // Rows as high as their wrapped names and notes, at whatever width the page has.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    retranslate();
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        // Changes made while setRows runs are not edits and must not go out as rowEdited.
        if (m_filling) {
            return;
        }
        const int row = item->row();
        // All three values are read from the row, so an edited note goes out with the row's date
        // and the other way round.
        Q_EMIT rowEdited(m_model->item(row, NameColumn)->data(RowIdRole).toInt(), m_model->item(row, NoteColumn)->data(Qt::EditRole).toString(),
                         m_model->item(row, DateColumn)->data(DateRole).toDate());
    });
}

void TRelationGrid::retranslate()
{
    m_model->setHorizontalHeaderLabels({tr("Наименование"), tr("Примечание"), tr("Дата")});
}

void TRelationGrid::setRows(const QList<TRelationRow> &rows)
{
    m_filling = true;
    // Removing rows leaves the columns, their header texts and widths in place, which clear()
    // would drop.
    m_model->removeRows(0, m_model->rowCount());
    for (const TRelationRow &row : rows) {
        auto *name = new QStandardItem(row.OtherName);
        name->setData(row.RowId, RowIdRole);
        name->setEditable(false);
        // The tooltip shows the related document's number; an OtherId of 0 or less gives none.
        name->setToolTip(row.OtherId > 0 ? QString::number(row.OtherId) : QString());
        auto *note = new QStandardItem(row.Note);
        auto *date = new QStandardItem(dateText(row.Date));
        date->setData(row.Date, DateRole);
        m_model->appendRow({name, note, date});
    }
    m_filling = false;
}

int TRelationGrid::rowCount() const
{
    return m_model->rowCount();
}

qint32 TRelationGrid::currentRowId() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid()) {
        return 0;
    }
    return m_model->item(index.row(), NameColumn)->data(RowIdRole).toInt();
}

// The base class would judge a drag by the model's own formats, so enter and move are both decided
// here by the ids carried.
void TRelationGrid::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedIds(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TRelationGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedIds(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

// The base handler is not called, so the model does not try to insert the dropped data; the ids go
// to the receiver instead.
void TRelationGrid::dropEvent(QDropEvent *event)
{
    const QList<int> ids = droppedIds(event->mimeData());
    if (ids.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT documentsDropped(ids);
}

void TRelationGrid::keyPressEvent(QKeyEvent *event)
{
    // During cell editing Delete belongs to the text, not to the row.
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        Q_EMIT deleteRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}
