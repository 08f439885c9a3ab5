#pragma once

#include "languages.h"
#include "word.h"
#include "wordreply.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace lumio {

// The word on show: its entries, the translations of the selected entry,
// and what the last reply read and the last selection left behind.
struct WordModel {
  // The entries of the current word, in display order.
  QList<WordEntry> entries;
  // The selected entry's translations into translationLanguages[0..2].
  std::array<WordList, 3> translations;
  // The three languages other than the active one, ascending.
  std::array<int, 3> translationLanguages = lumio::translationLanguages(English);
  // The entries' translation documents, one "id=document" line per entry.
  QStringList translationTexts;

  // From the last reply read: the neighbouring headwords and the headwords
  // that begin with the word looked up.
  QString previousWord;
  QString nextWord;
  QStringList startingWords;

  // The selected entry, as its translations were loaded: its word, its id
  // (-1 when loading failed) and the number of the domain label in its
  // notes (-1 for none).
  QString translatedWord;
  qint32 translatedId = -1;
  int glyphId = -1;

  void clearTranslations();
  // Empties the entries and the translation lists.
  void clearWord();
  // The translation document of an entry id: the text after "=" of the
  // first line named by the id, or empty.
  QString translationText(qint32 id) const;
  // Takes over a reply read with "result" "ok"; a reply without entries
  // also empties the translation lists.
  void takeReply(const WordReply &reply);
  // Orders the entries for the spelling typed, as replies are kept by key,
  // the same for every capitalisation and accent:
  // - where no entry is spelled as typed in any capitals, but some of the
  //   key's entries are spelled otherwise and the reply holds other words
  //   too (the lemmas the typed word is a form of), those words lead: a is
  //   avoir's, not à's;
  // - the entries spelled exactly as typed come before those of the same
  //   word in other capitals (schaffen: the verb before das Schaffen; us
  //   before US), on the places those entries held; the entries of other
  //   words (a lemma's, are: be) keep theirs.
  // Each group keeps the reply's order.
  void putTypedSpellingFirst(int language, const QString &typed);
};

} // namespace lumio
