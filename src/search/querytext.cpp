#include "querytext.h"

namespace Search {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('=');
}

// The apostrophe as typed on Ukrainian keyboards and in typeset text; all become one form.
bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x02BC) || c == QChar(0x2018);
}

// The character as it enters a word, or a null character when it is not a word character.
QChar wordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.') {
        return c;
    }
    if (u >= u'A' && u <= u'Z') {
        return QChar(char16_t(u + 32));
    }
    if (u >= 0x0430 && u <= 0x044F) { // а to я
        return c;
    }
    if (u >= 0x0410 && u <= 0x042F) { // А to Я
        return QChar(char16_t(u + 32));
    }
    switch (u) {
    case 0x0456: case 0x0457: case 0x0454: case 0x0491: case 0x0451: // і ї є ґ ё
        return c;
    case 0x0406: case 0x0407: case 0x0404: case 0x0401: // І Ї Є Ё
        return QChar(char16_t(u + 80));
    case 0x0490: // Ґ
        return QChar(char16_t(0x0491));
    default:
        return QChar();
    }
}

// A word's form: no ".", "-" or double quote at either end (the index's forms never have them there).
QString trimmedForm(const QString &word)
{
    qsizetype from = 0;
    qsizetype to = word.size();
    const auto edge = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('"'); };
    while (from < to && edge(word.at(from))) {
        ++from;
    }
    while (to > from && edge(word.at(to - 1))) {
        --to;
    }
    return word.mid(from, to - from);
}

} // namespace

QString NormalizeQuery(const QString &text)
{
    QString out;
    QString word;
    const auto endWord = [&](QChar separator) {
        const QString form = trimmedForm(word);
        word.clear();
        if (form.size() > 1) {
            out += form;
            out += separator;
        } else if (separator != QLatin1Char(' ') && !out.isEmpty() && isSeparator(out.back())) {
            // "+", "," or "=" typed apart from the words: it still joins the next word.
            out.back() = separator;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            endWord(QLatin1Char(' '));
        } else if (isSeparator(c)) {
            endWord(c);
        } else if (isApostrophe(c)) {
            word += QLatin1Char('"');
        } else if (c == QLatin1Char('"')) {
            // Inside a word only: a quote that stands for an apostrophe, never quotes around words.
            const bool inside = i > 0 && i + 1 < text.size() && !text.at(i - 1).isSpace() && !text.at(i + 1).isSpace()
                && text.at(i - 1) != QLatin1Char('"') && text.at(i + 1) != QLatin1Char('"');
            if (inside) {
                word += c;
            }
        } else if (const QChar w = wordCharacter(c); !w.isNull()) {
            word += w;
        } else {
            word.clear();
        }
    }
    endWord(QLatin1Char(' '));
    while (!out.isEmpty() && isSeparator(out.back())) {
        out.chop(1);
    }
    return out;
}

QList<QueryWord> SplitQuery(const QString &normalized, MatchMode mode)
{
    QList<QueryWord> words;
    QString word;
    WordOperator next = WordOperator::Load;
    const auto flush = [&] {
        if (!word.isEmpty()) {
            words.append({word, words.isEmpty() ? WordOperator::Load : next});
            word.clear();
            next = mode == MatchMode::AnyWord ? WordOperator::Or : WordOperator::And;
        }
    };
    for (const QChar c : normalized) {
        if (c == QLatin1Char('"') || c == QLatin1Char('-') || c == QLatin1Char('.') || c.isDigit() || c.isLetter()) {
            word += c;
            continue;
        }
        flush();
        if (mode == MatchMode::AnyWord) {
            next = c == QLatin1Char('=') ? WordOperator::Not : WordOperator::Or;
        } else {
            next = WordOperator::And;
        }
    }
    flush();
    return words;
}

} // namespace Search
