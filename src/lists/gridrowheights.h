#pragma once

#include <QObject>

class QTableView;

// Rows of a grid as tall as their wrapped texts need, up to a number of lines. Only the rows on the
// screen are measured, each time they are shown: a list of a million documents is read lazily, and
// measuring every row would read every row. A row that leaves the screen keeps the height it had;
// the next time it shows it is measured again, with the columns' widths of that moment.
class TGridRowHeights : public QObject
{
    Q_OBJECT

public:
    explicit TGridRowHeights(QTableView *view);

    // At least `least` and at most `most` lines of text a row.
    void setLines(int least, int most);
    int mostLines() const { return m_most; }
    // The height of a row of `lines` lines of the view's font.
    int heightOfLines(int lines) const;
    // Measures the rows on the screen now (otherwise it happens after the next change).
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();

    QTableView *m_view;
    // Kept apart: the viewport's last events come while the view is half destroyed, when nothing
    // may be asked of it.
    QObject *m_viewport;
    int m_least = 1;
    int m_most = 1;
    bool m_scheduled = false;
    bool m_fitting = false;
    // The current row moved: once fitted, it is brought wholly into sight.
    bool m_showCurrent = false;
};
