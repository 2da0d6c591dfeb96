/*
 * Runs the search row of the trees: the typed text goes through search(), the names found fill a
 * one-column grid, and a click or Enter there emits sectionPicked with the kind and the section's
 * id. Whether the grid is hidden is the one state the arrow buttons follow; showResults() and
 * closeResults() change it and emit resultsToggled, so that the owner can give the row its height.
 * m_filling marks changes to the box made by the code itself, which textEdited() must not take for
 * typing.
 */
#include "treequicksearch.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MinimumResultsHeight = 85;

// Left, Right, Home and End are not among them, so they go on moving the cursor in the typed text.
bool passesToResults(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

TTreeQuickSearch::TTreeQuickSearch(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_search(dm)
{
    setObjectName(QStringLiteral("TreeQuickSearch"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    m_label = new QLabel(this);
    m_cbSearch = new QComboBox(this);
    m_cbSearch->setObjectName(QStringLiteral("cbSearch"));
    m_cbSearch->setEditable(true);
    // The history is kept here, newest first; the box never adds what is typed by itself.
    m_cbSearch->setInsertPolicy(QComboBox::NoInsert);
    m_cbSearch->setMaxVisibleItems(TQuickSearchHistory::VisibleRows);
    m_cbSearch->setMinimumWidth(120);
    m_cbSearch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_cbSearch->installEventFilter(this);
    m_cbSearch->lineEdit()->installEventFilter(this);
    m_btSearchNavigate = new QToolButton(this);
    m_btSearchNavigate->setObjectName(QStringLiteral("btSearchNavigate"));
    m_btSearchNavigate->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_btShowNavigate = new QToolButton(this);
    m_btShowNavigate->setObjectName(QStringLiteral("btShowNavigate"));
    m_btShowNavigate->setArrowType(Qt::DownArrow);
    m_btShowNavigate->setAutoRaise(true);
    m_btShowNavigate->setEnabled(false);
    m_btCloseNavigate = new QToolButton(this);
    m_btCloseNavigate->setObjectName(QStringLiteral("btCloseNavigate"));
    m_btCloseNavigate->setArrowType(Qt::UpArrow);
    m_btCloseNavigate->setAutoRaise(true);
    m_btCloseNavigate->hide();
    row->addWidget(m_label);
    row->addWidget(m_cbSearch, 1);
    row->addWidget(m_btSearchNavigate);
    row->addWidget(m_btShowNavigate);
    row->addWidget(m_btCloseNavigate);
    layout->addLayout(row);

    m_sgSearch = new QTableWidget(0, 1, this);
    m_sgSearch->setObjectName(QStringLiteral("sgSearch"));
    m_sgSearch->horizontalHeader()->hide();
    m_sgSearch->verticalHeader()->hide();
    m_sgSearch->verticalHeader()->setDefaultSectionSize(m_sgSearch->fontMetrics().height() + 3);
    m_sgSearch->setShowGrid(false);
    m_sgSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sgSearch->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sgSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sgSearch->setWordWrap(false);
    QPalette colours = m_sgSearch->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, QColor(0x46, 0x80, 0xE1));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_sgSearch->setPalette(colours);
    m_sgSearch->installEventFilter(this);
    m_sgSearch->hide();
    layout->addWidget(m_sgSearch, 1);

    connect(m_btSearchNavigate, &QToolButton::clicked, this, &TTreeQuickSearch::search);
    connect(m_cbSearch->lineEdit(), &QLineEdit::returnPressed, this, &TTreeQuickSearch::search);
    connect(m_cbSearch, &QComboBox::editTextChanged, this, &TTreeQuickSearch::textEdited);
    connect(m_btShowNavigate, &QToolButton::clicked, this, &TTreeQuickSearch::showResults);
    connect(m_btCloseNavigate, &QToolButton::clicked, this, &TTreeQuickSearch::closeResults);
    connect(m_sgSearch, &QTableWidget::cellClicked, this, [this](int row, int) { pick(row, false); });
    // A double click begins with a single one, so the section is first picked with open false and
    // then with open true.
    connect(m_sgSearch, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row, true); });
    retranslate();
}

void TTreeQuickSearch::retranslate()
{
    m_label->setText(tr("Поиск:"));
    m_btSearchNavigate->setToolTip(tr("Поиск в дереве"));
    m_btShowNavigate->setToolTip(tr("Отобразить панель найденных разделов"));
    m_btCloseNavigate->setToolTip(tr("Скрыть панель найденных разделов"));
    m_sgSearch->setToolTip(tr("Найденные разделы"));
    m_sgSearch->setAccessibleName(m_sgSearch->toolTip());
    m_cbSearch->setAccessibleName(tr("Поиск в дереве"));
}

void TTreeQuickSearch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TTreeQuickSearch::setKind(int kind)
{
    m_kind = kind;
    setVisible(TSectionQuickSearch::searchesKind(kind));
    clear();
}

// closeResults() enables the show button while rows remain, so the button is disabled after it.
// m_filling keeps textEdited() out while the text is emptied; the history entries stay in the box.
void TTreeQuickSearch::clear()
{
    closeResults();
    m_sgSearch->setRowCount(0);
    m_btShowNavigate->setEnabled(false);
    m_filling = true;
    m_cbSearch->setCurrentIndex(-1);
    m_cbSearch->setEditText(QString());
    m_filling = false;
}

void TTreeQuickSearch::textEdited()
{
    if (m_filling) {
        return;
    }
    // Old results never stand beside a new text.
    closeResults();
    m_btShowNavigate->setEnabled(false);
}

void TTreeQuickSearch::search()
{
    const QString typed = m_cbSearch->currentText();
    if (typed.isEmpty()) {
        return;
    }
    const QString normalised = TSectionQuickSearch::normalise(typed);
    // The normalised form only decides whether a search is made; find() gets the text as typed. A
    // text refused here falls through to the notice below.
    if (TSectionQuickSearch::searchable(normalised)) {
        if (m_history.add(typed.trimmed())) {
            m_filling = true;
            m_cbSearch->insertItem(0, typed.trimmed());
            // The first entry put into an empty box becomes current and replaces the text with its
            // trimmed form, so what was typed is set again.
            m_cbSearch->setEditText(typed);
            m_filling = false;
        }
        Q_EMIT busyChanged(true);
        closeResults();
        m_sgSearch->setRowCount(0);
        m_btShowNavigate->setEnabled(false);
        const QList<TFoundSection> found = m_search.find(m_kind, typed);
        m_sgSearch->setRowCount(int(found.size()));
        m_widest = 0;
        for (int row = 0; row < found.size(); ++row) {
            auto *item = new QTableWidgetItem(found.at(row).Name);
            item->setData(Qt::UserRole, found.at(row).Id);
            m_sgSearch->setItem(row, 0, item);
            m_widest = qMax(m_widest, m_sgSearch->fontMetrics().horizontalAdvance(found.at(row).Name) + 15);
        }
        if (!found.isEmpty()) {
            m_btShowNavigate->setEnabled(true);
            showResults();
        }
        m_cbSearch->setFocus();
        Q_EMIT busyChanged(false);
    }
    if (!resultsShown()) {
        const QString spaces(6, QLatin1Char(' '));
        Q_EMIT notice(spaces + tr("Раздел не найден!") + spaces);
        m_cbSearch->setFocus();
    }
}

void TTreeQuickSearch::showResults()
{
    if (resultsShown() || m_sgSearch->rowCount() == 0) {
        return;
    }
    m_sgSearch->show();
    m_btCloseNavigate->show();
    m_btCloseNavigate->setEnabled(true);
    m_btShowNavigate->hide();
    m_btShowNavigate->setEnabled(false);
    // Fits the column to the grid's present size; if the owner then resizes the grid on
    // resultsToggled, the event filter fits it again.
    fitColumn();
    Q_EMIT resultsToggled(true);
}

// Keeps the rows, so that showResults() can bring them back without a new search. With the grid
// already closed it returns without a signal, so callers need not check first.
void TTreeQuickSearch::closeResults()
{
    if (!resultsShown()) {
        return;
    }
    m_sgSearch->hide();
    m_btCloseNavigate->hide();
    m_btCloseNavigate->setEnabled(false);
    m_btShowNavigate->show();
    m_btShowNavigate->setEnabled(m_sgSearch->rowCount() > 0);
    Q_EMIT resultsToggled(false);
}

bool TTreeQuickSearch::resultsShown() const
{
    // isHidden() tells whether the grid itself was hidden; isVisible() would also be false while
    // the panel around it is hidden, and open results would then count as closed.
    return !m_sgSearch->isHidden();
}

// Stores a height of 86 or more and returns it. Less than that returns 85 and leaves the stored
// height alone: 200 is kept as 200, while 60 gives 85, and the difference tells the caller to move
// the handle back.
int TTreeQuickSearch::takeResultsHeight(int height)
{
    if (height < MinimumResultsHeight + 1) {
        return MinimumResultsHeight;
    }
    m_resultsHeight = height;
    return height;
}

void TTreeQuickSearch::fitColumn()
{
    // A name wider than the grid gets a horizontal scroll bar rather than being cut.
    const bool scrolls = m_sgSearch->verticalHeader()->length() > m_sgSearch->viewport()->height();
    // With a grid 300 wide whose rows overflow, room is 278: a widest name of 350 makes the column
    // 350 and it scrolls sideways, while one of 120 leaves it at 278.
    const int room = m_sgSearch->width() - (scrolls ? 22 : 5);
    m_sgSearch->setColumnWidth(0, qMax(room, m_widest));
}

// A row of -1, which currentRow() gives when nothing is current, has no item and is ignored.
// m_kind is still the kind the rows were found for, because setKind() empties the grid when it
// changes it.
void TTreeQuickSearch::pick(int row, bool open)
{
    const QTableWidgetItem *item = m_sgSearch->item(row, 0);
    if (!item) {
        return;
    }
    if (open) {
        Q_EMIT busyChanged(true);
    }
    Q_EMIT sectionPicked(m_kind, item->data(Qt::UserRole).toInt(), open);
    if (open) {
        Q_EMIT busyChanged(false);
    }
}

bool TTreeQuickSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_sgSearch && resultsShown()) {
        fitColumn();
    }
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_sgSearch) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pick(m_sgSearch->currentRow(), true);
            return true;
        }
        // Typing goes on in the search box.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_cbSearch->setFocus();
            // The event being filtered belongs to its sender, so a copy is posted; Qt's queue
            // deletes it after delivery, which is why it is made with new. Ctrl and Alt
            // combinations are left to the grid.
            QApplication::postEvent(m_cbSearch->lineEdit(), new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    // With results open these keys go to the grid instead of changing the box's entry. If no row
    // is current the key is used up in choosing the first; otherwise a copy is posted, so Down on
    // row 2 leads to row 3. The copy passes this filter again, but has no printable text and so
    // reaches the grid.
    if ((watched == m_cbSearch || watched == m_cbSearch->lineEdit()) && resultsShown() && passesToResults(key->key())) {
        m_sgSearch->setFocus();
        if (m_sgSearch->currentRow() < 0) {
            m_sgSearch->setCurrentCell(0, 0);
        } else {
            QApplication::postEvent(m_sgSearch, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
