#pragma once

#include "lexicon.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lumio::server {

// A word of a closed class (pronoun, article, determiner, auxiliary or
// modal verb, preposition, conjunction, common adverb, numeral) in Serbian
// (Latin), English, German and French, with its type code; "" where a
// language has no such word (Serbian articles). Type # marks a word without
// a type of its own (a numeral, the name of a language or a country).
struct ClosedClassWord {
  char type;
  std::array<std::string_view, 4> words; // by language index
};

// The table of our own: the sources translate these words between some
// languages only (you, ich and les had no Serbian) or in rare senses first
// (biti: beat).
std::span<const ClosedClassWord> closedClassWords();

// Links the words of each row of the table in all twelve directions, ahead
// of the sources' translations of the same entries: the first real entry
// of the word with the row's type, or a new one where the word has none of
// that type; for type #, the entry the sources already join most to the
// row's other words, else one without a type, else a new one. Call after
// resolveTranslations, before finish. Returns the number of links added.
size_t linkClosedClasses(Lexicon &lexicon, std::span<const ClosedClassWord> table, std::uint16_t source);

} // namespace lumio::server
