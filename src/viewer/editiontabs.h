#pragma once

#include "documentstore.h"

#include <QList>
#include <QTabBar>

// The editions of the document's family above its page, one tab per edition by its date. Shown
// only for two or more; choosing a tab asks for its edition.
class TEditionTabs : public QTabBar
{
    Q_OBJECT

public:
    explicit TEditionTabs(QWidget *parent = nullptr);

    // The tabs of a family, the newest chosen.
    void setEditions(const QList<TEdition> &editions);
    // Marks the tab of an edition shown by other means (no request follows).
    void markEdition(qint32 id);

Q_SIGNALS:
    void editionChosen(qint32 id);

private:
    QList<TEdition> m_editions;
    bool m_filling = false;
};
