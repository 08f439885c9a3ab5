#include "serbiancognates.h"

#include <array>
#include <string_view>
#include <utility>

namespace lumio::server {

namespace {

struct Ending {
  std::string_view serbian;
  char type;
  size_t count; // of english
  std::array<std::string_view, 3> english;
};

// Longer endings first, as -izovati is also -ovati and -cija also -ija.
constexpr std::array<Ending, 10> Endings{{
    {"izovati", 'v', 2, {"ize", "ise"}},
    {"ovati", 'v', 3, {"", "e", "ate"}},
    {"irati", 'v', 3, {"", "e", "ate"}},
    {"isati", 'v', 3, {"e", "", "ize"}},
    {"ovan", 'a', 3, {"ed", "d", "ated"}},
    {"iran", 'a', 3, {"ed", "d", "ated"}},
    {"isan", 'a', 2, {"ed", "d"}},
    {"cija", 'f', 1, {"tion"}},
    {"zija", 'f', 1, {"sion"}},
    {"ija", 'f', 2, {"y", "ia"}},
}};

// English spellings of a Serbian letter (UTF-8), the likeliest first.
constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 2>>, 10> Letters{{
    {"k", {"c", "k"}},
    {"i", {"i", "y"}},
    {"j", {"i", "y"}},
    {"v", {"v", "w"}},
    {"f", {"f", "ph"}},
    {"z", {"z", "s"}},
    {"\xc5\xa1", {"sh", ""}}, // š
    {"\xc5\xbe", {"g", "s"}}, // ž
    {"\xc4\x8d", {"ch", ""}}, // č
    {"ks", {"x", ""}},
}};

constexpr size_t ShortestStem = 5;    // letters
constexpr size_t MostSpellings = 256; // of a stem

// The English spellings of a stem.
std::vector<std::string> spellingsOfStem(std::string_view stem) {
  std::vector<std::string> spellings{""};
  while (!stem.empty()) {
    std::array<std::string_view, 2> options{stem.substr(0, 1), ""};
    size_t length = 1;
    if (static_cast<unsigned char>(stem[0]) >= 0xc0)
      length = 2, options = {stem.substr(0, 2), ""}; // a letter of two bytes, as it is
    for (const auto &[letter, english] : Letters)
      if (stem.starts_with(letter) && letter.size() >= length) {
        length = letter.size();
        options = english;
      }
    std::vector<std::string> next;
    for (const std::string &spelling : spellings)
      for (std::string_view option : options)
        if (!option.empty() && next.size() < MostSpellings)
          next.push_back(spelling + std::string(option));
    spellings = std::move(next);
    stem.remove_prefix(length);
  }
  return spellings;
}

size_t lettersOf(std::string_view text) {
  size_t letters = 0;
  for (unsigned char c : text)
    letters += (c & 0xc0) != 0x80;
  return letters;
}

} // namespace

std::vector<std::string> englishSpellingsOf(const std::string &serbian, char &type) {
  for (const Ending &ending : Endings) {
    if (!serbian.ends_with(ending.serbian))
      continue;
    const std::string_view stem = std::string_view(serbian).substr(0, serbian.size() - ending.serbian.size());
    if (lettersOf(stem) < ShortestStem)
      return {};
    type = ending.type;
    std::vector<std::string> spellings;
    for (const std::string &spelled : spellingsOfStem(stem))
      for (size_t i = 0; i < ending.count; ++i)
        spellings.push_back(spelled + std::string(ending.english[i]));
    return spellings;
  }
  return {};
}

std::vector<CognateWords>
serbianCognates(const std::vector<std::string> &words,
                const std::function<bool(const std::string &english, char type)> &isEnglishWord) {
  std::vector<CognateWords> cognates;
  for (const std::string &word : words) {
    char type = 0;
    for (const std::string &english : englishSpellingsOf(word, type))
      if (isEnglishWord(english, type)) {
        cognates.push_back({word, english, type});
        break;
      }
  }
  return cognates;
}

} // namespace lumio::server
