// Inflected forms from Hunspell dictionaries' suffix rules (tests/data/hunspell).
#include "import/hunspellforms.h"

#include <gtest/gtest.h>

#include <set>

namespace lumio::server {
namespace {

const std::filesystem::path HunspellDir = LUMIO_TEST_DATA_DIR "/hunspell";

std::set<std::string> formsOf(const std::string &name, const std::set<std::string> &lemmas,
                              bool leaveOutOwnWords = true, const HunspellHeadwords &headwordsOf = {}) {
  const auto forms = readHunspellForms(
      HunspellDir / (name + ".aff"), HunspellDir / (name + ".dic"),
      [&](const std::string &word) { return lemmas.count(word) > 0; }, leaveOutOwnWords, headwordsOf);
  std::set<std::string> pairs;
  for (const WordForm &f : forms)
    pairs.insert(f.form + ":" + f.lemma);
  return pairs;
}

TEST(HunspellFormsTest, SuffixRulesMakeTheFormsOfTheLexiconsWords) {
  const struct {
    const char *dictionary;
    std::set<std::string> lemmas;
    std::set<std::string> forms;
  } cases[] = {
      // Nouns' plurals and cases, determiners' and adjectives' endings under
      // their conditions, verbs' present tense with the stem's end stripped.
      {"de_DE",
       {"Jahr", "ein", "andere", "scheinen", "handeln"},
       {"Jahre:Jahr", "Jahren:Jahr", "eine:ein", "einen:ein", "einem:ein", "anderer:andere", "anderen:andere",
        "anderem:andere", "scheint:scheinen", "scheinst:scheinen", "handelt:handeln"}},
      // A word for compounds only makes none.
      {"de_DE", {"Bahn"}, {}},
      // Numbered flags, rules without a condition.
      {"sr_Latn_RS",
       {"datoteka", "biti"},
       {"datoteke:datoteka", "datoteci:datoteka", "datoteku:datoteka", "bio:biti", "bila:biti", "biće:biti",
        "budi:biti"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(formsOf(c.dictionary, c.lemmas), c.forms) << c.dictionary;
}

TEST(HunspellFormsTest, AFormThatIsAWordOfItsOwnIsThatWord) {
  // biće (a being) is a headword and a word of the dictionary's own, and a
  // rule makes it of biti (it will be) as well.
  const std::set<std::string> lemmas{"biti", "biće"};
  EXPECT_EQ(formsOf("sr_Latn_RS", lemmas).count("biće:biti"), 0u);
  EXPECT_EQ(formsOf("sr_Latn_RS", lemmas, false).count("biće:biti"), 1u);
  EXPECT_EQ(formsOf("sr_Latn_RS", {"biti"}).count("biće:biti"), 1u); // no headword of its own
}

TEST(HunspellFormsTest, APrefixForAnyWordMakesTheFormsOfTheLemmasItMakes) {
  EXPECT_EQ(formsOf("sr_Latn_RS", {"ispravan"}), (std::set<std::string>{"ispravna:ispravan"}));
  EXPECT_EQ(formsOf("sr_Latn_RS", {"neispravan"}), (std::set<std::string>{"neispravna:neispravan"}));
}

TEST(HunspellFormsTest, AMissingDictionaryIsAnError) {
  EXPECT_THROW(formsOf("xx_XX", {"a"}), std::runtime_error);
}

TEST(HunspellFormsTest, ADefiniteAdjectivesFormsAreFoundUnderTheHeadword) {
  // hunspell-sr writes sigurni; the headwords are siguran and nesiguran.
  const std::set<std::string> lemmas{"siguran", "nesiguran"};
  EXPECT_EQ(formsOf("sr_Latn_RS", lemmas, true, serbianIndefiniteAdjectives),
            (std::set<std::string>{"sigurni:siguran", "sigurno:siguran", "sigurna:siguran",
                                   "nesigurni:nesiguran", "nesigurno:nesiguran", "nesigurna:nesiguran"}));
  EXPECT_TRUE(formsOf("sr_Latn_RS", lemmas).empty());
  EXPECT_EQ(serbianIndefiniteAdjectives("dobri"), (std::vector<std::string>{"dobar", "dobr"}));
}

} // namespace
} // namespace lumio::server
