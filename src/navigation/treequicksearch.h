#pragma once

#include "sectionquicksearch.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;
class TDM;

// The search row above a section tree: the words typed with the texts searched so far, the button
// that searches, and below it the grid of the sections found. Choosing a found section is asked
// of whoever holds the trees (sectionPicked); the row itself only searches.
class TTreeQuickSearch : public QWidget
{
    Q_OBJECT

public:
    explicit TTreeQuickSearch(TDM &dm, QWidget *parent = nullptr);

    // The tree the row searches; a page without one hides the row. A change closes the results
    // and clears the text.
    void setKind(int kind);
    int kind() const { return m_kind; }
    void search();
    // Shows or hides the grid of the sections found (the two buttons at the row's end).
    void showResults();
    void closeResults();
    bool resultsShown() const;
    // The base changed: what was found belongs to the old one.
    void clear();

    QComboBox *searchBox() const { return m_cbSearch; }
    QTableWidget *results() const { return m_sgSearch; }
    const TQuickSearchHistory &history() const { return m_history; }
    // The height the row takes with its results showing (remembered while the program runs).
    int resultsHeight() const { return m_resultsHeight; }
    // The splitter above the tree was moved: a height too small is raised and not remembered.
    int takeResultsHeight(int height);

Q_SIGNALS:
    // A found section: `open` also opens its list (a double click or Enter), otherwise the tree
    // only selects it.
    void sectionPicked(int kind, qint32 id, bool open);
    void notice(const QString &message);
    void busyChanged(bool busy);
    // The results were shown or hidden: the panel gives the row its height.
    void resultsToggled(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void textEdited();
    void fitColumn();
    void pick(int row, bool open);

    TSectionQuickSearch m_search;
    TQuickSearchHistory m_history;
    int m_kind = 0;
    int m_widest = 0;
    int m_resultsHeight = 136;
    bool m_filling = false;
    QLabel *m_label = nullptr;
    QComboBox *m_cbSearch = nullptr;
    QToolButton *m_btSearchNavigate = nullptr;
    QToolButton *m_btShowNavigate = nullptr;
    QToolButton *m_btCloseNavigate = nullptr;
    QTableWidget *m_sgSearch = nullptr;
};
