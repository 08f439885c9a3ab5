#pragma once

#include "lexicon.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lumio::server {

// Finds the translations of the language pairs an entry has no direct
// translation for (see Lexicon::addPivots): first the translations of other
// sources' entries of the same word and sense, else through a third
// language, each kept only when it translates back into the word it was
// reached through. Reads a finished lexicon (its links sorted by entry) and
// changes nothing in it; find() returns the links to add.
class PivotFinder {
public:
  PivotFinder(const Lexicon &lexicon, int maxPerList);

  std::vector<Link> find();

private:
  using Languages = std::array<bool, 4>;

  // The two steps for one entry and a language it has no translation into.
  void findFromSiblings(std::uint32_t id, std::uint8_t target);
  void findThroughThirdLanguage(std::uint32_t id, std::uint8_t target, const Languages &hasDirect);
  void findThroughSharedWords(std::uint32_t id, std::uint32_t b);
  void findThroughFourthLanguage(std::uint32_t id, std::uint32_t b);
  void keepBestSupported(std::uint32_t id, std::uint8_t pivot, size_t most);
  std::vector<const std::string *> wordsOfWordIn(std::uint32_t e, std::uint8_t language) const;
  static size_t sharedWords(const std::vector<const std::string *> &a,
                            const std::vector<const std::string *> &b);
  // Keeps a link's target as a translation of the entry, once.
  void choose(std::uint32_t id, const Link &link, std::int8_t through);

  bool translatesBack(std::uint32_t c, std::uint8_t language, const std::string &word,
                      std::uint8_t nearTop) const;
  bool translatesInto(std::uint32_t c, std::uint8_t language, const std::string &word,
                      std::uint8_t maxRank = GuessedRank - 1) const;
  bool sameSense(std::uint32_t x, std::uint32_t y, bool confirmed) const;
  bool onlySense(std::uint32_t e, const std::vector<std::uint32_t> &words) const;
  void addSiblings(std::uint32_t e, bool forSerbian, std::vector<std::uint32_t> &list) const;
  void addObjectVariants(std::uint32_t e, std::vector<std::uint32_t> &list) const;

  const LexEntry &entry(std::uint32_t id) const { return lexicon_.entry(id); }
  // The i-th link of an entry's range in rank order.
  const Link &rankedLink(std::uint32_t i) const { return links_[byEntry_.order[i]]; }

  const Lexicon &lexicon_;
  const std::vector<Link> &links_;
  const int maxPerList_;
  // The links are finished, sorted by entry; within an entry's range of
  // start, order gives them by rank.
  LinksByEntry byEntry_;

  std::vector<Link> pivots_;
  std::vector<std::uint32_t> siblings_; // of the entry being worked on
  std::vector<std::uint32_t> through_;  // the entries its pivots set out from
  std::vector<std::uint32_t> chosen_;   // its translations into the target so far
  std::vector<std::uint32_t> via_;
};

} // namespace lumio::server
