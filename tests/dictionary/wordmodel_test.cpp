/*
 * Checks how the word model takes over a parsed reply and finds an entry's translation document
 * among its lines. takeReply replaces the entries, neighbours and texts, but empties the
 * translation lists only if the reply has no entries; translationText looks up a line by the id
 * before its "=".
 */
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

} // namespace
