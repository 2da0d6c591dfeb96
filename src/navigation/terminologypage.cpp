#include "terminologypage.h"

#include "termdictionary.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

bool movesInTheList(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        return key->modifiers() & Qt::ControlModifier;
    default:
        return false;
    }
}

} // namespace

TTerminologyPage::TTerminologyPage(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_dictionary(new TTermDictionary(this))
{
    setObjectName(QStringLiteral("tsTermin"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_eTermin = new QLineEdit(this);
    m_eTermin->setObjectName(QStringLiteral("eTermin"));
    m_eTermin->setClearButtonEnabled(true);
    m_eTermin->installEventFilter(this);
    layout->addWidget(m_eTermin);

    m_grid = new QListView(this);
    m_grid->setObjectName(QStringLiteral("TerminGrid"));
    m_grid->setModel(m_dictionary);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setUniformItemSizes(true); // a long dictionary is laid out without measuring every term
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setAlternatingRowColors(true);
    QPalette colours = m_grid->palette();
    // Rows and text follow the theme.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // The current term stays marked when the search line has the keyboard.
        colours.setColor(group, QPalette::Highlight, QColor(0x46, 0x80, 0xE1));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_grid->setPalette(colours);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    m_grid->verticalScrollBar()->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    connect(m_eTermin, &QLineEdit::textEdited, this, &TTerminologyPage::typed);
    // The clear button empties the line without a textEdited.
    connect(m_eTermin, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty() && m_state == State::Idle) {
            typed(text);
        }
    });
    connect(m_eTermin, &QLineEdit::returnPressed, this, [this] {
        setTextFromList();
        postShow();
    });
    connect(m_grid, &QListView::clicked, this, [this] {
        if (m_state != State::Paging) {
            setTextFromList();
            postShow();
        }
    });
    connect(m_grid, &QListView::doubleClicked, this, &TTerminologyPage::postShow);
}

TTerminologyPage::~TTerminologyPage() = default;

void TTerminologyPage::reload()
{
    m_dictionary->load(m_dm);
    m_state = State::FromList;
    m_eTermin->clear();
    m_state = State::Idle;
    makeCurrent(m_dictionary->count() > 0 ? 0 : -1, false);
}

void TTerminologyPage::activate()
{
    m_state = State::FromList;
    m_eTermin->clear();
    m_state = State::Idle;
    m_eTermin->setFocus();
}

int TTerminologyPage::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TTerminologyPage::typed(const QString &text)
{
    if (m_state != State::Idle) {
        return;
    }
    m_state = State::Searching;
    // No term begins so: the current one stays.
    const int row = m_dictionary->findPrefix(text);
    if (row >= 0) {
        makeCurrent(row, true);
    }
    m_state = State::Idle;
}

void TTerminologyPage::makeCurrent(int row, bool nearTop)
{
    if (row < 0 || row >= m_dictionary->count()) {
        m_grid->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_dictionary->index(row);
    m_grid->setCurrentIndex(index);
    // The found term shows near the top of the list, with what follows it below.
    m_grid->scrollTo(index, nearTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void TTerminologyPage::setTextFromList()
{
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const State before = m_state;
    m_state = State::FromList;
    m_eTermin->setText(m_dictionary->term(row).Name);
    m_state = before == State::Paging ? State::Idle : before;
}

void TTerminologyPage::postShow()
{
    if (m_showPosted) {
        return;
    }
    m_showPosted = true;
    QMetaObject::invokeMethod(this, &TTerminologyPage::showCurrent, Qt::QueuedConnection);
}

void TTerminologyPage::showCurrent()
{
    m_showPosted = false;
    if (m_state == State::Paging) {
        return;
    }
    // The list has the keyboard when the card comes: what is typed there goes on to the line.
    m_grid->setFocus();
    const int row = currentRow();
    if (row >= 0) {
        Q_EMIT termCardRequested(m_dictionary->term(row).Id);
    }
}

void TTerminologyPage::scrollingEnded()
{
    // The term the scroll bar came to rest at: the first or the last at either end, otherwise the
    // current one when it is still in sight, else the first one in sight.
    const QScrollBar *bar = m_grid->verticalScrollBar();
    int row = currentRow();
    if (bar->value() == bar->minimum()) {
        row = 0;
    } else if (bar->value() == bar->maximum()) {
        row = m_dictionary->count() - 1;
    } else if (row < 0 || !m_grid->viewport()->rect().contains(m_grid->visualRect(m_dictionary->index(row)))) {
        row = m_grid->indexAt(QPoint(1, 1)).row();
    }
    m_state = State::Idle;
    if (row >= 0) {
        m_grid->setCurrentIndex(m_dictionary->index(row));
        setTextFromList();
        postShow();
    }
}

bool TTerminologyPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->verticalScrollBar()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_state = State::Paging;
        } else if (event->type() == QEvent::MouseButtonRelease && m_state == State::Paging) {
            // Handled after the bar has taken the release, so its last step is counted.
            QMetaObject::invokeMethod(this, &TTerminologyPage::scrollingEnded, Qt::QueuedConnection);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_eTermin) {
        if (event->type() == QEvent::FocusIn) {
            m_state = State::Idle;
            QMetaObject::invokeMethod(m_eTermin, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (movesInTheList(key)) {
                m_grid->setFocus();
                QApplication::postEvent(m_grid, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            postShow();
            return true;
        }
        // A character typed in the list starts a new search in the search line.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_eTermin->setFocus();
            m_eTermin->selectAll();
            QApplication::postEvent(m_eTermin, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
            return true;
        }
    }
    if (watched == m_grid && event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A held key passes the terms by: the card follows once it is let go.
        const bool moves = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown || key->key() == Qt::Key_Home
            || key->key() == Qt::Key_End || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        if (moves && !key->isAutoRepeat() && m_state != State::Paging) {
            setTextFromList();
            postShow();
        }
    }
    return QWidget::eventFilter(watched, event);
}
