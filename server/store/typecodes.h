#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// The one-character word type code of an entry, from its part-of-speech and
// gender tags ("masc", "v, trans", "n, fem", Apertium's "n", "mi", "vblex"
// ...): genders give m, f, n and the pairs ?, q, w; "pl" gives l; a noun
// without gender gives n in English and * elsewhere; verbs v, adjectives a
// (also with a gender), adverbs d, prepositions p, pronouns o, conjunctions
// +, interjections !, articles c, abbreviations ., prefixes and suffixes -.
// Returns 0 when the tags name no type.
char typeCodeFromTags(const std::vector<std::string> &tags, int language);

// A part of a compound rather than a word: one word with a hyphen or an
// ellipsis before or after it ("Wasser-", "Wasser…", "-frei").
bool isAffix(std::string_view word);

// Whether a Serbian word has an infinitive's ending (gubiti, reći): the
// type of a word some source gives untagged.
bool isSerbianInfinitive(std::string_view word);

// The code of an untagged word: a prefix or suffix (see isAffix) -, an
// English contraction (an apostrophe) `, several words e, else *.
char typeCodeFromWord(std::string_view word, int language);

// The type of an untagged headword voted from its translations' codes: the
// most frequent part of speech, genders counting as nouns.
char typeCodeByVote(const std::vector<char> &translationCodes, int language);

// The part of speech of a type code: nouns of every gender and number
// (m f n ? q w l) as N, every other code as itself.
char wordClassOf(char code);

// Whether two type codes may be one word's in two languages: the same part
// of speech (a noun of any gender or number), or either unknown or a phrase.
bool mayShareWordClass(char a, char b);

// The type of an untagged translation, carried over from the entry it
// translates: parts of speech stay; a noun's gender does not cross languages.
char typeCodeCarriedOver(char sourceCode, int targetLanguage);

} // namespace lumio::server
