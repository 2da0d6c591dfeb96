/*
 * Runs a list window: a grid over a document model, with a quick-search bar, a sort bar, an
 * optional preview pane and a panel for an empty section. Input from mouse, keys and menu either
 * changes the grid here (sort, columns, cursor) or leaves as a signal for the receiver. The view
 * type picks one of two column sets, each with its own stored layout, and m_applying keeps the
 * header's signals from storing a layout while one is being applied. The sort order lives in
 * m_sort, from which the header's mark is redrawn after a layout is restored.
 */
#include "tf_gridform.h"

#include "rowsettler.h"
#include "gridcolumnfill.h"
#include "gridrowheights.h"
#include "listsortmenu.h"
#include "rightbuttondrag.h"
#include "titlecolumns.h"

#include <app/mnemonics.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using Field = TDocumentListModel::Field;
using Band = TDocumentListModel::Band;

namespace {

// The designed layouts: widths of the standard view's columns and of the extended view's bands.
constexpr int s_stdWidths[] = {49, 49, 30, 150, 110, 520, 420, 85, 95, 85, 100, 50, 0};
// designedLayout() indexes both tables up to BandCount and FieldCount, so a new band or field
// needs its width here, at the same position.
constexpr int s_extWidths[] = {0, 34, 170, 560, 320, 110, 150, 50};

} // namespace

TF_GridForm::TF_GridForm(std::unique_ptr<TDocumentList> list, TSettings &settings, DataLanguage titles, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_titles(titles)
{
    setObjectName(QStringLiteral("TF_GridForm"));
    // Read before the list is moved into the model; after that `list` is null.
    m_caption = list->query().caption;
    m_model = new TDocumentListModel(std::move(list), this);
    m_stack = new QStackedWidget(this);
    m_grid = new QTableView(m_stack);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->setSortingEnabled(false); // sorted by a header click, in the database, over the whole list
    m_grid->setDragEnabled(true);
    m_grid->setDragDropMode(QAbstractItemView::DragOnly);
    new TRightButtonDrag(m_grid);
    // Titles wrap; the rows grow to hold them (TGridRowHeights).
    m_grid->setWordWrap(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->verticalHeader()->hide();
    QHeaderView *header = m_grid->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    // The header flips its own mark on a click before it tells of it: the mark is put back from
    // the list's sort state, which alone decides.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        // A column number is a field in the standard view but a band in the extended one, where
        // the band's first field stands for it.
        chooseSort(m_model->extended() ? TDocumentListModel::firstFieldOfBand(column) : Field(column));
    });
    m_sort = TListSortState::ofKind(m_model->list().query().kind);
    m_rowHeights = new TGridRowHeights(m_grid);
    m_columnFill = new TGridColumnFill(m_grid);
    // Connected before applyView() runs below, so its moves and resizes reach saveLayout() too;
    // m_applying makes them go unsaved.
    connect(header, &QHeaderView::sectionResized, this, &TF_GridForm::saveLayout);
    connect(header, &QHeaderView::sectionMoved, this, &TF_GridForm::saveLayout);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) { openFocused(); });
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TF_GridForm::showMenu);
    m_stack->addWidget(gridPage());
    m_grid->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createQuickSearch();
    createSortBar();
    // Writes to the widgets of both bars, so it has to follow the two calls that create them.
    retranslate();
    layout->addWidget(m_quickBar);
    layout->addWidget(m_sortBar);
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_stack);
    layout->addWidget(m_split);
    // Needs m_rowHeights and m_columnFill, and must come before the cursor is set below:
    // shownTitleColumn() asks which columns are hidden.
    applyView(m_settings.ViewType);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &, const QModelIndex &) { Q_EMIT captionChanged(windowCaption()); });
    setWindowTitle(windowCaption());
    connect(this, &TF_GridForm::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_model, &TDocumentListModel::grown, this, [this] { Q_EMIT captionChanged(windowCaption()); });
    if (m_model->rowCount() > 0) {
        m_grid->setCurrentIndex(m_model->index(0, shownTitleColumn()));
    }
}

