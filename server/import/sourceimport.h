#pragma once

#include "apertium.h"
#include "dictarticle.h"
#include "emojifont.h"
#include "lexicon.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumio::server {

class DictdFile;

// A picture of the database.
struct StoredPicture {
  PngPicture png;
  std::uint16_t source = 0;
};

struct FreeDictOptions {
  std::uint8_t from = 0; // language of the headwords
  std::uint8_t to = 0;   // language of the translations
  std::uint16_t source = 0;
  bool examples = true; // quoted examples become linked entries of type x
};

// Adds one entry per sense of an article (and one per abbreviation given
// with its headword), with its translations pending; Serbian text is
// written in Latin. Returns the number of entries added.
size_t importArticle(Lexicon &lexicon, const Article &article, const FreeDictOptions &options);
// visit, when given, sees each article as read.
using ArticleVisitor = std::function<void(const Article &)>;
size_t importFreeDict(Lexicon &lexicon, const DictdFile &dictionary, const FreeDictOptions &options,
                      const ArticleVisitor &visit = {});

// Adds one Serbian entry per Apertium lemma and type, with its English
// translations as lexicon pairs (they translate back); lemmas are written in
// their ekavian form where the table has one, and a word of the Croatian
// standard as its Serbian word (kruh as hleb). Returns the number of entries
// added.
size_t importApertium(Lexicon &lexicon, const std::vector<LexiconPair> &pairs,
                      const std::unordered_map<std::string, std::string> &ekavian, std::uint16_t source);

// A Serbo-Croatian lemma as the dictionary lists it: ekavian where the table
// has it (as a whole, else word by word), and in Serbian's own word (kruh:
// hleb).
std::string serbianLemma(const std::string &lemma,
                         const std::unordered_map<std::string, std::string> &ekavian);

// The CLDR emoji names of the four languages (indexed by language), and where
// the pictures come from: an emoji font, or, with none, a small drawn picture.
struct CldrInput {
  std::array<std::map<std::string, std::string>, 4> names;
  const EmojiFont *font = nullptr;
  std::uint16_t source = 0;
  std::uint16_t pictureSource = 0;
};

// Adds an entry per emoji named in all four languages, each with the emoji's
// picture and linked to the other three. Returns the number of concepts.
size_t importCldr(Lexicon &lexicon, const CldrInput &input, std::vector<StoredPicture> &pictures);

// A small generated picture standing in for an emoji picture.
PngPicture drawnPicture(const std::string &seed);

} // namespace lumio::server
