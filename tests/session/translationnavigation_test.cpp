/*
 * Checks wrap-around moves through three rows of translations, where the counts give the items in
 * each row and a selection is a row with an index. Each case runs both directions from the same
 * start and expects empty rows to be skipped. A default selection stands for none, both as a start
 * and as the answer when no row has items.
 */
#include "session/translationnavigation.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

struct NavigationCase {
  const char *name;
  TranslationCounts counts;
  TranslationSelection from;
  // A higher index first, then the next row with items: from {2, 2} with counts {0, 2, 3} the move
  // passes row 0 and lands on {1, 0}.
  TranslationSelection up;   // nextTranslation
  // The reverse enters a row at its last item: from {0, 0} with counts {2, 0, 4} it lands on {2,
  // 3}.
  TranslationSelection down; // previousTranslation
};

class TranslationNavigationTest : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(TranslationNavigationTest, UpAndDown) {
  const NavigationCase &c = GetParam();
  EXPECT_EQ(nextTranslation(c.counts, c.from), c.up);
  EXPECT_EQ(previousTranslation(c.counts, c.from), c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationNavigationTest,
    ::testing::Values(NavigationCase{"NoneSelectedFirstRowEmpty", {0, 2, 3}, {}, {1, 0}, {2, 2}},
                      NavigationCase{"NoneSelectedLastRowEmpty", {2, 1, 0}, {}, {0, 0}, {1, 0}},
                      NavigationCase{"AllEmptyStaysNone", {0, 0, 0}, {}, {}, {}},
                      NavigationCase{"StaleSelectionAllEmpty", {0, 0, 0}, {1, 0}, {}, {}},
                      NavigationCase{"AlongTheRow", {3, 0, 0}, {0, 1}, {0, 2}, {0, 0}},
                      NavigationCase{"LastOfRow2WrapsOverEmptyRow0", {0, 2, 3}, {2, 2}, {1, 0}, {2, 1}},
                      NavigationCase{"FirstOfRow0BackToRow2", {2, 0, 4}, {0, 0}, {0, 1}, {2, 3}},
                      NavigationCase{"FirstOfRow1SkipsEmptyRow0", {0, 2, 1}, {1, 0}, {1, 1}, {2, 0}},
                      NavigationCase{"SingleRowWrapsToItself", {0, 3, 0}, {1, 2}, {1, 0}, {1, 1}},
                      NavigationCase{"SingleItemStays", {0, 0, 1}, {2, 0}, {2, 0}, {2, 0}}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(EntryNavigation, LeftAndRightWrap) {
  EXPECT_EQ(previousEntry(3, -1), 2) << "none selected: the last";
  EXPECT_EQ(previousEntry(3, 0), 2);
  EXPECT_EQ(previousEntry(3, 2), 1);
  EXPECT_EQ(nextEntry(3, 2), 0);
  EXPECT_EQ(nextEntry(3, -1), 0);
  EXPECT_EQ(nextEntry(3, 0), 1);
  EXPECT_EQ(previousEntry(1, 0), 0) << "fewer than two entries: nothing happens";
  EXPECT_EQ(nextEntry(1, 0), 0);
  // With no entries the given index comes back.
  EXPECT_EQ(nextEntry(0, -1), -1);
}

} // namespace
} // namespace lumio
