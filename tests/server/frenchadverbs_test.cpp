// French adverbs in -ment and the English adverbs they take.
#include "import/frenchadverbs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lumio::server {
namespace {

// Follows French adverbs in -ment to English ones in three steps: adjectivesOfAdverb proposes the
// adjectives an adverb may come from, englishAdverbOf forms an English adverb from an adjective,
// and frenchAdverbs joins both through lookups passed in by the caller. The candidates are guesses
// by spelling, so some, such as heureus, are no real words.
TEST(FrenchAdverbsTest, AnAdverbIsMadeOfItsAdjectivesFeminine) {
  const struct {
    const char *adverb;
    std::vector<std::string> adjectives; // the likeliest first
  } cases[] = {
      {"heureusement", {"heureuse", "heureux", "heureus"}},
      {"lentement", {"lente", "lent"}},
      {"rapidement", {"rapide", "rapid"}},
      {"activement", {"active", "actif", "activ"}},
      {"constamment", {"constant"}},
      {"récemment", {"récent"}},
      {"vraiment", {"vrai"}},
      {"posément", {"posé", "pose", "pos"}},
      {"moment", {}}, // too short to be an adverb of manner
  };
  for (const auto &c : cases)
    EXPECT_EQ(adjectivesOfAdverb(c.adverb), c.adjectives) << c.adverb;
}

TEST(FrenchAdverbsTest, TheEnglishAdverbFollowsTheAdjectivesEnding) {
  const std::set<std::string> english{"dynamically", "simply", "happily", "truly", "fully", "quickly"};
  // Stands in for the English word list: quick gives quickly, but slow gives an empty string
  // because slowly is not in the set.
  const auto isEnglish = [&](const std::string &w) { return english.count(w) > 0; };
  const struct {
    const char *adjective;
    const char *adverb;
  } cases[] = {{"dynamic", "dynamically"}, {"simple", "simply"}, {"happy", "happily"}, {"true", "truly"},
               {"full", "fully"},          {"quick", "quickly"}, {"slow", ""}};
  for (const auto &c : cases)
    EXPECT_EQ(englishAdverbOf(c.adjective, isEnglish), c.adverb) << c.adjective;
}

TEST(FrenchAdverbsTest, TheAdverbSpelledLikeTheFrenchOneWins) {
  // Acute comes first and acutely is a known word, yet intensely must win for intensément. Lent
  // has no translation at all.
  const std::map<std::string, std::vector<std::string>> adjectives{
      {"intense", {"acute", "intense"}}, {"heureux", {"happy"}}, {"lent", {}}};
  const std::set<std::string> english{"acutely", "intensely", "happily"};
  const auto found = frenchAdverbs(
      {"intensément", "heureusement", "lentement"},
      [&](const std::string &a) {
        // An unknown adjective yields an empty list.
        const auto it = adjectives.find(a);
        return it == adjectives.end() ? std::vector<std::string>{} : it->second;
      },
      [&](const std::string &w) { return english.count(w) > 0; });
  std::vector<std::string> pairs;
  for (const AdverbWords &w : found)
    pairs.push_back(w.french + ": " + w.english);
  // Results keep the input order, and lentement is left out.
  EXPECT_EQ(pairs, (std::vector<std::string>{"intensément: intensely", "heureusement: happily"}));
}

} // namespace
} // namespace lumio::server