// Gives the Russian column only when it is shown and the Ukrainian one is hidden; with both shown
// or both hidden the Ukrainian one is the answer.
int TF_GridForm::shownTitleColumn() const
{
    // A cursor in a hidden column moves nowhere: the keys would not reach the rows.
    const int ukrainian = m_model->extended() ? int(TDocumentListModel::BandName) : int(TDocumentListModel::Name);
    const int russian = m_model->extended() ? int(TDocumentListModel::BandNameRu) : int(TDocumentListModel::NameRu);
    return m_grid->isColumnHidden(ukrainian) && !m_grid->isColumnHidden(russian) ? russian : ukrainian;
}

TF_GridForm::~TF_GridForm()
{
    // The view goes before the model and while this window's state exists: its selection handlers
    // read both.
    m_settler->cancel();
    // Without these two disconnects, a change of row or section during the teardown could still
    // run handlers that read m_grid. The model is a child of this window, so it outlives the grid
    // deleted here.
    m_grid->selectionModel()->disconnect(this);
    m_grid->horizontalHeader()->disconnect(this);
    delete m_grid;
    m_grid = nullptr;
}

// The answer follows the mode the model is in, so a caller must switch the model first. `defaults`
// picks the designed layout's key instead of the user's.
QString TF_GridForm::layoutKey(bool defaults) const
{
    if (defaults) {
        return m_model->extended() ? QStringLiteral("View/Default/Ext") : QStringLiteral("View/Default/Std");
    }
    return m_model->extended() ? QStringLiteral("View/ExtViewNormativ") : QStringLiteral("View/StdViewNormativ");
}

void TF_GridForm::designedLayout()
{
    QHeaderView *header = m_grid->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        // Sections before i are already in place, and moving section i to position i shifts only
        // later ones, so one pass restores the order. From 2, 0, 1: step 0 gives 0, 2, 1 and step
        // 1 gives 0, 1, 2.
        header->moveSection(header->visualIndex(i), i);
        header->setSectionHidden(i, false);
    }
    if (m_model->extended()) {
        for (int band = 0; band < TDocumentListModel::BandCount; ++band) {
            m_grid->setColumnWidth(band, s_extWidths[band]);
        }
        m_grid->setColumnHidden(TDocumentListModel::BandIds, true);
        m_grid->setColumnHidden(TDocumentListModel::BandNameRu, true);
    } else {
        for (int field = 0; field < TDocumentListModel::FieldCount; ++field) {
            m_grid->setColumnWidth(field, s_stdWidths[field]);
        }
        for (Field hidden : {TDocumentListModel::Id, TDocumentListModel::DocId, TDocumentListModel::NameRu, TDocumentListModel::DateMu,
                             TDocumentListModel::NumberMu, TDocumentListModel::SortIndex}) {
            m_grid->setColumnHidden(hidden, true);
        }
    }
}

