/*
 * Checks how a list of words is narrowed by typed text and cut into pages of five. The filter and
 * paging tests work on copies of one shared constant list, so a filter or page move in one test
 * cannot reach another, and they compare the words on the current page. The last test builds its
 * lists from history rows and word-list rows instead.
 */
#include "history/historylist.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

QStringList shown(const HistoryList &list) {
  QStringList words;
  for (const ListedWord &word : list.pageRows())
    words.append(word.word);
  return words;
}

const HistoryList Words{{{German, QStringLiteral("Häuser"), {}},
                         {English, QStringLiteral("house"), {}},
                         {Serbian, QStringLiteral("кућа"), {}},
                         {French, QStringLiteral("hausse"), {}},
                         {English, QStringLiteral("mouse"), {}},
                         {Serbian, QStringLiteral("kućica"), {}},
                         {English, QStringLiteral("housing"), {}}}};

// Each word is matched by its own language's key: umlauts and case fold,
// Serbian in either script.
TEST(HistoryList, NarrowsByEachWordsOwnKey) {
  struct Case {
    const char *typed;
    QStringList words; // the first page
  };
  // The text may match inside a word, and the empty text keeps all seven words, of which five fit
  // the page. "haeus" finds nothing because ä folds to a, not ae, and "%" is plain text, not a
  // wildcard.
  const Case cases[] = {
      {"", {"Häuser", "house", "кућа", "hausse", "mouse"}},
      {"HAUS", {"Häuser", "hausse"}},
      {"haeus", {}},
      {"ous", {"house", "mouse", "housing"}},
      {"kuć", {"кућа", "kućica"}},
      {"ćica", {"kućica"}},
      {"%", {}},
  };
  for (const Case &each : cases) {
    SCOPED_TRACE(each.typed);
    HistoryList list = Words;
    list.setFilter(QString::fromUtf8(each.typed));
    EXPECT_EQ(shown(list), each.words);
  }
}

TEST(HistoryList, ALongerTextNarrowsAndAShorterOneWidens) {
  HistoryList list = Words;
  // list carries its state from text to text while fresh starts over, so going from "hou" back to
  // "ho" has to bring back words already dropped.
  for (const char *typed : {"h", "ho", "hou", "ho", "h", ""}) {
    SCOPED_TRACE(typed);
    HistoryList fresh = Words;
    fresh.setFilter(QString::fromUtf8(typed));
    list.setFilter(QString::fromUtf8(typed));
    EXPECT_EQ(list.count(), fresh.count()) << "the same as the text typed at once";
    EXPECT_EQ(shown(list), shown(fresh));
  }
  // Cyrillic leaves no English key: no English word, then Latin again all.
  list.setFilter(QStringLiteral("к"));
  EXPECT_EQ(shown(list), (QStringList{"кућа", "kućica"}));
  list.setFilter(QStringLiteral("кo"));
  list.setFilter(QStringLiteral("o"));
  EXPECT_EQ(list.count(), 3);
}

TEST(HistoryList, PagesOfFive) {
  HistoryList list = Words;
  EXPECT_EQ(list.total(), 7);
  EXPECT_EQ(list.pages(), 2);
  list.previousPage();
  EXPECT_EQ(list.page(), 0);
  list.nextPage();
  list.nextPage();
  EXPECT_EQ(list.page(), 1);
  EXPECT_EQ(shown(list), (QStringList{"kućica", "housing"}));
  // Rows count within the page: page 1 holds two of the seven words, so row 2 is already past its
  // end.
  EXPECT_EQ(list.row(2), nullptr);
  EXPECT_EQ(list.row(-1), nullptr);
  EXPECT_EQ(list.row(5), nullptr);
  list.setFilter(QStringLiteral("ous"));
  EXPECT_EQ(list.page(), 0) << "a new filter starts at the first page";
  EXPECT_EQ(list.pages(), 1);
  EXPECT_EQ(HistoryList().pages(), 0);
}

TEST(HistoryList, MadeFromTheHistoryAndTheWordList) {
  const HistoryList history = HistoryList::ofHistory({{German, QStringLiteral("Haus"), 5, 2}});
  EXPECT_EQ(history.pageRows(), (QList<ListedWord>{{German, QStringLiteral("Haus"), QString()}}));
  const HistoryList words =
      HistoryList::ofWordList({{English, QStringLiteral("run"), QStringLiteral("v."), {}, {}, {}, 1}});
  EXPECT_EQ(words.pageRows(), (QList<ListedWord>{{English, QStringLiteral("run"), QStringLiteral("v.")}}));
}

} // namespace
} // namespace lumio
