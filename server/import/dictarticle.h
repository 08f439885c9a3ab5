#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumio::server {

// A headword or one translation of a FreeDict article, with what was written
// around it: "Bankinstitut <neut>", "Abkürzung <fem>Abk.", "[Am.] Laufmasche".
struct ArticleItem {
  std::string word;
  std::vector<std::string> tags;   // the words of its <...> tags, in order
  std::vector<std::string> labels; // the texts of its [...] labels
  std::string abbreviation;        // an abbreviation glued after the tags
};

struct ArticleExample {
  std::string source;
  std::string translation;
};

// One sense: its translations, notes, examples and (WikDict) definition.
struct ArticleSense {
  std::vector<ArticleItem> translations;
  std::vector<std::string> notes;
  std::vector<ArticleExample> examples;
  std::string explanation; // definition lines joined by line feeds
};

struct Article {
  ArticleItem headword;
  // Abbreviations given with the headword: "computed axial tomography (CAT)".
  std::vector<std::string> abbreviations;
  std::vector<ArticleSense> senses;
  // The words of its "see: {...}, {...}" lines: related words, and for an
  // inflected form of Ding its lemma among them.
  std::vector<std::string> crossReferences;
};

// Reads one article of FreeDict's dictd files (Ding, WikDict and the smaller
// dictionaries share the shape): the headword line with /IPA/, (forms) and
// <tags>; then either one line of translations or numbered senses "1. ...",
// each optionally followed by definition lines; indented lines hold
// "Note:", quoted examples, synonyms and cross-references.
Article parseArticle(std::string_view text);

// The items of one line of translations, split at top-level ", ".
std::vector<ArticleItem> parseTranslationLine(std::string_view line);

// A headword line: the word, its tags, labels and abbreviations.
std::pair<ArticleItem, std::vector<std::string>> parseHeadwordLine(std::string_view line);

} // namespace lumio::server