void TF_GridForm::applyView(int viewType)
{
    // Until this is cleared, saveLayout() ignores the header; otherwise the layouts passed through
    // below would be stored over the user's own.
    m_applying = true;
    m_model->setExtended(viewType == 1);
    QSettings &store = m_settings.store();
    // The designed layouts are written once, so "По умолчанию" can bring them back.
    for (bool extended : {false, true}) {
        // Both layoutKey() and designedLayout() go by the model's mode, so the model is really
        // switched to each mode while its layout is recorded, then put back.
        const bool current = m_model->extended();
        m_model->setExtended(extended);
        if (!store.contains(layoutKey(true))) {
            designedLayout();
            store.setValue(layoutKey(true), m_grid->horizontalHeader()->saveState());
        }
        m_model->setExtended(current);
    }
    m_model->setExtended(viewType == 1);
    // The designed layout is the base, which stands as it is when the user has none stored.
    designedLayout();
    const QByteArray saved = store.value(layoutKey(false)).toByteArray();
    if (!saved.isEmpty()) {
        m_grid->horizontalHeader()->restoreState(saved);
    }
    // Found by title words, a list shows the titles of the language the words were looked up in.
    const bool byTitle = query().kind == SectionKind::SearchResults && !query().titleWords.trimmed().isEmpty();
    // Lists not found by title words keep m_titles. For the others the query's language number
    // decides: 0 and 4 give Ukrainian, while 1, 2, 3 and 5 give Russian.
    const DataLanguage shown = !byTitle ? m_titles : query().language % 4 == 0 ? DataLanguage::Ukrainian : DataLanguage::Russian;
    TitleColumns::follow(m_grid->horizontalHeader(), m_model->extended() ? int(TDocumentListModel::BandName) : int(TDocumentListModel::Name),
                         m_model->extended() ? int(TDocumentListModel::BandNameRu) : int(TDocumentListModel::NameRu), shown);
    // Up to ten lines of a title in the standard view; the extended view's bands are two lines.
    if (m_model->extended()) {
        m_rowHeights->setLines(2, 2);
        m_columnFill->setStretching({TDocumentListModel::BandName, TDocumentListModel::BandNameRu});
    } else {
        m_rowHeights->setLines(1, 10);
        m_columnFill->setStretching({TDocumentListModel::Name, TDocumentListModel::NameRu});
    }
    // The minimum is the smallest row the header allows; at 1 it does not get in the way of the
    // heights m_rowHeights works out.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(m_rowHeights->heightOfLines(m_model->extended() ? 2 : 1));
    // The new view keeps the order the rows are in, whatever the stored layout says.
    markSort();
    m_applying = false;
}

// Draws the mark and sorts nothing, because the view's own sorting is off. The column depends on
// the mode, so this has to run again after the mode changes.
void TF_GridForm::markSort()
{
    m_grid->horizontalHeader()->setSortIndicator(m_sort.column(m_model->extended()), m_sort.order());
}

void TF_GridForm::chooseSort(TDocumentListModel::Field field)
{
    sortBy(field, m_sort.next(field));
}

void TF_GridForm::sortBy(TDocumentListModel::Field field, Qt::SortOrder order)
{
    // Another sort may be chosen while one is running, and the rows then still stand in the order
    // from before the first. With rows by date, choosing number and then author leaves date in
    // m_sortBefore, which is what stopping must bring back.
    if (!m_model->isSorting()) {
        m_sortBefore = m_sort;
    }
    m_sort.set(field, order);
    markSort();
    m_model->sortByField(field, order);
    m_grid->scrollToTop();
    // With no current cell the column is -1, which becomes 0.
    m_grid->setCurrentIndex(m_model->index(0, qMax(0, m_grid->currentIndex().column())));
}

void TF_GridForm::fitToTitles()
{
    // Columns come first: titles wrap to the column's width, and the heights of the rows depend on
    // that.
    m_columnFill->fill();
    m_rowHeights->fit();
}

void TF_GridForm::saveLayout()
{
    if (m_applying) {
        return;
    }
    // The header's state holds the order, widths and hidden columns but also the sort mark, hence
    // the markSort() after each restoreState().
    m_settings.store().setValue(layoutKey(false), m_grid->horizontalHeader()->saveState());
}

void TF_GridForm::resetLayout()
{
    m_applying = true;
    m_grid->horizontalHeader()->restoreState(m_settings.store().value(layoutKey(true)).toByteArray());
    markSort();
    m_applying = false;
    // Must follow the clearing of m_applying, or it would return at once and the user's old layout
    // would stay stored.
    saveLayout();
    m_columnFill->fill();
}

void TF_GridForm::setColumnShown(int column, bool shown)
{
    m_grid->setColumnHidden(column, !shown);
    saveLayout();
}

QString TF_GridForm::windowCaption() const
{
    const int total = m_model->expectedCount();
    if (total == 0) {
        return m_caption;
    }
    // No current row is -1 and counts as the first: 0 + 1 gives 1. With row 4 current of 120 the
    // title starts with 5 of 120.
    const int current = qMax(0, m_grid->currentIndex().row()) + 1;
    // The caption goes in last, so a percent mark with a digit inside it is not taken for a place
    // to fill.
    return tr("[%1 из %2] %3").arg(current).arg(total).arg(m_caption);
}

