#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumio::server {

// Translations ranked from here on are guesses or far down a long list;
// pivots do not go through them.
inline constexpr std::uint8_t GuessedRank = 50;
// The senses of one word weighed per translation, or taken as its siblings.
inline constexpr size_t MaxCandidates = 64;

// An entry as the importer builds it; its id is its position + 1.
struct LexEntry {
  std::string word;
  std::string notes;
  std::string explanation;
  std::string glyphs;
  std::uint32_t pictureId = 0;
  std::uint16_t source = 0;
  std::uint8_t language = 0;
  char type = '*';
  std::int8_t domain = -1; // first domain label, for telling senses apart
  bool stub = false;
};

// A translation known only by its word, matched to an entry of its language
// once every source is read.
struct PendingTranslation {
  std::uint32_t from = 0;
  std::string word;
  std::string notes;  // given to a stub made for it
  std::string glyphs; // likewise
  std::uint16_t source = 0;
  std::uint8_t language = 0;
  char type = '*';
  std::uint8_t rank = 0;
  bool bothWays = false; // a lexicon pair (see Lexicon::addLexiconPair)
};

struct Link {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
  std::uint16_t source = 0;
  std::uint8_t rank = 0;
  std::int8_t via = -1; // the pivot language, -1 for a direct translation
};

// The links of each entry, without sorting them: links[order[i]] for i in
// start[id] .. start[id + 1] are the links of entry id (for links sorted by
// entry, order is 0, 1, 2, ...).
struct LinksByEntry {
  LinksByEntry(const std::vector<Link> &links, size_t entryCount);

  std::vector<std::uint32_t> start;
  std::vector<std::uint32_t> order;
};

// Counts for the import's summary.
struct LexiconCounts {
  std::array<std::uint64_t, 4> entries{};
  std::array<std::uint64_t, 4> stubs{};
  std::array<std::array<std::uint64_t, 4>, 4> direct{}; // [from][to]
  std::array<std::array<std::uint64_t, 4>, 4> pivoted{};
};

// Every entry and translation of the import, in memory until it is written.
class Lexicon {
public:
  std::uint32_t addEntry(LexEntry entry);
  void addTranslation(PendingTranslation translation);
  // A translation from a bilingual lexicon, whose pairs hold both ways: once
  // matched, the entries of its word translate back as well (see
  // resolveTranslations).
  void addLexiconPair(PendingTranslation translation);
  void addLink(std::uint32_t from, std::uint32_t to, std::uint16_t source, std::uint8_t rank);
  // An example sentence's entry (type x), one per language and text.
  std::uint32_t exampleEntry(std::uint8_t language, const std::string &text, std::uint16_t source);

  const LexEntry &entry(std::uint32_t id) const { return entries_[id - 1]; }
  LexEntry &entry(std::uint32_t id) { return entries_[id - 1]; }
  const std::vector<LexEntry> &entries() const { return entries_; }
  const std::vector<Link> &links() const { return links_; }
  size_t pendingCount() const { return pending_.size(); }
  const std::vector<PendingTranslation> &pending() const { return pending_; }

  // The real entries of a word in a language (no stubs, no examples).
  const std::vector<std::uint32_t> &entriesOf(std::uint8_t language, const std::string &word) const;
  // The first real entry of a word in a language, or 0.
  std::uint32_t firstEntryOf(std::uint8_t language, const std::string &word) const;

  // Matches every pending translation to an entry of its language: the one
  // with the same word that translates back to the entry (a back-link), then
  // one of the same type, then one of the same domain, then the first of the
  // word; a word without entry gets a stub entry, which translates back.
  // A lexicon pair whose word has entries of its type links both ways with
  // the senses it fits instead (see linkLexiconPairs).
  void resolveTranslations();

  // Fills language pairs without a direct translation through a third
  // language (English first, then German, then French): the direct
  // translations of the entry's translations into it and of the other
  // entries of their word and type, each kept only when it translates back
  // into the word it was reached through (Milch -> milk -> mleko only when
  // mleko gives milk); at most maxPerList per list, ranked after direct ones.
  // The steps are PivotFinder's.
  void addPivots(int maxPerList);

  // Gives an entry of unresolved type (*) the type its pending translations'
  // words have (voted as for an untagged headword), else the type of the
  // first entry of the same word and language that has one.
  void adoptTypes();

  // Puts the links of a source ahead of the other links of their entries,
  // which move one rank down.
  void rankFirst(std::uint16_t source);

  // Orders the senses by evidence: in each entry's list of language a into
  // language b, and back, the translations that two independent routes give
  // come first, those that more routes give ahead (the others keep their
  // order after them). A route is a
  // source whose direct links join the two words (either way), or the pairs
  // of words more names (a route that made no links of its own). Call before
  // addPivots, which then goes through them first. Returns the number of
  // translations ranked first.
  size_t rankByEvidence(std::uint8_t a, std::uint8_t b,
                        const std::vector<std::pair<std::string, std::string>> &more);

  // Orders each word's entries by evidence for them as its main sense: the
  // more languages an entry translates into directly, then into at all
  // (pivots included), then the more direct translations it has, the
  // earlier it comes (ties as they were read). The word's entries swap ids
  // among themselves; the links follow. Call after addPivots.
  void orderEntriesByEvidence();

  // Sorts the links by entry and to, and drops repeated pairs.
  void finish();

  LexiconCounts counts() const;

private:
  static std::string wordIndexKey(std::uint8_t language, const std::string &word);
  bool translatesBackTo(std::uint32_t candidate, const LexEntry &from) const;
  bool hasEntryOfType(std::uint8_t language, const std::string &word, char type) const;
  void linkLexiconPairs();

  std::vector<LexEntry> entries_;
  std::vector<PendingTranslation> pending_;
  std::vector<Link> links_;
  std::unordered_map<std::string, std::uint32_t> examples_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> wordIndex_;
  std::vector<std::uint32_t> pendingStart_; // per entry id: first pending of it (CSR)
};

} // namespace lumio::server
