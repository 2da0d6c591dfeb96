#pragma once

#include <QCoreApplication>

#include <memory>

class QLabel;
class QWidget;

// The small window "Подождите пожалуйста ..." over a dialog while a long step runs (the connection
// test of a base's folder), with the hourglass cursor; both go when the object goes.
class TBusyWindow
{
    Q_DECLARE_TR_FUNCTIONS(TBusyWindow)

public:
    explicit TBusyWindow(QWidget *over);
    ~TBusyWindow();
    TBusyWindow(const TBusyWindow &) = delete;
    TBusyWindow &operator=(const TBusyWindow &) = delete;

    // A message about to be shown must not stand behind the busy window: it is hidden first.
    static void hideShown();
    // The busy window on screen, if any.
    static QWidget *shown();

private:
    void hide();

    std::unique_ptr<QLabel> m_window;
    bool m_cursor = false;
};
