#pragma once

#include "dictionary/wordmodel.h"
#include "service/wordsource.h"

#include <functional>

namespace lumio::test {

// A word source whose model the test writes by hand; what it is asked to do
// goes to the test's hooks, and a lookup hook says what it did. A reply that
// arrives is shown as a lookup of its word.
class HandMadeWords final : public WordSource {
public:
  // Keeps a reference, so the model must outlive this object.
  explicit HandMadeWords(WordModel &model) : model_(model) {}

  const WordModel &model() const override { return model_; }
  LookupOutcome lookUp(int language, const QString &word) override {
    return onLookUp ? onLookUp(language, word) : LookupOutcome{};
  }
  LookupOutcome showArrivedReply(const QString &word, const ArrivedReply &arrived) override {
    return lookUp(arrived.language, word);
  }
  void loadTranslations(int entry) override {
    if (onLoadTranslations)
      onLoadTranslations(entry);
  }
  void clearWord() override {
    if (onClearWord)
      onClearWord();
  }
  void clearSuggestions() override { model_.startingWords.clear(); }
  void setLanguage(int language) override { model_.translationLanguages = translationLanguages(language); }
  // Nothing is fetched or stored: refreshing and the cache are the counts.
  void refreshWord(int, const QString &) override { ++refreshes; }
  void clearCache() override { ++cacheClears; }
  int refreshes = 0;
  int cacheClears = 0;

  std::function<LookupOutcome(int language, const QString &word)> onLookUp;
  std::function<void(int entry)> onLoadTranslations;
  std::function<void()> onClearWord;

private:
  WordModel &model_;
};

// A fetch's end for words of a language, with the reply stored.
inline ArrivedReply Arrived(int language, const QStringList &words) {
  ArrivedReply arrived;
  arrived.language = language;
  arrived.words = words;
  return arrived;
}

inline WordEntry Entry(const QString &word, QChar type = u'n', const QString &explanation = {},
                       const QString &notes = {}, const QByteArray &glyphs = {}, int pictureId = 0) {
  WordEntry entry;
  entry.word.text = word;
  entry.word.type = type;
  entry.word.detail = explanation;
  entry.word.notes = notes;
  entry.word.glyphs = glyphs;
  // Every entry built here has id 1; set another afterwards where ids must differ.
  entry.word.id = 1;
  entry.pictureId = pictureId;
  return entry;
}

inline Word Translation(const QString &word, const QString &flags = QStringLiteral("YN"), QChar type = u'n',
                        const QString &notes = {}, const QByteArray &glyphs = {}, int id = 7) {
  Word tr;
  tr.text = word;
  tr.type = type;
  tr.detail = flags;
  tr.notes = notes;
  tr.glyphs = glyphs;
  tr.id = id;
  return tr;
}

} // namespace lumio::test