void TF_GridForm::showEmptyPanel()
{
    if (!m_emptyPanel) {
        m_emptyPanel = new QLabel(m_stack);
        m_emptyPanel->setAlignment(Qt::AlignCenter);
        m_emptyPanel->setAutoFillBackground(true);
        QPalette palette = m_emptyPanel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_emptyPanel->setPalette(palette);
        m_stack->addWidget(m_emptyPanel);
        // Gives the new panel its text, which the constructor's call could not do before the panel
        // existed.
        retranslate();
    }
    m_stack->setCurrentWidget(m_emptyPanel);
    setWindowTitle(m_caption);
}

int TF_GridForm::currentDocument() const
{
    const QModelIndex index = m_grid->currentIndex();
    // value() gives 0 for a row that has no key, so 0 means "no document" here too.
    return index.isValid() ? m_model->list().keys().value(index.row()) : 0;
}

QList<qint32> TF_GridForm::selectedDocuments() const
{
    QList<int> rows;
    const QModelIndexList selected = m_grid->selectionModel()->selectedRows();
    for (const QModelIndex &index : selected) {
        rows << index.row();
    }
    // Qt returns the selected rows in the order of its selection ranges, not by position, so they
    // are sorted into the list's order.
    std::sort(rows.begin(), rows.end());
    QList<qint32> ids;
    for (const int row : std::as_const(rows)) {
        ids << m_model->list().keys().value(row);
    }
    // A cell can stay current with nothing selected, for instance after Ctrl+click takes the last
    // row out of the selection.
    if (ids.isEmpty() && currentDocument() != 0) {
        ids << currentDocument();
    }
    return ids;
}

QString TF_GridForm::listPage()
{
    const bool ukrainian = m_titles == DataLanguage::Ukrainian;
    // %1 stands twice, and the one arg() fills both the page title and the heading.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><h3>%1</h3>"
                                  "<table border=1 cellspacing=0 cellpadding=3>")
                       .arg(m_caption.toHtmlEscaped());
    html += QStringLiteral("<tr><th>№</th><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>")
                .arg(m_model->fieldCaption(TDocumentListModel::DocType).toHtmlEscaped(),
                     m_model->fieldCaption(TDocumentListModel::NumberVed).toHtmlEscaped(),
                     m_model->fieldCaption(TDocumentListModel::DateVed).toHtmlEscaped(),
                     m_model->fieldCaption(ukrainian ? TDocumentListModel::Name : TDocumentListModel::NameRu).toHtmlEscaped(),
                     m_model->fieldCaption(TDocumentListModel::Author).toHtmlEscaped());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const TDocumentRow &r = m_model->rowAt(row);
        // A blank Russian title gives way to the Ukrainian one, so the cell is not left empty for
        // want of a translation.
        const QString name = (ukrainian || r.NameRu.trimmed().isEmpty() ? r.Name : r.NameRu).trimmed();
        // The row number fills %1 by itself; the five texts then go in with one call, which
        // replaces them in a single pass. With separate calls, a "%5" inside a document's number
        // would be filled by a later text.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(row + 1)
                    .arg(r.DocType.trimmed().toHtmlEscaped(), r.NumberVed.trimmed().toHtmlEscaped(),
                         m_model->fieldText(r, TDocumentListModel::DateVed).toHtmlEscaped(), name.toHtmlEscaped(),
                         r.Author.trimmed().toHtmlEscaped());
    }
    return html + QStringLiteral("</table></body></html>");
}

