// Serbian adjectives negated with ne- and the English negations they take.
#include "import/negatedwords.h"

#include <gtest/gtest.h>

#include <set>

namespace lumio::server {
namespace {

// Checks that an English adjective gets its negation by trying prefixes against known words, and
// that Serbian adjectives are paired with it after taking ne-. The set is the whole of known
// English here. It holds invaluable and worthless as well, so valuable has a prefixed form that is
// a word and must still give nothing.
const std::set<std::string> English{"unknown",   "incorrect", "insecure",   "impossible", "illegal",
                                    "irregular", "nonmetal",  "invaluable", "worthless"};

bool isEnglish(const std::string &word) { return English.count(word) > 0; }

TEST(NegatedWordsTest, TheNegationIsTheFirstPrefixThatMakesAWord) {
  const struct {
    const char *english;
    const char *negation;
  } cases[] = {
      {"known", "unknown"},
      {"correct", "incorrect"},
      {"secure", "insecure"},
      {"possible", "impossible"},
      {"legal", "illegal"},
      {"regular", "irregular"},
      {"metal", "nonmetal"},
      {"valuable", ""}, // invaluable is no negation
      {"red", ""},
      {"well known", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(englishNegationOf(c.english, isEnglish), c.negation) << c.english;
}

TEST(NegatedWordsTest, NegatesAdjectivesHunspellKnowsWithTheirNegation) {
  // A pair needs both negations to be known: insecure is in the English set, so siguran fails only
  // for want of nesiguran. nenejasan is listed so that the Serbian side alone would not stop
  // nejasan.
  const std::set<std::string> serbian{"nepoznat", "neispravan", "nejasan", "nenejasan"};
  const auto negated = negatedAdjectives(
      {{"poznat", "known"},
       {"ispravan", "correct"},
       {"crven", "red"},        // no negation in English
       {"siguran", "secure"},   // no nesiguran in the Serbian words
       {"nejasan", "unclear"}}, // negated already
      [&](const std::string &w) { return serbian.count(w) > 0; }, isEnglish);
  std::vector<std::string> pairs;
  for (const AdjectiveWords &w : negated)
    pairs.push_back(w.serbian + ": " + w.english);
  EXPECT_EQ(pairs, (std::vector<std::string>{"nepoznat: unknown", "neispravan: incorrect"}));
}

} // namespace
} // namespace lumio::server
