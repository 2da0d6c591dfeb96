#pragma once

#include <QDialog>

class QLabel;

// "Нормативная база": the open base has not been brought up to date for too long. Its link leads
// to the program's updates.
class TF_OldBase : public QDialog
{
    Q_OBJECT

public:
    explicit TF_OldBase(QWidget *parent = nullptr);

    QLabel *lLink = nullptr;
    // The link closed the notice: the update window is wanted now.
    bool updateChosen() const { return m_updateChosen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_updateChosen = false;
};
