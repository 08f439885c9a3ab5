#pragma once

#include "dictionary/wordmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace lumio {

// Where the words on show come from: the word lookup in the program, a word
// model made by hand in tests. It owns the model; its signals report what
// happened to it, and whoever shows the model decides what follows.
class WordSource : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

  virtual const WordModel &model() const = 0;
  // Looks a word up in a language (0..3): a number is spelt, a cached reply
  // is read, a missing one is fetched while the word shows no entries.
  virtual void lookUp(int language, const QString &word) = 0;
  // Looks up a word whose reply has just arrived (replyArrived): a reply
  // that failed again is reported rather than fetched once more.
  virtual void lookUpArrived(int language, const QString &word) = 0;
  // Fills the translation lists of an entry that has just been selected.
  virtual void loadTranslations(int entry) = 0;
  // Empties the word: entries, translations, the translated word and the
  // words that begin like it.
  virtual void clearWord() = 0;
  // The language of the words to come: the model's translation languages
  // are the other three.
  virtual void setLanguage(int language) = 0;
  // Forgets only the words that begin like the last word read.
  virtual void clearSuggestions() = 0;

signals:
  // The entries were replaced by a reply that was read.
  void entriesChanged();
  // The word has no entries now: its reply is on its way, or it has no key.
  void entriesCleared();
  // A fetched reply is in the cache; words are the words that waited for it.
  void replyArrived(int language, const QStringList &words);
  // A lookup could not complete, with the text to show.
  void lookupFailed(const QString &text);
};

} // namespace lumio
