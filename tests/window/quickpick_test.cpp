// The quick picks F1 to F5: which row they take and the name they jump to.
#include "window/quickpick.h"

#include "dictionary/languages.h"
#include "window/searchresults.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {
// Input and expectation of one pick. Pages and tags count from 0, so page 1 is the second page and
// tag 4 belongs to F5.
struct PickCase {
  const char *name;
  int results; // search results found before (0: none)
  int page;    // the results' current page
  QStringList startingWords;
  int language;
  int tag;
  bool available;
  const char *word; // UTF-8
  const char *key;  // UTF-8, the name jumped to
};

TEST(QuickPick, RowsOfTheListUnderTheContent) {
  const QStringList three{"lime", "limelight", "limestone"};
  const QStringList five{"a", "b", "c", "d", "e"};
  // With five results on a page, F1 on page 1 takes index 1 x 5 + 0 = 5, "term6". Page 2 of 12
  // results has only two rows, so F3 finds none and does not fall back to the suggestion "c". A
  // word whose key comes out empty can still be picked.
  const PickCase cases[] = {
      {"F3 with three suggestions", 0, 0, three, English, 2, true, "limestone", "LIMESTONE"},
      {"F4 with three suggestions", 0, 0, three, English, 3, false, "", ""},
      {"F1 with no suggestions", 0, 0, {}, English, 0, false, "", ""},
      {"F1 on page 2 of the results", 12, 1, five, English, 0, true, "term6", "TERM6"},
      {"F5 on page 1 of 12 results", 12, 0, {}, English, 4, true, "term5", "TERM5"},
      {"F3 on the last page of 12", 12, 2, five, English, 2, false, "", ""},
      {"results take precedence over suggestions", 7, 1, five, English, 2, false, "", ""},
      {"a tag outside the rows", 0, 0, five, English, 5, false, "", ""},
      {"a negative tag", 12, 0, five, English, -1, false, "", ""},
      {"the Serbian key", 0, 0, {"Ljubav"}, Serbian, 0, true, "Ljubav", "ЉУБАВ"},
      {"the German key", 0, 0, {"Straße"}, German, 0, true, "Straße", "STRASSE"},
      {"a reply's word that is a path", 0, 0, {"../../x"}, English, 0, true, "../../x", "X"},
      {"a word without a key", 0, 0, {"—"}, English, 0, true, "—", ""},
  };
  for (const PickCase &c : cases) {
    SCOPED_TRACE(c.name);
    test::SearchResults results;
    // With no results the search list stays empty but is still passed on, which is the case in
    // which the suggestions are used.
    if (c.results > 0)
      results.find(test::SearchResults::terms(c.results), QStringLiteral("term"), c.page);
    const QuickPick pick = quickPickFor(&results.search, c.startingWords, c.language, c.tag);
    EXPECT_EQ(pick.available, c.available);
    EXPECT_EQ(pick.word, QString::fromUtf8(c.word));
    EXPECT_EQ(pick.name, QString::fromUtf8(c.key));
  }
}

// A null search list is allowed and acts like an empty one: tag 1 takes the second suggestion.
TEST(QuickPick, WithoutASearchList) {
  const QuickPick pick = quickPickFor(nullptr, {"lime", "limelight"}, English, 1);
  EXPECT_TRUE(pick.available);
  EXPECT_EQ(pick.word, "limelight");
  EXPECT_EQ(pick.name, "LIMELIGHT");
}

} // namespace
} // namespace lumio
