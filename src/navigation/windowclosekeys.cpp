#include "windowclosekeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>

namespace WindowCloseKeys {

void install(QMdiSubWindow *window)
{
    QMenu *menu = window ? window->systemMenu() : nullptr;
    if (!menu) {
        return;
    }
    // The window menu ends with its close command. A shortcut of our own beside it would make the
    // desktop's key ambiguous and neither would act.
    const QList<QAction *> items = menu->actions();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (!(*it)->isSeparator()) {
            (*it)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
            return;
        }
    }
}

} // namespace WindowCloseKeys
