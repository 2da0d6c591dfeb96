/*
 * Builds a tree from an indented outline and turns a chosen heading into two anchor names, sent
 * out by one signal. setContents fills the tree and then calls showPanel, the one place that
 * switches between the open tree and the folded strip. m_shown holds the user's wish, mirrored in
 * the settings' ContentState, while m_width holds the width to open at. An empty tree forces the
 * strip without touching that wish, so a document without headings does not change how the next
 * one opens.
 */
#include "contentspanel.h"

#include "viewericons.h"

#include <core/cp1251.h>
#include <settings/settings.h>

#include <QCryptographicHash>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int CollapsedWidth = 23;

} // namespace

TContentsPanel::TContentsPanel(TSettings &settings, QSplitter *splitter)
    : QWidget(splitter)
    , m_settings(settings)
    , m_splitter(splitter)
{
    // A missing screen counts as 1024 by 768, which gives the width of 200; only a screen within
    // 800 by 600 in both directions gets 150.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    const bool smallScreen = screen.width() <= 800 && screen.height() <= 600;
    m_width = smallScreen ? 150 : 200;
    // Only the wish is read here. It is applied by showPanel, which setContents calls once the
    // tree is filled.
    m_shown = m_settings.ContentState == 1;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_buttons = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(2, 2, 2, 2);
    m_caption = new QLabel(m_buttons);
    buttons->addWidget(m_caption, 1);
    auto makeButton = [this, buttons](const char *name, const char *icon, const std::function<void()> &slot) {
        auto *button = new QToolButton(m_buttons);
        // retranslate finds the buttons again by these names, so a renamed button would lose its
        // hint.
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(ViewerIcons::button(QString::fromLatin1(icon)));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, slot);
        buttons->addWidget(button);
    };
    // m_tree is still null at this point; the lambdas read the member at the click, when the tree
    // exists.
    makeButton("ButtCollapseTree", "collapse", [this] { m_tree->collapseAll(); });
    makeButton("ButtExpandTree", "expand", [this] { m_tree->expandAll(); });
    makeButton("ButtTreeIndex", "hide", [this] { showPanel(!m_shown); });
    layout->addWidget(m_buttons);
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setObjectName(QStringLiteral("TreeIndex"));
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { choose(item); });
    // Activation covers the keyboard, where Enter on a heading gives no click.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { choose(item); });
    layout->addWidget(m_tree, 1);
    m_openButton = new QToolButton(this);
    m_openButton->setObjectName(QStringLiteral("ButtOpenTreePanel"));
    m_openButton->setIcon(ViewerIcons::button(QStringLiteral("show")));
    m_openButton->setAutoRaise(true);
    m_openButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(m_openButton, &QToolButton::clicked, this, [this] { showPanel(!m_shown); });
    layout->addWidget(m_openButton, 1);

    // The signal comes from the user's drag, and since the panel is the first widget, the position
    // is its width. A drag to the edge counts as hiding and leaves m_width alone, so the panel
    // reopens at its last real width.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this](int position) {
        if (!m_shown) {
            return;
        }
        if (position <= 0) {
            showPanel(false);
            return;
        }
        m_width = position;
    });
    retranslate();
}

void TContentsPanel::retranslate()
{
    m_caption->setText(tr("Содержание"));
    const std::pair<const char *, const char *> hints[] = {
        {"ButtCollapseTree", QT_TR_NOOP("Свернуть содержание")},
        {"ButtExpandTree", QT_TR_NOOP("Развернуть содержание")},
        {"ButtTreeIndex", QT_TR_NOOP("Скрыть содержание")},
    };
    for (const auto &[name, hint] : hints) {
        if (auto *button = findChild<QToolButton *>(QString::fromLatin1(name))) {
            button->setToolTip(tr(hint));
        }
    }
    updateOpenButton();
}

void TContentsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TContentsPanel::updateOpenButton()
{
    m_openButton->setToolTip(m_openButton->isEnabled() ? tr("Отобразить содержание") : tr("Отсутствует содержание для данного документа"));
}

bool TContentsPanel::hasContents() const
{
    return m_tree->topLevelItemCount() > 0;
}

