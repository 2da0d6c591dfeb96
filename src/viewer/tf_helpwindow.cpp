/*
 * Shows help pages in a web view under a small toolbar and decides where each link goes. Links
 * inside the help folder stay in the view; all others are cancelled there and are either announced
 * as a document request, passed to the desktop or dropped. The view's signals drive the other way,
 * switching the history buttons and announcing a new caption. The constructor connects all this
 * before it loads the first page, so the handlers are already in place for that load.
 */
#include "tf_helpwindow.h"

#include "builtinpages.h"
#include "helpfolder.h"
#include "htmlview.h"

#include <platform/shell.h>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineSettings>

TF_HelpWindow::TF_HelpWindow(const QString &helpFolder, const QString &page, bool builtInPage, QWidget *parent)
    : QWidget(parent)
    , m_folder(helpFolder)
    , m_page(page)
    , m_builtIn(builtInPage)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("ToolBarForHelp"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The actions are created without text; retranslate() fills it in, both at the end of the
    // constructor and after a change of language.
    m_back = m_toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    m_back->setObjectName(QStringLiteral("BtnLocalGoBackForHelp"));
    m_forward = m_toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    m_print = m_toolbar->addAction(QString());
    layout->addWidget(m_toolbar);
    m_view = new HtmlView(this);
    layout->addWidget(m_view, 1);

    // Our own pages may run their scripts; what they reach is the help folder and nothing else.
    m_view->setPageScriptsEnabled(true);
    m_view->setAllowedLocalPaths({m_folder});
    connect(m_view, &HtmlView::beforeNavigate, this, [this](const QUrl &url, bool *cancel) {
        // Returning with `cancel` untouched lets the view follow the link itself.
        if (url.isLocalFile() && HelpFolder::contains(m_folder, url.toLocalFile())) {
            return;
        }
        *cancel = true;
        // Zero stands for "no document", so the test fails both for an ordinary link and for a
        // window that does not show a built-in page. The link then falls through to the scheme
        // check.
        if (const qint32 id = m_builtIn ? BuiltInPages::documentOfLink(url) : 0) {
            Q_EMIT documentRequested(id);
            return;
        }
        const QString scheme = url.scheme().toLower();
        // Other schemes, and local files outside the help folder, end here with nothing opened.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
            Platform::openInShell(url.toString(), QString());
        }
    });
    connect(m_view, &HtmlView::commandStateChanged, this, [this](bool canBack, bool canForward) {
        m_back->setEnabled(canBack);
        m_forward->setEnabled(canForward);
    });
    connect(m_view, &QWebEngineView::titleChanged, this, [this] { Q_EMIT captionChanged(caption()); });
    connect(m_back, &QAction::triggered, m_view, &HtmlView::goBack);
    connect(m_forward, &QAction::triggered, m_view, &HtmlView::goForward);
    connect(m_print, &QAction::triggered, this, [this] {
        // The callback passed to print() holds a share of the printer, which keeps it alive after
        // this handler has returned, for as long as the callback exists. A printer on the stack
        // would be gone by then.
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), this);
        if (dialog.exec() == QDialog::Accepted) {
            m_view->print(printer.get(), this, [printer](bool) {});
        }
    });
    // There is no history before the first page; commandStateChanged enables the buttons later.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    if (builtInPage) {
        // The page's request comes from its own script; it is always refused (no window opens).
        m_view->page()->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
        // The script's answer arrives later through the callback. The first argument of the signal
        // says whether it returned a value at all, the second what that value was; a null answer
        // gives false for both.
        connect(m_view, &HtmlView::newWindowRequested, this, [this] {
            m_view->runScript(BuiltInPages::optionBoxScript(), this,
                              [this](const QVariant &box) { Q_EMIT newWindowRefused(box.isValid() && !box.isNull(), box.toBool()); });
        });
    }
    // Must come after the view and the actions are created, since it sets the actions' texts and
    // reads the view's title through caption().
    retranslate();
    // The page and the pages followed from it go into the view's own history.
    m_view->navigate(m_page, HtmlView::NoCacheWrite);
}

void TF_HelpWindow::setHelpToolbarVisible(bool visible)
{
    m_toolbar->setVisible(visible);
}

QString TF_HelpWindow::caption() const
{
    const QString title = m_view->title().trimmed();
    // Before the page has its title the engine names it by its address.
    if (title.isEmpty() || title.startsWith(QLatin1String("file:")) || title.endsWith(QLatin1String(".htm"))) {
        return tr("Документация");
    }
    return title;
}

void TF_HelpWindow::retranslate()
{
    m_back->setText(tr("Назад"));
    m_forward->setText(tr("Вперед"));
    m_print->setText(tr("Печать"));
    setWindowTitle(caption());
}

void TF_HelpWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. It still goes on to QWidget
    // afterwards.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TF_HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is consumed here and not passed to the base class. The window does not close itself:
    // whoever receives closeRequested decides.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}
