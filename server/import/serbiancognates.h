#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumio::server {

// Serbian words of the international vocabulary (dokumentovati,
// konfigurisati, informacija, geografija), which hunspell-sr lists and the
// sources often lack: the English word of the same stem as English spells
// it (k as c, i as y, ž as g, ...) with the ending of its kind. Verbs in
// -ovati, -irati, -isati and -izovati are the English verb (document,
// configure, categorize), their participles in -ovan, -iran and -isan its
// past participle (documented), nouns in -cija, -zija and -ija the English
// noun (information, version, geography). Only stems of five letters or
// more: shorter ones are mostly Slavic words that happen to match
// (blagovati is not blag).

struct CognateWords {
  std::string serbian;
  std::string english;
  char type; // v, a or f
};

// The English spellings a Serbian word of those endings may have, the
// likeliest first, and the type of both; none for another word.
std::vector<std::string> englishSpellingsOf(const std::string &serbian, char &type);

// The words whose first English spelling that isEnglishWord takes (with
// the type) gives them that word.
std::vector<CognateWords>
serbianCognates(const std::vector<std::string> &words,
                const std::function<bool(const std::string &english, char type)> &isEnglishWord);

} // namespace lumio::server
