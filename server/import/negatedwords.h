#pragma once

#include "softwarewords.h"

#include <string>
#include <vector>

namespace lumio::server {

// Serbian adjectives negated with ne- (nepoznat, neispravan, nesiguran),
// which the sources seldom list and real text is full of: the negation of
// the adjective's English word with un-, in- (im-, il-, ir-) or non-
// (unknown, incorrect, insecure), where that is an English word.

// An adjective and its first English word.
struct AdjectiveWords {
  std::string serbian;
  std::string english;
};

// The English word that negates a word, "" for none: the first of un-,
// in-, non- (in- as im- before b, m and p, il- before l, ir- before r) that
// isEnglishWord takes, but those whose sense is no negation (invaluable,
// infamous, inflammable).
std::string englishNegationOf(const std::string &english, const WordTest &isEnglishWord);

// The negated adjectives: ne- and the adjective, where isSerbianWord takes
// it, with the negation of its English word.
std::vector<AdjectiveWords> negatedAdjectives(const std::vector<AdjectiveWords> &adjectives,
                                              const WordTest &isSerbianWord, const WordTest &isEnglishWord);

} // namespace lumio::server
