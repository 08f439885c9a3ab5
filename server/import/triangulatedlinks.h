#pragma once

#include "lexicon.h"
#include "softwarewords.h"

#include <cstdint>
#include <vector>

namespace lumio::server {

// The Serbian word and the other language's word of triangulated messages
// (see triangulatedWords) translate each other, either way where the word's
// entry has no translation into the other language yet, pivots included:
// they fill the gaps the dictionaries leave and change no list these give.
// The Serbian word's first entry is linked with the first entry of the other
// word that may be of its part of speech (adresa, the noun, is not
// adresser). Call on finished links; leaves them finished. Returns the
// number of translations added.
size_t linkTriangulatedWords(Lexicon &lexicon, const std::vector<AlignedWords> &words, std::uint8_t language,
                             std::uint16_t source);

} // namespace lumio::server
