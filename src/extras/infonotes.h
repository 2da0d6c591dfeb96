#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QSettings;

// The numbered information notes of the main window: short explanations of the toolbar's buttons
// and the warning shown when the program runs from a CD. Note 18 is that warning; every other
// note is a tip. There is no note 15.
namespace InfoNotes {

inline constexpr int RunFromCd = 18;
inline constexpr QSize TipSize(360, 189);
inline constexpr QSize WarningSize(450, 200);

bool exists(int number);
bool isWarning(int number);
// In the installed translation; empty for a number without a note.
QString caption(int number);
QString text(int number);

// The note a toolbar button shows, by the button's tag; −1 when it shows none.
int noteOfButton(int tag);

// Where a tip opens: 10 pixels left of the cursor, or, when it would pass the right edge of the
// screen under the cursor, 50 pixels short of that edge; 115 pixels below the screen's top.
QPoint tipPosition(const QPoint &cursor, const QRect &screen, const QSize &size = TipSize);
// Where the CD warning opens: centred on the screen (its centre moved 225 left and 100 up).
QPoint warningPosition(const QRect &screen);

// The switch of a note that the user can turn off, kept as the value named by its number in the
// group "Info"; on when absent or unreadable.
bool InfoNoteEnabled(QSettings &store, int number);
void SetInfoNoteEnabled(QSettings &store, int number, bool on);

// The maker's contacts the notes and windows name.
QString makerPhone();
QString makerSite(); // the address as shown, without a scheme
QString makerMail();
QString updatePage(); // the address of the page about getting updates

} // namespace InfoNotes
