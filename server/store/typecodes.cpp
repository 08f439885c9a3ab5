/*
 * Turns what is known of an entry into a one-character type code: its tags, its spelling, its
 * translations' codes or the code of the entry it translates. Nouns are the special case
 * throughout: inside, a noun is 'N', and this becomes a gender code, 'n' for English or '*'
 * elsewhere before a type code is returned. The functions keep no state between calls besides a
 * constant table. A result of 0 means that the input settled nothing, while typeCodeFromWord gives
 * some code for every word.
 */
#include "typecodes.h"

#include "dictionary/languages.h"

#include <array>
#include <unordered_map>

namespace lumio::server {

namespace {

// Separate bits, so that the genders of several tags combine with |: masc and neut give 1 | 4 = 5,
// which genderCode turns into 'q'.
enum Gender { Masculine = 1, Feminine = 2, Neuter = 4 };

int genderOf(std::string_view tag) {
  if (tag == "masc" || tag == "m" || tag == "mi" || tag == "ma")
    return Masculine;
  if (tag == "fem" || tag == "f")
    return Feminine;
  if (tag == "neut" || tag == "nt")
    return Neuter;
  if (tag == "mf")
    return Masculine | Feminine;
  return 0;
}

// The code a part-of-speech tag stands for; 'N' marks a noun (decided by
// gender and language afterwards), 0 a tag that names no part of speech.
char partOfSpeech(std::string_view tag) {
  static const std::unordered_map<std::string_view, char> table{
      {"n", 'N'},
      {"pn", 'N'},
      {"np", 'N'},
      {"noun", 'N'},
      {"properNoun", 'N'},
      {"v", 'v'},
      {"vt", 'v'},
      {"vi", 'v'},
      {"vblex", 'v'},
      {"vbser", 'v'},
      {"vbmod", 'v'},
      {"vbhaver", 'v'},
      {"verb", 'v'},
      {"adj", 'a'},
      {"adjective", 'a'},
      {"adv", 'd'},
      {"adverb", 'd'},
      {"Adverb", 'd'},
      {"pronominalAdverb", 'd'},
      {"prep", 'p'},
      {"pr", 'p'},
      {"preposition", 'p'},
      {"postposition", 'p'},
      {"pron", 'o'},
      {"prn", 'o'},
      {"pronoun", 'o'},
      {"conj", '+'},
      {"cnjcoo", '+'},
      {"cnjsub", '+'},
      {"cnjadv", '+'},
      {"conjunction", '+'},
      {"int", '!'},
      {"ij", '!'},
      {"interj", '!'},
      {"interjection", '!'},
      {"art", 'c'},
      {"det", 'c'},
      {"pl", 'l'},
      {"num", '*'},
      {"numeral", '*'},
  };
  if (auto it = table.find(tag); it != table.end())
    return it->second;
  // Catches compound names such as "personalPronoun"; the bare word "Pronoun" has just seven
  // letters and does not pass.
  if (tag.size() > 7 && tag.substr(tag.size() - 7) == "Pronoun")
    return 'o';
  return 0;
}

char genderCode(int genders) {
  switch (genders) {
  case Masculine: return 'm';
  case Feminine: return 'f';
  case Neuter: return 'n';
  case Masculine | Feminine: return '?';
  case Masculine | Neuter: return 'q';
  case Feminine | Neuter: return 'w';
  default: return '*';
  }
}

// Leaves out the plural 'l', which names no gender: wordClassOf adds it, while votes and carrying
// over keep it as a code of its own.
bool isNounCode(char code) {
  return code == 'm' || code == 'f' || code == 'n' || code == '?' || code == 'q' || code == 'w';
}

} // namespace

char wordClassOf(char code) { return isNounCode(code) || code == 'l' ? 'N' : code; }

bool mayShareWordClass(char a, char b) {
  // A code of 0 is not among these, so it matches just another 0 or an open code.
  auto open = [](char type) { return std::string_view("*e.`-").find(type) != std::string_view::npos; };
  return open(a) || open(b) || wordClassOf(a) == wordClassOf(b);
}

char typeCodeFromTags(const std::vector<std::string> &tags, int language) {
  int genders = 0;
  char pos = 0;
  for (const auto &tag : tags) {
    // Abbreviations and affixes return at once, whatever tags came before them.
    if (tag == "abbr" || tag == "abbreviation" || tag == "acr")
      return '.';
    if (tag == "prefix" || tag == "suffix" || tag == "pref" || tag == "suff")
      return '-';
    genders |= genderOf(tag);
    if (!pos)
      pos = partOfSpeech(tag);
  }
  // Comes before the genders, so that an adjective tagged "adj", "masc" stays 'a' and does not
  // become 'm'.
  if (pos && pos != 'N')
    return pos;
  if (genders)
    return genderCode(genders);
  if (pos == 'N')
    return language == English ? 'n' : '*';
  return 0;
}

bool isAffix(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos)
    return false;
  // A hyphen, Unicode's hyphen U+2010, an ellipsis or three dots before or after the word.
  for (std::string_view mark : {"-", "\xE2\x80\x90", "\xE2\x80\xA6", "..."})
    if (word.size() > mark.size() && (word.starts_with(mark) || word.ends_with(mark)))
      return true;
  return false;
}

bool isSerbianInfinitive(std::string_view word) {
  return word.ends_with("ti") || word.ends_with("\xC4\x87i"); // -ti, -ći
}

char typeCodeFromWord(std::string_view word, int language) {
  if (word.empty())
    return '*';
  if (isAffix(word))
    return '-';
  // Tested before the space, so an English phrase with an apostrophe gets '`', not 'e'.
  if (language == English &&
      (word.find('\'') != std::string_view::npos || word.find("\xE2\x80\x99") != std::string_view::npos))
    return '`';
  if (word.find(' ') != std::string_view::npos)
    return 'e';
  return '*';
}

char typeCodeByVote(const std::vector<char> &translationCodes, int language) {
  std::array<int, 128> votes{};
  for (char code : translationCodes) {
    if (code <= 0)
      continue;
    votes[size_t(isNounCode(code) ? 'N' : code)]++;
  }
  char best = 0;
  // '*' collects votes but cannot win, so a vote of nothing else gives 0. On a tie the lower
  // character value stays: one 'm' and one 'v' give 'N' (78 before 118). With m, f and v, the
  // genders pool to two votes and beat the verb.
  for (size_t c = 1; c < votes.size(); ++c)
    if (votes[c] > 0 && c != '*' && (best == 0 || votes[c] > votes[size_t(best)]))
      best = char(c);
  if (best == 'N')
    return language == English ? 'n' : '*';
  return best;
}

char typeCodeCarriedOver(char sourceCode, int targetLanguage) {
  if (isNounCode(sourceCode))
    return targetLanguage == English ? 'n' : '*';
  switch (sourceCode) {
  case 'v':
  case 'a':
  case 'd':
  case 'p':
  case 'o':
  case '+':
  case '!':
  case 'c':
  case 'l':
  case '.': return sourceCode;
  default: return 0;
  }
}

} // namespace lumio::server
