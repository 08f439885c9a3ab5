#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumio::server {

// One side of a bilingual lexicon pair: "mjesto<n><nt>" as lemma and tags.
struct LexicalUnit {
  std::string lemma;
  std::vector<std::string> tags;
};

struct LexiconPair {
  LexicalUnit left;  // Serbo-Croatian
  LexicalUnit right; // English
};

// Reads an Apertium bilingual transducer in the AT&T text form that
// lt-print writes ("from to input output [weight]" and final states) and
// lists the pairs on its acyclic paths (the cycles are number patterns).
// Proper nouns and numerals are left out.
std::vector<LexiconPair> readAttLexicon(std::string_view attText);

// "mjesto<n><nt>" -> lemma and tags; "#" of multi-word lemmas dropped.
LexicalUnit parseLexicalUnit(std::string_view text);

// Turns ijekavian lemmas into ekavian ones (mjesto -> mesto): a lemma and
// its part of speech in, the ekavian lemma out (missing when unchanged).
using EkavianConverter =
    std::function<std::unordered_map<std::string, std::string>(const std::vector<LexicalUnit> &)>;

// Whether ekavian is ijekavian with the reflexes of the old vowel "jat"
// turned ekavian: mlijeko mleko, mjesto mesto, dio deo, grijač grejač.
bool isEkavianOf(std::string_view ijekavian, std::string_view ekavian);

// The converter of the installed Apertium data: each lemma is analysed with
// the package's analyser and generated with its Serbian generator (lt-proc).
EkavianConverter apertiumEkavianConverter(const std::filesystem::path &analyser,
                                          const std::filesystem::path &serbianGenerator);

// A converter from a table of "ijekavian<TAB>ekavian" lines.
EkavianConverter tableEkavianConverter(const std::filesystem::path &table);

// Runs lt-print on a compiled transducer and returns its AT&T text; throws
// std::runtime_error when it fails.
std::string printTransducer(const std::filesystem::path &binary);

// The readings of one line of lt-proc's output ("^word/reading/reading$"):
// an analyser's analyses, or a bilingual transducer's translations of a
// unit. None where the transducer knows the input not (*word, @unit).
std::vector<LexicalUnit> readingsOfLine(std::string_view line);

// Each word's analyses by a compiled analyser (lt-proc), in the words'
// order; throws std::runtime_error when lt-proc fails.
std::vector<std::vector<LexicalUnit>> analyseWords(const std::filesystem::path &analyser,
                                                   const std::vector<std::string> &words);

// Each unit's translations by a compiled bilingual transducer (lt-proc -b),
// in the units' order; throws std::runtime_error when lt-proc fails.
std::vector<std::vector<LexicalUnit>> translateUnits(const std::filesystem::path &bilingual,
                                                     const std::vector<LexicalUnit> &units);

} // namespace lumio::server
