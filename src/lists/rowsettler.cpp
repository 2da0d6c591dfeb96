/*
 * Restarts a single-shot timer at each change of the current row and, once it runs out, emits the
 * row current at that moment, if there is one.
 */
#include "rowsettler.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

TRowSettler::TRowSettler(QAbstractItemView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(Pause);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { m_timer.start(); });
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const QModelIndex current = m_view ? m_view->currentIndex() : QModelIndex();
        if (current.isValid()) {
            Q_EMIT settled(current.row());
        }
    });
}
