#pragma once

#include <QDialog>

class QLabel;

// The window a search that found nothing ends in: the search's description, or (a quick search of
// a list window) the text looked for with the offer to search the whole base, and the link to the
// advice on searching. A long message wraps and the window grows with it.
class TF_SearchNotFound : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Search, QuickSearch };

    TF_SearchNotFound(Kind kind, const QString &message, const QString &caption, int language, QWidget *parent = nullptr);

    QLabel *messageLabel() const { return m_message; }

Q_SIGNALS:
    // "рекомендациями": the help page on searching.
    void adviceRequested();
    // "Перейти на форму поиска.": the search window, once this one has closed.
    void searchFormRequested();

private:
    QLabel *m_message = nullptr;
};
