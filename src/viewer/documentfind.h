#pragma once

#include <QObject>
#include <QStringList>

class HtmlView;
class TSettings;

// Finding words in the page shown: their matches highlighted and numbered in the page, one of
// them current, stepped through forward and back. An answer of the view that arrives after the
// page changed is dropped.
class TDocumentFind : public QObject
{
    Q_OBJECT

public:
    TDocumentFind(HtmlView &view, const TSettings &settings, QObject *parent);

    // Highlights the words (the first may carry the case mark); `reportNothing` tells the user
    // when nothing was found.
    void highlight(const QStringList &words, bool reportNothing);
    void cancel();
    void next();
    void previous();
    // The page changes: answers still under way concern the one before.
    void forgetPending();

    bool isActive() const { return m_active; }
    int matchCount() const { return m_matchCount; }
    int currentMatch() const { return m_currentMatch; }
    QString color() const;

Q_SIGNALS:
    // The view is looking for the words.
    void busyChanged(bool busy);
    // The matches, the current one or whether any are highlighted changed.
    void stateChanged();
    // A highlight finished with this many matches.
    void highlighted(int count);
    // Nothing was found of the text, and the user asked to be told.
    void notFound(const QString &text);

private:
    HtmlView &m_view;
    const TSettings &m_settings;
    int m_generation = 0;
    bool m_active = false;
    int m_matchCount = 0;
    int m_currentMatch = 0;
};
