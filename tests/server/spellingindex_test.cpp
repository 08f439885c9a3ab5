// Words spelled like a mistyped key.
#include "store/spellingindex.h"

#include <gtest/gtest.h>

namespace lumio::server {
namespace {

TEST(SpellingIndexTest, EditDistanceCountsAddedLeftOutChangedAndSwappedLetters) {
  const struct {
    const char16_t *a;
    const char16_t *b;
    int distance; // 3 stands for "more than two"
  } cases[] = {
      {u"RECEIVE", u"RECEIVE", 0},
      {u"RECIEVE", u"RECEIVE", 1},
      {u"BEATIFUL", u"BEAUTIFUL", 1},
      {u"FREIND", u"FRIEND", 1},
      {u"APARTEMENT", u"APPARTEMENT", 1},
      {u"SCHWETSER", u"SCHWESTER", 1},
      {u"ČOVK", u"ČOVEK", 1},
      {u"ACB", u"ABC", 1},
      {u"KITTEN", u"SITTING", 3},
      {u"CA", u"ABC", 3},
      {u"", u"AB", 2},
      {u"ABCDEFG", u"XYZ", 3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(editDistance(c.a, c.b, 2), c.distance);
    EXPECT_EQ(editDistance(c.b, c.a, 2), c.distance);
  }
}

TEST(SpellingIndexTest, TheNearestWordsComeFirstAndAmongThemTheBestKnown) {
  SpellingIndex index;
  index.add("RECEIVE", 1, 40);
  index.add("RECEIVER", 2, 10);
  index.add("DECEIVE", 3, 5);
  index.add("RELIEVE", 4, 90);
  index.add("HOUSE", 5, 50);
  index.add("MOUSE", 6, 20);
  index.add("HORSE", 7, 30);
  index.add("DOG", 8, 60);
  index.add("FROG", 9, 1);
  index.add("ЧОВЕК", 10, 3);
  index.finish();
  // RELIEVE and RECEIVE are one edit away, RECEIVER and DECEIVE two.
  EXPECT_EQ(index.closest("RECIEVE", 10), (std::vector<std::int64_t>{4, 1, 2, 3}));
  EXPECT_EQ(index.closest("RECIEVE", 2), (std::vector<std::int64_t>{4, 1}));
  EXPECT_EQ(index.closest("HOUES", 10), (std::vector<std::int64_t>{5, 7, 6}));
  EXPECT_EQ(index.closest("ЧОВК", 10), (std::vector<std::int64_t>{10}));
  // Keys of four letters or fewer are allowed one edit: DGO is DOG, not FROG.
  EXPECT_EQ(index.closest("DGO", 10), (std::vector<std::int64_t>{8}));
  EXPECT_TRUE(index.closest("QQQQQXZ", 10).empty());
  EXPECT_TRUE(index.closest("", 10).empty());
}

} // namespace
} // namespace lumio::server