void TF_GridForm::showMenu(const QPoint &at)
{
    QMenu menu(this);
    if (query().kind == SectionKind::PersonalFolders) {
        menu.addAction(tr("Удалить документ"), this, [this] {
            // With no focused document the id is 0 and nothing is sent.
            if (const int document = currentDocument()) {
                Q_EMIT removeFromFolder(query().sectionId, document);
            }
        });
    }
    addDocumentCommands(menu);
    menu.addAction(tr("Перечень"), this,
                   [this] { Q_EMIT showPage(tr("Перечень документов:") + QLatin1Char(' ') + m_caption, listPage()); });
    addPersonalCommand(menu);
    QMenu *sort = menu.addMenu(tr("Сортировка"));
    sort->setObjectName(QStringLiteral("mSort"));
    TListSortMenu::fill(sort, m_sort, [this](Field field) { chooseSort(field); });
    QMenu *columns = menu.addMenu(m_model->extended() ? tr("Поля") : tr("Столбцы"));
    columns->setObjectName(m_model->extended() ? QStringLiteral("mExtBands") : QStringLiteral("mStdColumns"));
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (title.isEmpty() || (m_model->extended() && column == TDocumentListModel::BandIds)) {
            continue;
        }
        QAction *toggle = columns->addAction(title);
        toggle->setCheckable(true);
        toggle->setChecked(!m_grid->isColumnHidden(column));
        // Connected after setChecked(), so that building the menu does not itself show, hide or
        // save anything.
        connect(toggle, &QAction::toggled, this, [this, column](bool shown) { setColumnShown(column, shown); });
    }
    columns->addSeparator();
    // Sends a signal rather than calling resetLayout(), since the choice concerns the other open
    // list windows as well.
    columns->addAction(tr("По умолчанию"), this, &TF_GridForm::defaultLayoutChosen);
    menu.addSeparator();
    // The two handlers hang on triggered(), which setChecked() does not emit, so ticking the
    // present mode below asks for no change of view.
    QAction *standard = menu.addAction(tr("Стандартный режим"), this, [this] { Q_EMIT viewTypeChosen(0); });
    QAction *extended = menu.addAction(tr("Расширенный режим"), this, [this] { Q_EMIT viewTypeChosen(1); });
    standard->setCheckable(true);
    extended->setCheckable(true);
    (m_model->extended() ? extended : standard)->setChecked(true);
    Mnemonics::assign(&menu);
    // For a scroll area Qt gives this position in the viewport's coordinates, so it is mapped from
    // there and not from the grid.
    menu.exec(m_grid->viewport()->mapToGlobal(at));
}

void TF_GridForm::createQuickSearch()
{
    m_quickBar = new QWidget(this);
    m_quickBar->setObjectName(QStringLiteral("plSearch"));
    auto *bar = new QHBoxLayout(m_quickBar);
    bar->setContentsMargins(4, 2, 4, 2);
    m_quickLabel = new QLabel(m_quickBar);
    bar->addWidget(m_quickLabel);
    m_quickText = new QComboBox(m_quickBar);
    m_quickText->setObjectName(QStringLiteral("cbText"));
    m_quickText->setEditable(true);
    // runQuickSearch() puts the trimmed text into the list itself; Qt's own insertion on Return
    // would add a second entry.
    m_quickText->setInsertPolicy(QComboBox::NoInsert);
    m_quickText->setMaxVisibleItems(15);
    m_quickText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_quickText->installEventFilter(this);
    bar->addWidget(m_quickText, 1);
    m_quickAreaLabel = new QLabel(m_quickBar);
    bar->addWidget(m_quickAreaLabel);
    m_quickArea = new QComboBox(m_quickBar);
    m_quickArea->setObjectName(QStringLiteral("cbArea"));
    // The items' order is the area a quick search gets: 0 titles, 1 texts.
    m_quickArea->addItems({QString(), QString()});
    bar->addWidget(m_quickArea);
    m_quickGo = new QToolButton(m_quickBar);
    m_quickGo->setObjectName(QStringLiteral("btSearchNavigate"));
    bar->addWidget(m_quickGo);
    m_quickExtended = new QToolButton(m_quickBar);
    m_quickExtended->setObjectName(QStringLiteral("btFind"));
    m_quickExtended->setText(QStringLiteral("…"));
    bar->addWidget(m_quickExtended);
    connect(m_quickGo, &QToolButton::clicked, this, &TF_GridForm::runQuickSearch);
    connect(m_quickText->lineEdit(), &QLineEdit::returnPressed, this, &TF_GridForm::runQuickSearch);
    connect(m_quickExtended, &QToolButton::clicked, this, &TF_GridForm::extendedSearchRequested);
    // A search list is searched through the search window instead.
    m_quickBar->setVisible(m_settings.QSearch && query().kind != SectionKind::SearchResults);
}

