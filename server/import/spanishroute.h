#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumio::server {

// A route from French into English through Spanish, for the French words
// that no dictionary here translates into English (most of the
// French-German dictionary's: option, utiliser, connaître): Apertium's
// French analyser and French-Spanish lexicon (apertium-fr-es), then its
// Spanish-English lexicon (apertium-eng-spa). utiliser - utilizar - use.

// A French word and an English word the route joins, with their type codes.
struct FrenchEnglish {
  std::string french;
  char type = '*';
  std::string english;
  char englishType = '*';
};

// The route's translations of the words (single words of letters; others
// are left out): each word's readings that are the word itself (its
// dictionary form), their Spanish translations, and those's English ones,
// in order, each pair once and at most MaxPerWord a word. Runs lt-proc;
// throws std::runtime_error when it fails.
inline constexpr size_t MaxPerWord = 3;
std::vector<FrenchEnglish> frenchEnglishThroughSpanish(const std::vector<std::string> &words,
                                                       const std::filesystem::path &frenchAnalyser,
                                                       const std::filesystem::path &frenchSpanish,
                                                       const std::filesystem::path &spanishEnglish);

} // namespace lumio::server
