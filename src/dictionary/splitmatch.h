#pragma once

#include <QString>
#include <QStringView>

namespace lumio {

// A listed word cut in three around the typed text it contains: the part
// before the match, the match (drawn in black) and the rest.
struct MatchSplit {
  QString prefix;
  QString match;
  QString rest;
  bool operator==(const MatchSplit &) const = default;
};

// Splits word around pattern. Both are compared by their keys in the active
// language, so case, accents and characters without a key do not matter,
// while the three parts keep the word's own letters:
// - equal keys: the whole word is the match;
// - the pattern's key empty or not inside the word's key: all prefix;
// - otherwise the match starts at the first character from which the word's
//   key begins with the pattern's key, and ends at the first character after
//   which the key of the match equals the pattern's key (or at the word's
//   end). When a letter's key spans the start of the pattern's key (ß gives
//   SS), the match starts at that letter and runs to the end of the word.
MatchSplit splitMatch(int activeLanguage, QStringView word, QStringView pattern);

} // namespace lumio
