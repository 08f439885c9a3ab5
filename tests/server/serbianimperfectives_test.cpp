// Serbian imperfectives translated as the perfectives they are made of.
#include "import/serbianimperfectives.h"

#include <gtest/gtest.h>

#include <map>

namespace lumio::server {
namespace {

// Whole lists are compared, so order and number of candidates count. The ending gives way to -ati
// or -iti, and a softened consonant is also tried hard: raspodeljivati gives raspodeljiti, then
// raspodeliti with lj back to l, and zapamćivati gives zapamtiti with ć back to t. After -avati,
// -iti comes first.
TEST(SerbianImperfectivesTest, AnImperfectiveIsMadeOfItsPerfective) {
  const struct {
    const char *imperfective;
    std::vector<std::string> perfectives; // the likeliest first
  } cases[] = {
      {"zapisivati", {"zapisati", "zapisiti"}},
      {"raspodeljivati", {"raspodeljati", "raspodeljiti", "raspodeliti", "raspodeleti"}},
      {"zapamćivati", {"zapamćati", "zapamćiti", "zapamtiti", "zapamteti"}},
      {"urušavati", {"urušiti", "urušati", "urušeti"}},
      {"davati", {}}, // too short to be made of another verb
      {"pisati", {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(perfectivesOf(c.imperfective), c.perfectives) << c.imperfective;
}

TEST(SerbianImperfectivesTest, TheFirstPerfectiveWithAnEnglishWordGivesIt) {
  const std::map<std::string, std::string> english{
      {"zapisati", "write down"}, {"raspodeliti", "distribute"}, {"urušiti", "collapse"}};
  // raspodeljivati gets its word from its third candidate, as raspodeljati and raspodeljiti have
  // none. obećavati finds no English at all and is left out of the result.
  const auto found = serbianImperfectives({"zapisivati", "raspodeljivati", "urušavati", "obećavati"},
                                          [&](const std::string &perfective) {
                                            const auto it = english.find(perfective);
                                            // An empty string means no translation, which sends
                                            // the search on to the next candidate.
                                            return it == english.end() ? std::string() : it->second;
                                          });
  std::vector<std::string> pairs;
  for (const VerbWords &w : found)
    pairs.push_back(w.serbian + ": " + w.english);
  EXPECT_EQ(pairs, (std::vector<std::string>{"zapisivati: write down", "raspodeljivati: distribute",
                                             "urušavati: collapse"}));
}

} // namespace
} // namespace lumio::server
