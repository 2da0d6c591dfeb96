#pragma once

#include <QWidget>

class QLineEdit;
class QListView;
class TDM;
class TTermDictionary;

// The terminology dictionary's page of the tree panel: the search line over the alphabetical list
// of terms. Typing makes the first term that begins with the text current; choosing a term (a
// click, Enter, moving through the list, paging with the scroll bar) asks for its card once the
// move has ended (termCardRequested), after the event that chose it.
class TTerminologyPage : public QWidget
{
    Q_OBJECT

public:
    explicit TTerminologyPage(TDM &dm, QWidget *parent = nullptr);
    ~TTerminologyPage() override;

    // Reads the terms of the open base again; the search line is cleared.
    void reload();
    // The page is shown: the search line is cleared and takes the focus.
    void activate();

    QLineEdit *searchLine() const { return m_eTermin; }
    QListView *grid() const { return m_grid; }
    const TTermDictionary &dictionary() const { return *m_dictionary; }
    // The current term's row; -1 for none.
    int currentRow() const;

Q_SIGNALS:
    void termCardRequested(qint32 id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Why the text or the current term changes.
    enum class State {
        Idle,      // the user types: the text is searched
        Searching, // a search moves the current term: the text is not searched again
        FromList,  // the text was set from the list: not searched
        Paging,    // the scroll bar pages through the list: no card until it ends
    };

    void typed(const QString &text);
    void makeCurrent(int row, bool nearTop);
    void setTextFromList();
    // Posts the show command: the card comes after the event being handled.
    void postShow();
    void showCurrent();
    void scrollingEnded();

    TDM &m_dm;
    TTermDictionary *m_dictionary = nullptr;
    QLineEdit *m_eTermin = nullptr;
    QListView *m_grid = nullptr;
    State m_state = State::Idle;
    bool m_showPosted = false;
};
