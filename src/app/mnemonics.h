#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// Menu mnemonics ("&" before a letter) given after the texts are set, in whatever language they
// are: a letter a translator marked stays, the others get the first free letter of a word, then of
// any place, so that no two items of one menu share one.
namespace Mnemonics {
// The items of one level; their submenus get their own.
void assign(const QList<QAction *> &items);
void assign(QMenu *menu);
void assign(QMenuBar *bar);
// The mnemonic letter of a text in lower case; a null character when it has none.
QChar of(const QString &text);
// The text shown as it stands: its "&" doubled so that none becomes a mnemonic.
QString escaped(const QString &text);
} // namespace Mnemonics
