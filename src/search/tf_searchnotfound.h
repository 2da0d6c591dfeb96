#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The window a search that found nothing ends in: the search's description, or (a quick search of
// a list window) the text looked for with the offer to search the whole base, and the link to the
// advice on searching. A long message wraps and the window grows with it.
class TF_SearchNotFound : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Search, QuickSearch };

    TF_SearchNotFound(Kind kind, const QString &message, const QString &caption, QWidget *parent = nullptr);

    QLabel *messageLabel() const { return m_message; }

Q_SIGNALS:
    // "рекомендациями": the help page on searching.
    void adviceRequested();
    // "Перейти на форму поиска.": the search window, once this one has closed.
    void searchFormRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Kind m_kind;
    QLabel *m_heading = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_notFound = nullptr;
    QLabel *m_tryWholeBase = nullptr;
    QLabel *m_searchForm = nullptr;
    QLabel *m_advice = nullptr;
    QPushButton *m_ok = nullptr;
};
