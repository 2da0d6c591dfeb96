/*
 * Keeps tab positions equal to positions in m_editions, so a chosen tab's index leads straight to
 * its edition number. m_filling is raised while the methods here change tabs, since Qt reports
 * those changes through currentChanged as well.
 */
#include "editiontabs.h"

TEditionTabs::TEditionTabs(QWidget *parent)
    : QTabBar(parent)
{
    setObjectName(QStringLiteral("pcLinks"));
    setExpanding(false);
    setDrawBase(true);
    hide();
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_filling && index >= 0 && index < m_editions.size()) {
            Q_EMIT editionChosen(m_editions.at(index).Id);
        }
    });
}

void TEditionTabs::setEditions(const QList<TEdition> &editions)
{
    m_editions = editions;
    m_filling = true;
    while (count() > 0) {
        removeTab(0);
    }
    if (m_editions.size() > 1) {
        for (const TEdition &edition : std::as_const(m_editions)) {
            addTab(edition.Date.toString(QStringLiteral("dd.MM.yyyy")));
        }
        setCurrentIndex(count() - 1);
    }
    setVisible(m_editions.size() > 1);
    m_filling = false;
}

void TEditionTabs::markEdition(qint32 id)
{
    // An edition missing from the list leaves the choice as it was.
    for (int i = 0; i < m_editions.size(); ++i) {
        if (m_editions.at(i).Id == id) {
            m_filling = true;
            setCurrentIndex(i);
            m_filling = false;
        }
    }
}
