#include "dictionary/wordmodel.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(WordModel, TranslationTextFirstLineWins) {
  WordModel model;
  // The whole id must match: 1 must not find "12=", nor 12 find "120=". The second line for 12 is
  // never returned.
  model.translationTexts = {"12={\"a\":1}", "1={\"b\":2}", "12={\"c\":3}", "120={\"d\":4}"};
  EXPECT_EQ(model.translationText(12), "{\"a\":1}");
  EXPECT_EQ(model.translationText(1), "{\"b\":2}");
  EXPECT_EQ(model.translationText(120), "{\"d\":4}");
  EXPECT_TRUE(model.translationText(2).isEmpty());
}

TEST(WordModel, takeReply) {
  WordModel model;
  Word old;
  old.text = "old";
  model.translations = {WordList{old}, WordList{old}, WordList{}};
  WordReply reply;
  reply.valid = true;
  reply.result = "ok";
  reply.previous = "A";
  reply.next = "C";
  reply.starts = {"b", "ba"};
  reply.entries.resize(1);
  reply.entries[0].word.text = "b";
  reply.translationTexts = {"0={}"};
  model.takeReply(reply);
  EXPECT_EQ(model.entries.size(), 1);
  EXPECT_EQ(model.previousWord, "A");
  EXPECT_EQ(model.nextWord, "C");
  EXPECT_EQ(model.startingWords, reply.starts);
  EXPECT_EQ(model.translationTexts, reply.translationTexts);
  // A reply with entries leaves the lists to the next selection.
  EXPECT_EQ(model.translations[0].size(), 1);

  reply.entries.clear();
  model.takeReply(reply);
  EXPECT_TRUE(model.entries.isEmpty());
  for (const WordList &list : model.translations)
    EXPECT_TRUE(list.isEmpty());
}

TEST(WordModel, EntriesSpelledAsTypedComeFirstAmongTheirWordsCapitalisations) {
  const struct {
    const char *typed;
    QStringList entries; // word, then after the last blank a tag to tell entries apart
    QStringList shown;
    int language = German;
  } cases[] = {
      {"schaffen",
       {"Schaffen n", "schaffen v1", "schaffen v2"},
       {"schaffen v1", "schaffen v2", "Schaffen n"}},
      {"Schaffen", {"Schaffen n", "schaffen v1"}, {"Schaffen n", "schaffen v1"}},
      // A lemma's entries before the word's own keep their places.
      {"us", {"we o", "US n", "us o", "usu x"}, {"we o", "us o", "US n", "usu x"}},
      {" us ", {"US n", "us o"}, {"us o", "US n"}},
      // No entry spelled as typed, or none in other capitals: as the reply.
      {"weiss", {"weiß a", "Weiß n"}, {"weiß a", "Weiß n"}},
      {"are", {"be v", "are n"}, {"be v", "are n"}},
      // Only other spellings of the key (à for a): the lemmas lead.
      {"a",
       {"... à e", "à p1", "à p2", "avoir v1", "avoir v2"},
       {"avoir v1", "avoir v2", "... à e", "à p1", "à p2"},
       French},
      {"weiss", {"weiß a", "wissen v"}, {"wissen v", "weiß a"}},
      // Only other spellings, and no other word: as the reply (covek: čovek).
      {"covek", {"čovek m1", "čovek m2"}, {"čovek m1", "čovek m2"}, Serbian},
      {"cafe", {"café n"}, {"café n"}, French},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    WordModel model;
    for (const QString &entry : c.entries) {
      WordEntry e;
      e.word.text = entry.section(' ', 0, -2);
      e.word.notes = entry.section(' ', -1);
      model.entries.append(e);
    }
    model.putTypedSpellingFirst(c.language, QString::fromUtf8(c.typed));
    QStringList shown;
    for (const WordEntry &e : model.entries)
      shown.append(e.word.text + ' ' + e.word.notes);
    EXPECT_EQ(shown, c.shown);
  }
}

} // namespace
