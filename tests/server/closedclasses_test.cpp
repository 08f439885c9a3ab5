// The closed-class table linked in every direction, ahead of the sources.
#include "import/closedclasses.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace lumio::server {
namespace {

LexEntry makeEntry(std::uint8_t language, const std::string &word, char type) {
  LexEntry e;
  e.language = language;
  e.word = word;
  e.type = type;
  e.source = 1;
  return e;
}

// "word (type)" of the targets of an entry, best ranked first.
std::vector<std::string> targetsOf(const Lexicon &lexicon, std::uint32_t from) {
  std::vector<Link> links;
  for (const Link &l : lexicon.links())
    if (l.from == from)
      links.push_back(l);
  std::stable_sort(links.begin(), links.end(), [](const Link &a, const Link &b) { return a.rank < b.rank; });
  std::vector<std::string> targets;
  for (const Link &l : links)
    targets.push_back(lexicon.entry(l.to).word + " (" + lexicon.entry(l.to).type + ")");
  return targets;
}

TEST(ClosedClassesTest, EachRowIsLinkedInEveryDirectionAheadOfTheSourcesSenses) {
  Lexicon lexicon;
  // biti's source lists beat before be; "you" is a pronoun already, "ich"
  // only a noun (das Ich); French has no "je" yet.
  const auto biti = lexicon.addEntry(makeEntry(Serbian, "biti", 'v'));
  const auto beat = lexicon.addEntry(makeEntry(English, "beat", 'v'));
  const auto be = lexicon.addEntry(makeEntry(English, "be", 'v'));
  const auto you = lexicon.addEntry(makeEntry(English, "you", 'o'));
  const auto ego = lexicon.addEntry(makeEntry(German, "Ich", 'n'));
  lexicon.addLink(biti, beat, 1, 0);
  const ClosedClassWord table[] = {
      {'v', {"biti", "be", "", ""}},
      {'o', {"ti", "you", "Ich", ""}}, // a noun of the word is no pronoun
      {'c', {"", "the", "", "le"}},    // no Serbian article
  };
  EXPECT_EQ(linkClosedClasses(lexicon, table, 9), 2u + 6u + 2u);
  lexicon.finish();

  const struct {
    std::uint32_t from;
    std::vector<std::string> targets;
  } cases[] = {
      {biti, {"be (v)", "beat (v)"}},
      {be, {"biti (v)"}},
      {you, {"ti (o)", "Ich (o)"}},
      {ego, {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(targetsOf(lexicon, c.from), c.targets) << lexicon.entry(c.from).word;
  // The words without an entry of the type got one each: ti, Ich (o), the, le.
  EXPECT_EQ(lexicon.entries().size(), 5u + 4u);
}

TEST(ClosedClassesTest, ANumeralLinksTheSenseOfItsWordThatIsTheNumber) {
  Lexicon lexicon;
  // cent is a cent before it is a hundred, and only its link to hundred
  // tells; sto is only the table, so the number gets an entry of its own;
  // German has no hundert yet.
  const auto aCent = lexicon.addEntry(makeEntry(French, "cent", 'm'));
  const auto aHundred = lexicon.addEntry(makeEntry(French, "cent", 'm'));
  const auto hundred = lexicon.addEntry(makeEntry(English, "hundred", 'n'));
  const auto table = lexicon.addEntry(makeEntry(English, "table", 'n'));
  const auto stoTable = lexicon.addEntry(makeEntry(Serbian, "sto", 'm'));
  lexicon.addLink(aHundred, hundred, 1, 0);
  lexicon.addLink(stoTable, table, 1, 0);
  const ClosedClassWord row[] = {{'#', {"sto", "hundred", "hundert", "cent"}}};
  linkClosedClasses(lexicon, row, 9);
  lexicon.finish();

  auto targets = targetsOf(lexicon, hundred);
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets, (std::vector<std::string>{"cent (m)", "hundert (*)", "sto (*)"}));
  EXPECT_EQ(targetsOf(lexicon, aHundred).size(), 3u);
  EXPECT_EQ(targetsOf(lexicon, aCent), std::vector<std::string>{});
  EXPECT_EQ(targetsOf(lexicon, stoTable), std::vector<std::string>{"table (n)"});
}

TEST(ClosedClassesTest, TheTableHasAWordOfTheTypeInEveryLanguageButSerbianDefiniteArticles) {
  for (const ClosedClassWord &row : closedClassWords())
    for (std::uint8_t language = 0; language < 4; ++language)
      EXPECT_EQ(row.words[language].empty(),
                language == Serbian && row.type == 'c' && row.words[English] == "the")
          << row.words[English];
}

} // namespace
} // namespace lumio::server
