#pragma once

#include "dictionary/wordmodel.h"
#include "service/wordsource.h"

#include <functional>

namespace lumio::test {

// A word source whose model the test writes by hand; what it is asked to do
// goes to the test's hooks.
class HandMadeWords final : public WordSource {
public:
  explicit HandMadeWords(WordModel &model) : model_(model) {}

  const WordModel &model() const override { return model_; }
  void lookUp(int language, const QString &word) override {
    if (onLookUp)
      onLookUp(language, word);
  }
  void lookUpArrived(int language, const QString &word) override { lookUp(language, word); }
  void loadTranslations(int entry) override {
    if (onLoadTranslations)
      onLoadTranslations(entry);
  }
  void clearWord() override {
    if (onClearWord)
      onClearWord();
  }
  void clearSuggestions() override { model_.wordExpr.clear(); }
  void setLanguage(int language) override { model_.TranslationLanguages = TranslationLanguages(language); }

  std::function<void(int language, const QString &word)> onLookUp;
  std::function<void(int entry)> onLoadTranslations;
  std::function<void()> onClearWord;

private:
  WordModel &model_;
};

inline TWordImage Entry(const QString &word, QChar type = u'n', const QString &explanation = {},
                        const QString &notes = {}, const QByteArray &glyphs = {}, int pictureId = 0) {
  TWordImage entry;
  entry.e.w = word;
  entry.e.t = type;
  entry.e.e = explanation;
  entry.e.n = notes;
  entry.e.d = glyphs;
  entry.e.i = 1;
  entry.id = pictureId;
  return entry;
}

inline TWord Translation(const QString &word, const QString &flags = QStringLiteral("YN"), QChar type = u'n',
                         const QString &notes = {}, const QByteArray &glyphs = {}, int id = 7) {
  TWord tr;
  tr.w = word;
  tr.t = type;
  tr.e = flags;
  tr.n = notes;
  tr.d = glyphs;
  tr.i = id;
  return tr;
}

} // namespace lumio::test
