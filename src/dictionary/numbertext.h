#pragma once

#include <QString>

#include <optional>

namespace lumio {

// The largest number the lookup writes out in words; larger ones are
// looked up as words, and their translations read "ERROR".
inline constexpr qint32 LargestSpeltNumber = 999'999'999;

// text without any blank, "-", ",", ".", "'", "?", "!" or double quote.
QString stripNumberMarks(QStringView text);

// The number test: a text is a number when its first character is neither
// "x" nor "X" and the whole text is a 32-bit signed integer: optional
// leading blanks, an optional "-" or "+", then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X" (hexadecimal digits
// give the 32-bit pattern, so "$FFFFFFFF" is -1).
std::optional<qint32> numberTextValue(QStringView text);

// The number a typed word stands for when the lookup spells it instead of
// asking the service: a number by the test above and at most 999999999
// (negative values pass).
std::optional<qint32> lookupNumber(QStringView word);

// The number that the translations of an entry spell: the entry's word
// without number marks, by the test above. A word that begins with "-"
// (after blanks) gives the negative number, so -5 translates as minus five.
std::optional<qint32> translationNumber(QStringView word);

} // namespace lumio
