#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumio::server {

// A route from French into English through a third language, for the
// French words that no dictionary here translates into English (most of
// the French-German dictionary's: option, utiliser, connaître): Apertium's
// French analyser and French-Spanish lexicon (apertium-fr-es), then its
// Spanish-English lexicon (apertium-eng-spa), utiliser - utilizar - use;
// or the same through Catalan (apertium-fra-cat, apertium-eng-cat).

// A French word and an English word the route joins, with their type codes.
struct FrenchEnglish {
  std::string french;
  char type = '*';
  std::string english;
  char englishType = '*';
};

// The route's translations of the words (single words of letters; others
// are left out): each word's readings that are the word itself (its
// dictionary form), their translations into the third language, and
// those's English ones,
// in order, each pair once and at most MaxPerWord a word. Runs lt-proc;
// throws std::runtime_error when it fails.
inline constexpr size_t MaxPerWord = 3;
std::vector<FrenchEnglish> frenchEnglishThrough(const std::vector<std::string> &words,
                                                const std::filesystem::path &frenchAnalyser,
                                                const std::filesystem::path &frenchThird,
                                                const std::filesystem::path &thirdEnglish);

} // namespace lumio::server
