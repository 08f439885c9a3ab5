#include "dictionary/wordmodel.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(WordModel, TranslationTextFirstLineWins) {
  WordModel model;
  model.TranslationTexts = {"12={\"a\":1}", "1={\"b\":2}", "12={\"c\":3}", "120={\"d\":4}"};
  EXPECT_EQ(model.TranslationText(12), "{\"a\":1}");
  EXPECT_EQ(model.TranslationText(1), "{\"b\":2}");
  EXPECT_EQ(model.TranslationText(120), "{\"d\":4}");
  EXPECT_TRUE(model.TranslationText(2).isEmpty());
}

TEST(WordModel, TakeReply) {
  WordModel model;
  TWord old;
  old.w = "old";
  model.Translations = {TWordArray{old}, TWordArray{old}, TWordArray{}};
  WordReply reply;
  reply.valid = true;
  reply.result = "ok";
  reply.previous = "A";
  reply.next = "C";
  reply.starts = {"b", "ba"};
  reply.entries.resize(1);
  reply.entries[0].e.w = "b";
  reply.translationTexts = {"0={}"};
  model.TakeReply(reply);
  EXPECT_EQ(model.WordImages.size(), 1);
  EXPECT_EQ(model.fPrevWord, "A");
  EXPECT_EQ(model.fNextWord, "C");
  EXPECT_EQ(model.wordExpr, reply.starts);
  EXPECT_EQ(model.TranslationTexts, reply.translationTexts);
  // A reply with entries leaves the lists to the next selection.
  EXPECT_EQ(model.Translations[0].size(), 1);

  reply.entries.clear();
  model.TakeReply(reply);
  EXPECT_TRUE(model.WordImages.isEmpty());
  for (const TWordArray &list : model.Translations)
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
