/*
 * Converts between program values and their text forms: captions cut to a width, inner quotes,
 * Cyrillic letters, colours and modifier keys. The functions do not call one another, and the one
 * object that outlives a call is the transliteration table, built on first use.
 */
#include "textutils.h"

#include <QHash>

namespace TextUtils {

QString ShortenCaption(const QString &text, int widthPixels, int charWidthPixels)
{
    if (text.isEmpty()) {
        return text;
    }
    // With 100 pixels and 10 per character n is 10, so a text of 9 characters becomes its first 8
    // plus the dots. The floor of 2 keeps the length given to left() from going negative; at that
    // floor a non-empty text shrinks to the dots alone.
    const int n = charWidthPixels > 0 ? qMax(2, widthPixels / charWidthPixels) : 2;
    if (text.size() > n - 2) {
        return text.left(n - 2) + QStringLiteral(" ...");
    }
    return text;
}

QString FixInnerQuotes(const QString &text)
{
    QString out = text;
    // Starting at 1 and stopping before the last character guarantees two neighbours, so quotes at
    // either end stay as they are.
    for (qsizetype i = 1; i + 1 < out.size(); ++i) {
        if (out[i] == QLatin1Char('"') && !out[i - 1].isSpace() && !out[i + 1].isSpace()) {
            out[i] = QLatin1Char('\'');
        }
    }
    return out.trimmed();
}

QString Transliterate(const QString &text)
{
    // The two arrays are paired by index: a letter added to one needs its spelling at the same
    // position in the other.
    static const QHash<QChar, QString> table = [] {
        const char16_t *lower = u"абвгдеёжзийклмнопрстуфхцчшщьыъэюя";
        const char *latin[] = {"a", "b", "v", "g", "d", "e", "yo", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
                               "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "'", "y", "'", "e", "yu", "ya"};
        QHash<QChar, QString> map;
        for (int i = 0; lower[i]; ++i) {
            const QChar small(lower[i]);
            const QString spelled = QString::fromLatin1(latin[i]);
            map.insert(small, spelled);
            QString capital = spelled;
            // Raising just the first Latin letter turns a capital Щ into "Shch".
            capital[0] = capital[0].toUpper();
            map.insert(small.toUpper(), capital);
        }
        return map;
    }();
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        const auto it = table.constFind(c);
        if (it != table.constEnd()) {
            out += *it;
        } else {
            out += c;
        }
    }
    return out;
}

QString ColorToHtml(quint32 color)
{
    // Red sits in the low byte, so 0x000000FF gives "FF0000". The top byte is ignored.
    const quint32 r = color & 0xFF;
    const quint32 g = (color >> 8) & 0xFF;
    const quint32 b = (color >> 16) & 0xFF;
    return QStringLiteral("%1%2%3").arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

qint64 HtmlToColor(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const uint rgb = t.toUInt(&ok, 16);
    if (!ok || t.size() != 6) {
        return -1;
    }
    const quint32 r = (rgb >> 16) & 0xFF;
    const quint32 g = (rgb >> 8) & 0xFF;
    const quint32 b = rgb & 0xFF;
    return qint64(r | (g << 8) | (b << 16));
}

QString ShiftLetters(Qt::KeyboardModifiers modifiers)
{
    QString out;
    if (modifiers & Qt::ShiftModifier) {
        out += QLatin1Char('S');
    }
    if (modifiers & Qt::AltModifier) {
        out += QLatin1Char('A');
    }
    if (modifiers & Qt::ControlModifier) {
        out += QLatin1Char('C');
    }
    return out.isEmpty() ? QStringLiteral("N") : out;
}

bool ShiftFromLetters(const QString &text, Qt::KeyboardModifiers *modifiers)
{
    const QString t = text.toUpper();
    if (t == QLatin1String("N")) {
        *modifiers = Qt::NoModifier;
        return true;
    }
    // "L" returns true with no modifier set, "SX" gives Shift because unknown letters are skipped,
    // and "X" returns false with *modifiers untouched.
    Qt::KeyboardModifiers result;
    bool any = false;
    for (QChar c : t) {
        switch (c.unicode()) {
        case 'S': result |= Qt::ShiftModifier; any = true; break;
        case 'A': result |= Qt::AltModifier; any = true; break;
        case 'C': result |= Qt::ControlModifier; any = true; break;
        case 'L': case 'R': case 'M': case 'D': any = true; break;
        default: break;
        }
    }
    if (!any) {
        return false;
    }
    *modifiers = result;
    return true;
}

} // namespace TextUtils
