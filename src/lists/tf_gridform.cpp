#include "tf_gridform.h"

#include <schema/sectionkinds.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

TF_GridForm::TF_GridForm(std::unique_ptr<TDocumentList> list, int language, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
{
    setObjectName(QStringLiteral("TF_GridForm"));
    m_caption = list->query().caption;
    m_model = new TDocumentListModel(std::move(list), language, this);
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
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->horizontalHeader()->setSectionResizeMode(TDocumentListModel::Name, QHeaderView::Stretch);
    m_grid->setColumnWidth(TDocumentListModel::DocType, 130);
    m_grid->setColumnWidth(TDocumentListModel::Number, 90);
    m_grid->setColumnWidth(TDocumentListModel::DateVed, 105);
    m_grid->setColumnWidth(TDocumentListModel::Author, 200);
    m_grid->setColumnHidden(TDocumentListModel::Special, true);
    m_grid->setColumnHidden(TDocumentListModel::DateActual, true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        QHeaderView *header = m_grid->horizontalHeader();
        const Qt::SortOrder order = header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        header->setSortIndicator(column, order);
        m_model->sort(column, order);
        m_grid->scrollToTop();
        m_grid->setCurrentIndex(m_model->index(0, 0));
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) { openFocused(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &, const QModelIndex &) { Q_EMIT captionChanged(windowCaption()); });
    m_stack->addWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    setWindowTitle(windowCaption());
    connect(this, &TF_GridForm::captionChanged, this, &QWidget::setWindowTitle);
    if (m_model->rowCount() > 0) {
        m_grid->setCurrentIndex(m_model->index(0, TDocumentListModel::Name));
    }
}

QString TF_GridForm::windowCaption() const
{
    const int total = m_model->rowCount();
    if (total == 0) {
        return m_caption;
    }
    const int current = qMax(0, m_grid->currentIndex().row()) + 1;
    return QStringLiteral("[%1%2%3] %4").arg(current).arg(m_language == 1 ? QStringLiteral(" з ") : QStringLiteral(" из ")).arg(total).arg(m_caption);
}

void TF_GridForm::showEmptyPanel()
{
    auto *panel = new QLabel(m_language == 1 ? QStringLiteral("У цьому розділі немає документів.") : QStringLiteral("В данном разделе нет документов."),
                             m_stack);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    m_stack->addWidget(panel);
    m_stack->setCurrentWidget(panel);
    setWindowTitle(m_caption);
}

int TF_GridForm::currentDocument() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? m_model->list().keys().value(index.row()) : 0;
}

void TF_GridForm::openFocused()
{
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid()) {
        return;
    }
    const TDocumentRow &row = m_model->rowAt(index.row());
    THtmlDoc request = NewHtmlDoc(QString::number(row.Id), row.DocType.trimmed() + QStringLiteral(" - ") + row.Name.trimmed(), {},
                                  row.DateActual.toString(QStringLiteral("dd.MM.yyyy")), row.Status, row.DocId);
    Q_EMIT openDocument(request);
}

void TF_GridForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openFocused();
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
