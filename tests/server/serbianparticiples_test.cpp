// Serbian present participles as the English -ing forms of their verbs.
#include "import/serbianparticiples.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lumio::server {
namespace {

// Two lookups must succeed: a candidate verb needs an English word, and an -ing form of that word
// must be in the English set. For žaleći, žaliti gives regret, regreting is not in the set, and
// regretting is taken. čitajući reaches read but is dropped, since reading is missing.
TEST(SerbianParticiplesTest, AParticipleTranslatesAsItsVerbsIngForm) {
  const std::map<std::string, std::string> verbs{{"govoriti", "speak"},   {"upoređivati", "compare"},
                                                 {"nedostajati", "lack"}, {"žaliti", "regret"},
                                                 {"upoređovati", ""},     {"čitati", "read"}};
  const std::set<std::string> english{"speaking", "comparing", "lacking", "regretting"};
  std::string found;
  for (const ParticipleWords &w : serbianParticiples(
           {"govoreći", "upoređujući", "nedostajući", "žaleći",
            "čitajući", // reading is no headword here
            "kući"},    // house, of no verb
           [&](const std::string &verb) {
             const auto it = verbs.find(verb);
             // An unknown verb and one held with an empty translation look the same to the caller,
             // so upoređovati does not keep upoređujući from reaching upoređivati and compare.
             return it == verbs.end() ? std::string() : it->second;
           },
           [&](const std::string &word) { return english.count(word) > 0; }))
    found += w.english + " ";
  EXPECT_EQ(found, "speaking comparing lacking regretting ");
}

TEST(SerbianParticiplesTest, TheVerbsAndIngFormsTheLikeliestFirst) {
  // The ending -ujući fits three kinds of verb, with -ovati tried first.
  EXPECT_EQ(verbsOfParticiple("kombinujući"),
            (std::vector<std::string>{"kombinovati", "kombinivati", "kombinujati"}));
  EXPECT_EQ(verbsOfParticiple("živeći"), (std::vector<std::string>{"živiti", "živeti"}));
  EXPECT_TRUE(verbsOfParticiple("datoteka").empty());
  // A final e is dropped first and kept second; after see, only the kept form is offered.
  EXPECT_EQ(englishIngFormsOf("compare"), (std::vector<std::string>{"comparing", "compareing"}));
  EXPECT_EQ(englishIngFormsOf("regret"), (std::vector<std::string>{"regreting", "regretting"}));
  EXPECT_EQ(englishIngFormsOf("see"), std::vector<std::string>{"seeing"});
}

} // namespace
} // namespace lumio::server
