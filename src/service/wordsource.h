#pragma once

#include "dictionary/wordmodel.h"
#include "dictionary/wordreply.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumio {

// What a lookup did to the word model, for whoever shows it.
struct LookupOutcome {
  enum class Entries {
    Unchanged, // nothing was read: a number was spelt, or the word is empty
    Read,      // a reply was read; its entries replaced the old ones when it was ok
    Cleared,   // the word has no entries now: its reply is on its way, or it has no key
  };
  Entries entries = Entries::Unchanged;
  // The lookup could not complete: the text to show (may be empty).
  std::optional<QString> failure;
};

// A fetch that has ended, with its reply already read.
struct ArrivedReply {
  int language = -1;
  QStringList words; // the words looked up that waited for it
  QString failure;   // why the fetch failed; empty when the reply is stored
  QString text;      // the reply as text
  WordReply reply;   // read from text
};

// Where the words on show come from: the word lookup in the program, a word
// model made by hand in tests. It owns the model; it reports what it did to
// it with values, and whoever shows the model decides what follows.
class WordSource : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

  virtual const WordModel &model() const = 0;
  // Looks a word up in a language (0..3): a number is spelt, a cached reply
  // is read, a missing one is fetched while the word shows no entries.
  virtual LookupOutcome lookUp(int language, const QString &word) = 0;
  // Shows a reply that arrived for a word still wanted. After a failed
  // fetch a reply stored meanwhile is read, or the word is fetched once
  // more while attempts are left.
  virtual LookupOutcome showArrivedReply(const QString &word, const ArrivedReply &arrived) = 0;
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
  // "Refresh word": fetches a typed text again in a language.
  virtual void refreshWord(int language, const QString &typed) = 0;
  // "Clear cash": forgets every stored reply.
  virtual void clearCache() = 0;

signals:
  // A fetch has ended: its reply is in the cache, or it failed.
  void replyArrived(const lumio::ArrivedReply &arrived);
};

} // namespace lumio
