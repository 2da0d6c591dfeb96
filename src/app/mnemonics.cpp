#include "mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

const QChar s_amp = QLatin1Char('&');

// Where a text's mnemonic stands: the index of the letter after a single "&", or -1.
qsizetype mnemonicAt(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != s_amp) {
            continue;
        }
        if (text.at(i + 1) == s_amp) {
            ++i; // "&&" is a shown "&"
            continue;
        }
        return i + 1;
    }
    return -1;
}

bool usable(QChar c)
{
    return c.isLetterOrNumber();
}

// The first free letter at a word's start, then anywhere; -1 when every letter is taken. Letters
// behind a doubled "&" are skipped with it.
qsizetype freeLetter(const QString &text, const QSet<QChar> &used)
{
    for (int pass = 0; pass < 2; ++pass) {
        bool wordStart = true;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == s_amp) {
                ++i;
                wordStart = false;
                continue;
            }
            if (usable(c) && (pass == 1 || wordStart) && !used.contains(c.toLower())) {
                return i;
            }
            wordStart = !usable(c);
        }
    }
    return -1;
}

} // namespace

QChar Mnemonics::of(const QString &text)
{
    const qsizetype at = mnemonicAt(text);
    return at < 0 ? QChar() : text.at(at).toLower();
}

QString Mnemonics::escaped(const QString &text)
{
    QString out = text;
    return out.replace(s_amp, QStringLiteral("&&"));
}

void Mnemonics::assign(const QList<QAction *> &items)
{
    QSet<QChar> used;
    QList<QAction *> unmarked;
    for (QAction *item : items) {
        if (item->isSeparator() || item->text().isEmpty()) {
            continue;
        }
        if (const QChar marked = of(item->text()); !marked.isNull() && !used.contains(marked)) {
            used.insert(marked);
        } else {
            unmarked.append(item);
        }
    }
    for (QAction *item : std::as_const(unmarked)) {
        QString text = item->text();
        // A clashing mark of a translation gives way to a free letter.
        if (const qsizetype at = mnemonicAt(text); at > 0) {
            text.remove(at - 1, 1);
        }
        const qsizetype at = freeLetter(text, used);
        if (at >= 0) {
            used.insert(text.at(at).toLower());
            text.insert(at, s_amp);
        }
        if (text != item->text()) {
            item->setText(text);
        }
    }
    for (QAction *item : items) {
        if (QMenu *sub = item->menu()) {
            assign(sub);
        }
    }
}

void Mnemonics::assign(QMenu *menu)
{
    assign(menu->actions());
}

void Mnemonics::assign(QMenuBar *bar)
{
    assign(bar->actions());
}
