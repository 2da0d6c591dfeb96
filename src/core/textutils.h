#pragma once

#include <QString>

#include <Qt>

namespace TextUtils {

// The first n - 2 characters and " ..." when the text is longer than n - 2, n being how many
// characters of the given width fit; n below 2 is treated as 2.
QString ShortenCaption(const QString &text, int widthPixels, int charWidthPixels);

// A double quote with a non-blank character on both sides becomes an apostrophe; the result is trimmed.
QString FixInnerQuotes(const QString &text);

// Russian letters spelled in Latin letters; everything else unchanged.
QString Transliterate(const QString &text);

// Colours: the value 0x00BBGGRR as "RRGGBB" and back. A text that is not six hex digits gives -1.
QString ColorToHtml(quint32 color);
qint64 HtmlToColor(const QString &text);

// Modifier keys as the letters S (Shift), A (Alt), C (Ctrl), "N" for none; the mouse letters
// L, R, M, D are read and kept but have no keyboard meaning.
QString ShiftLetters(Qt::KeyboardModifiers modifiers);
// False when the text names no modifier and is not "N" (the caller then keeps its default).
bool ShiftFromLetters(const QString &text, Qt::KeyboardModifiers *modifiers);

} // namespace TextUtils
