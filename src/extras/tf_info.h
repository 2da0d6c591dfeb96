#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QSettings;

// The one note window of the run ("Информация"). A tip (every note but the CD warning) is a
// frameless window in the tooltip colour that goes when it loses the focus, is clicked or gets
// Escape; the warning is a framed window on top with a switch that keeps it from showing again.
class TF_Info : public QFrame
{
    Q_OBJECT

public:
    // `store` keeps the notes' switches (group "Info").
    TF_Info(QSettings &store, QWidget *owner);

    // Shows the note without blocking. Notes 12 and 18 open at `point`; the others under the
    // mouse cursor. A number without a note shows nothing.
    void ShowInfoNote(int number, const QPoint &point = QPoint());
    int number() const { return m_number; }

    QLabel *lCaption = nullptr;
    QLabel *lText = nullptr;
    QCheckBox *chbDontShow = nullptr;
    QLabel *lDontShow = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOutAs(bool warning);
    void fillTexts();

    QSettings &m_store;
    int m_number = -1;
};
