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
    TF_HelpWindow(const QString &helpFolder, const QString &page, QWidget *parent = nullptr);

    QString page() const { return m_page; }
    QString caption() const;
    HtmlView *browser() const { return m_view; }

Q_SIGNALS:
    void captionChanged(const QString &caption);
    void closeRequested();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();

    QString m_folder;
    QString m_page;
    HtmlView *m_view = nullptr;
    QToolBar *m_toolbar = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_print = nullptr;
};
