#pragma once

#include "numwords.h"
#include "word.h"

#include <array>

namespace lumio {

// The glyph code of number entries and their translations.
inline constexpr char NumberGlyphCode[] = "38";

// The number speller's language for a language index (26, 9, 7, 12), or -1.
int numberWordsLanguage(int language);

// The entry of a number typed instead of a word: the value in decimal,
// type "a", id 0, glyph code "38"; the explanation (the value in words) is
// left to the caller, since spelling may fail.
WordEntry numberEntry(qint32 value);

// The translations of a number entry: one word per list, the value in words
// in the list's language, or "ERROR" when it cannot be spelt.
std::array<WordList, 3> numberTranslations(qint32 value, const std::array<int, 3> &languages,
                                           NumberWords &speller);

} // namespace lumio
