#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

// The databases and stored pages are Windows-1251 text. This is the one place that converts
// between those bytes and QString; Qt itself has no converter for the code page.
namespace Cp1251 {

QString toUnicode(const char *data, qsizetype size);
inline QString toUnicode(const QByteArray &bytes) { return toUnicode(bytes.constData(), bytes.size()); }

// Characters the code page lacks become '?'.
QByteArray fromUnicode(QStringView text);

// True when every character of the text has a Windows-1251 byte.
bool canEncode(QStringView text);

// For each byte the same byte with a capital letter made small (Latin and Cyrillic, Ё Є Ї І Ґ and
// the Belarusian and Serbian letters included): comparing bytes through it ignores case.
const std::array<unsigned char, 256> &lowerTable();

} // namespace Cp1251
