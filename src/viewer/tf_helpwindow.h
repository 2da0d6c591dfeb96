#pragma once

#include <QWidget>

class HtmlView;
class QAction;
class QToolBar;

// A help page of the program's help folder in a window of its own: the page's links and its own
// scripts work, but only inside the help folder; addresses of the web open in the browser.
class TF_HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // A built-in page may run scripts that ask for new windows: each request is refused and
    // answered by newWindowRefused() with the state of the page's option box.
    TF_HelpWindow(const QString &helpFolder, const QString &page, bool builtInPage = false, QWidget *parent = nullptr);

    QString page() const { return m_page; }
    void setHelpToolbarVisible(bool visible);
    QString caption() const;
    HtmlView *browser() const { return m_view; }

Q_SIGNALS:
    void captionChanged(const QString &caption);
    void closeRequested();
    void newWindowRefused(bool hasBox, bool ticked);
    // A built-in page's link to a document.
    void documentRequested(qint32 id);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();

    QString m_folder;
    QString m_page;
    bool m_builtIn = false;
    HtmlView *m_view = nullptr;
    QToolBar *m_toolbar = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_print = nullptr;
};
