#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;
class TSettings;

// The main window: the frame of the trees, menus and document windows (those come with the
// navigation, list and viewer windows). Closing it asks for confirmation when "AskExit" is on.
class TF_Main : public QMainWindow
{
    Q_OBJECT

public:
    TF_Main(TSettings &settings, QWidget *parent = nullptr);

    QMdiArea *documentArea() const { return m_area; }
    void setBaseCaption(const QString &baseName);
    void setBaseStatus(const QString &text);

    // Another copy of the program was started: come to the front.
    void restoreFromOtherCopy();
    void showConnectionLost();
    // Closes without the exit question (the session ends, the program was told to stop).
    void closeWithoutAsking();

Q_SIGNALS:
    void firstShown();
    // The user confirmed closing; the program cleans up after this.
    void closing();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TSettings &m_settings;
    QMdiArea *m_area = nullptr;
    QLabel *m_status = nullptr;
    bool m_shownOnce = false;
    bool m_closing = false;
};