void TContentsPanel::setContents(const QString &contents, const QList<int> &expanded)
{
    m_tree->clear();
    const QStringList lines = contents.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    QList<QTreeWidgetItem *> parents;
    for (const QString &line : lines) {
        int depth = 0;
        while (depth < line.size() && (line[depth] == QLatin1Char('\t') || line[depth] == QLatin1Char(' '))) {
            ++depth;
        }
        const QString caption = line.mid(depth).trimmed();
        if (caption.isEmpty()) {
            continue;
        }
        // The stack is cut to the line's depth, so its last entry is the heading to hang from.
        // With A at depth 0 and B and C at depth 1, the stack is [A, B] when C comes; B is dropped
        // and C goes under A.
        while (parents.size() > depth) {
            parents.removeLast();
        }
        QTreeWidgetItem *item = parents.isEmpty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.last());
        item->setText(0, caption);
        item->setToolTip(0, caption);
        while (parents.size() < depth) {
            parents.append(item); // a line deeper than its predecessor by more than one hangs below it
        }
        parents.append(item);
    }
    // Positions count the nodes parent first, then children, the same walk as in expandedNodes, so
    // a list saved there fits here. Blank lines made no node and take no position.
    int position = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++position) {
        if (expanded.contains(position)) {
            (*it)->setExpanded(true);
        }
    }
    const bool has = hasContents();
    // The button's state comes first, because its hint is chosen by it.
    m_openButton->setEnabled(has);
    updateOpenButton();
    showPanel(has && m_shown);
    // With no headings showPanel left m_shown as it was; it is read again from the settings, ready
    // for the next document.
    if (!has) {
        m_shown = m_settings.ContentState == 1;
    }
}

QList<int> TContentsPanel::expandedNodes() const
{
    QList<int> out;
    int position = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++position) {
        if ((*it)->isExpanded()) {
            out << position;
        }
    }
    return out;
}

// Asking to show an empty tree folds the panel instead. m_shown and the setting change only when
// there are headings, so a forced fold is never stored as the user's choice.
void TContentsPanel::showPanel(bool show)
{
    const bool has = hasContents();
    if (show && !has) {
        show = false;
    } else if (has) {
        m_shown = show;
        m_settings.ContentState = show ? 1 : 0;
    }
    m_buttons->setVisible(show);
    m_tree->setVisible(show);
    m_openButton->setVisible(!show);
    if (show) {
        // Lifts the fixed width of the folded strip, which had set both limits to the same value;
        // without this the panel could not widen.
        setMinimumWidth(60);
        setMaximumWidth(QWIDGETSIZE_MAX);
        // The window's width: the splitter itself is laid out only once the window shows.
        const int whole = m_splitter->parentWidget() ? m_splitter->parentWidget()->width() : m_splitter->width();
        // For a window 1000 wide and a panel of 200 the split is 200 and 800; the page's side is
        // asked for at least 100 even in a very narrow window.
        m_splitter->setSizes({m_width, qMax(100, whole - m_width)});
    } else {
        setFixedWidth(CollapsedWidth);
    }
    // Handle 1 lies between the panel and the page's side, so the second widget must already be in
    // the splitter. It is locked while the strip is folded.
    m_splitter->handle(1)->setEnabled(show);
}

QString TContentsPanel::headingAnchor(const QString &text)
{
    QString prefix;
    if (text.startsWith(QStringLiteral("Стаття"))) {
        prefix = QStringLiteral("S");
    } else if (text.startsWith(QStringLiteral("Глава "))) {
        prefix = QStringLiteral("G");
    } else if (text.startsWith(QStringLiteral("Розділ"))) {
        prefix = QStringLiteral("R");
    } else {
        return QString();
    }
    // Headings are numbered in Arabic or Roman figures, with letters А–Д and a hyphen for the ones
    // put in later ("12-1", "IV", "5-В"); the number stands after the heading's word.
    static const QString numberCharacters = QStringLiteral("-0123456789IVXАБВГД");
    QString number;
    // Five is the length of the shortest of the three words; the sixth letter of the other two is
    // no number character and is passed over. "Стаття 12-1. Назва" gives "S12-1" and "Глава IV"
    // gives "GIV"; a heading with no number gives the letter alone.
    for (qsizetype i = 5; i < text.size(); ++i) {
        if (numberCharacters.contains(text[i])) {
            number += text[i];
        } else if (!number.isEmpty()) {
            break;
        }
    }
    return prefix + number;
}

// The texts are joined from the node up to the root with no separator: B under A is digested as
// "BA". The order, the code page, the cut to 3000 bytes and the upper-case digits all shape the
// name, so a change to one of them would miss the anchors already in pages.
QString TContentsPanel::nodeAnchor(const QTreeWidgetItem *item)
{
    QString path;
    for (const QTreeWidgetItem *node = item; node; node = node->parent()) {
        path += node->text(0);
    }
    const QByteArray bytes = Cp1251::fromUnicode(path).left(3000);
    return QStringLiteral("cnode_") + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

void TContentsPanel::choose(QTreeWidgetItem *item)
{
    if (!item) {
        return;
    }
    // A page carries one of the two anchor forms: the heading's own, or the node's digest.
    Q_EMIT nodeChosen(headingAnchor(item->text(0)), nodeAnchor(item));
}
