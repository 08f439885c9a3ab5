#pragma once

#include <QString>

#include <optional>

namespace lumio {

// The id test of a word to fetch: a word is an id when its first character
// is neither "x" nor "X" and the whole text is a 64-bit signed integer:
// optional leading blanks, an optional "-" or "+", then decimal digits, or
// hexadecimal digits (either case) after "$", "0x" or "0X". Hexadecimal
// digits give the 64-bit pattern, so "$FFFFFFFFFFFFFFFF" is -1. An id is
// fetched with "search", any other word with "equal".
std::optional<qint64> wordId(const QString &word);

} // namespace lumio