void TF_GridForm::createSortBar()
{
    m_sortBar = new QWidget(this);
    m_sortBar->setObjectName(QStringLiteral("plSorting"));
    auto *bar = new QHBoxLayout(m_sortBar);
    bar->setContentsMargins(4, 2, 4, 2);
    m_sortLabel = new QLabel(m_sortBar);
    bar->addWidget(m_sortLabel);
    auto *busy = new QProgressBar(m_sortBar);
    busy->setRange(0, 0); // how long the database sorts is not known in advance
    busy->setTextVisible(false);
    bar->addWidget(busy, 1);
    m_sortStop = new QPushButton(m_sortBar);
    m_sortStop->setObjectName(QStringLiteral("btStopSorting"));
    bar->addWidget(m_sortStop);
    m_sortBar->hide();
    connect(m_sortStop, &QPushButton::clicked, this, [this] {
        // Stopping leaves m_sort at the order that was asked for, so it is put back by hand
        // afterwards.
        m_model->stopSorting();
        // The rows keep their order: so does the mark.
        m_sort = m_sortBefore;
        markSort();
    });
    connect(m_model, &TDocumentListModel::sortingChanged, this, [this](bool sorting) {
        m_sortBar->setVisible(sorting);
        if (sorting) {
            // With the focus here Space stops the sort, and Escape still gets to keyPressEvent(),
            // because a button that is not held down passes it on to its parents.
            m_sortStop->setFocus();
        } else {
            // The bar has just been hidden along with its button, so the keys go back to the rows.
            m_grid->setFocus();
        }
    });
}

void TF_GridForm::retranslate()
{
    m_sortLabel->setText(tr("Сортировка списка…"));
    m_sortStop->setText(tr("Остановить"));
    m_sortStop->setToolTip(tr("Остановить сортировку (Esc)"));
    m_quickLabel->setText(tr("Поиск:"));
    m_quickAreaLabel->setText(tr("Искать в:"));
    // Changing the texts in place keeps the area the user has chosen; clearing and refilling the
    // box would lose it.
    m_quickArea->setItemText(0, tr("Названии"));
    m_quickArea->setItemText(1, tr("Тексте"));
    m_quickGo->setText(tr("Поиск"));
    m_quickGo->setToolTip(m_quickGo->text());
    m_quickExtended->setToolTip(tr("Расширенный поиск"));
    m_grid->setAccessibleName(tr("Перечень документов"));
    m_quickText->setAccessibleName(tr("Поиск в перечне"));
    if (m_emptyPanel) {
        m_emptyPanel->setText(tr("В данном разделе нет документов."));
    }
}

void TF_GridForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        m_model->retranslate();
        // The caption itself is the list's; only its count changes language.
        if (m_stack->currentWidget() != m_emptyPanel) {
            Q_EMIT captionChanged(windowCaption());
        }
    }
    QWidget::changeEvent(event);
}

void TF_GridForm::runQuickSearch()
{
    const QString text = m_quickText->currentText().trimmed();
    if (text.isEmpty()) {
        return;
    }
    // The box doubles as a history, newest on top. The match is exact and minds the case, so "Law"
    // and "law" are two entries; a repeated text is not moved up.
    if (m_quickText->findText(text) < 0) {
        m_quickText->insertItem(0, text);
    }
    Q_EMIT quickSearch(text, m_quickArea->currentIndex());
}

std::optional<TDocumentRequest> TF_GridForm::focusedRequest() const
{
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid()) {
        return std::nullopt;
    }
    const TDocumentRow &row = m_model->rowAt(index.row());
    // The words of a text search arrive highlighted in the document, one word per entry.
    static const QRegularExpression separators(QStringLiteral("[+ ]"));
    // Empty pieces are dropped: "a + b" splits into four, of which "a" and "b" remain. A list not
    // found by text words gives no words.
    const QStringList words = query().textWords.split(separators, Qt::SkipEmptyParts);
    return TDocumentRequest::fromList(row.Id, row.DocId, row.DocType.trimmed() + QStringLiteral(" - ") + titleIn(m_titles, row.Name, row.NameRu),
                                      words);
}

void TF_GridForm::openFocused()
{
    if (const std::optional<TDocumentRequest> request = focusedRequest()) {
        Q_EMIT openDocument(*request);
    }
}

void TF_GridForm::setPreview(QWidget *viewer, int height)
{
    // Must come before the delete below, which would otherwise destroy the very viewer being set.
    if (m_preview == viewer) {
        return;
    }
    if (m_preview) {
        // The pane goes now: its page and its state belong to this window alone.
        delete m_preview.data();
    }
    m_preview = viewer;
    if (!viewer) {
        return;
    }
    m_split->addWidget(viewer);
    const int total = qMax(height, m_split->height());
    // The pane gets half of `height`, or half of the splitter when none is given, and the grid the
    // rest but at least 100. Height 600 in a splitter of 800 gives 500 and 300; height 0 in a
    // splitter of 120 gives 100 and 60.
    const int pane = height > 0 ? height / 2 : total / 2;
    m_split->setSizes({qMax(100, total - pane), pane});
    viewer->show();
}

void TF_GridForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focusing the title while the window was still small scrolled the grid sideways; a shown
    // list starts at its first column.
    QTimer::singleShot(0, this, [this] {
        if (m_grid) {
            m_grid->horizontalScrollBar()->setValue(0);
        }
    });
}

bool TF_GridForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl and the keypad flag are masked out, so Home, Ctrl+Home and the keypad's Home all go
        // to the first record. Shift+Home keeps a modifier and is left to the grid, which extends
        // the selection.
        const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && others == Qt::NoModifier) {
            goToRecord(key->key() == Qt::Key_End);
            return true;
        }
    }
    // The mouse over the grid or the quick-search box gives it the keys, as long as no button is
    // held (a drag goes on) and this window is the one in front.
    if (event->type() == QEvent::Enter && (watched == m_grid || watched == m_quickText)
        && QGuiApplication::mouseButtons() == Qt::NoButton) {
        // Null when the parent is no MDI subwindow; being in the active top-level window is then
        // enough.
        auto *subWindow = qobject_cast<QMdiSubWindow *>(parentWidget());
        auto *target = watched == m_quickText ? static_cast<QWidget *>(m_quickText) : static_cast<QWidget *>(m_grid);
        if (target->isVisible() && isActiveWindow() && (!subWindow || subWindow->mdiArea() == nullptr
                                                         || subWindow->mdiArea()->activeSubWindow() == subWindow)) {
            target->setFocus(Qt::MouseFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TF_GridForm::goToRecord(bool last)
{
    if (m_model->rowCount() == 0) {
        return;
    }
    if (last && !m_model->list().complete()) {
        // The rest of a list still being read: its identifiers only, the rows' texts come when shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Blocks until the list is read, hence the wait cursor. Qt stacks override cursors, so
        // each one set needs its own restore.
        m_model->fetchAll();
        QApplication::restoreOverrideCursor();
    }
    // Counted after fetchAll(), which can add rows; an earlier count would stop short of the last
    // record.
    const int row = last ? m_model->rowCount() - 1 : 0;
    const QModelIndex index = m_model->index(row, qMax(0, m_grid->currentIndex().column()));
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void TF_GridForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_model->isSorting()) {
        // Goes through the button, so the handler that also restores the sort mark runs just as
        // for a mouse click.
        m_sortStop->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openFocused();
        return;
    }
    // Tested before plain Delete, whose condition ignores modifiers: in a personal folder
    // Ctrl+Delete would otherwise remove the document from the folder.
    if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier)) {
        Q_EMIT removeDocuments(selectedDocuments(), currentDocument());
        return;
    }
    if (event->key() == Qt::Key_Delete && query().kind == SectionKind::PersonalFolders) {
        if (const int document = currentDocument()) {
            Q_EMIT removeFromFolder(query().sectionId, document);
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
