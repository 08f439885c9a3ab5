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
  QList<TWordImage> WordImages;
  // The selected entry's translations into TranslationLanguages[0..2].
  std::array<TWordArray, 3> Translations;
  // The three languages other than the active one, ascending.
  std::array<int, 3> TranslationLanguages = lumio::TranslationLanguages(English);
  // The entries' translation documents, one "id=document" line per entry.
  QStringList TranslationTexts;

  // From the last reply read: the neighbouring headwords and the headwords
  // that begin with the word looked up.
  QString fPrevWord;
  QString fNextWord;
  QStringList wordExpr;

  // The selected entry, as its translations were loaded: its word, its id
  // (-1 when loading failed) and the number of the domain label in its
  // notes (-1 for none).
  QString TranslatedWord;
  qint32 TranslatedID = -1;
  int glyphID = -1;

  void ClearTranslations();
  // Empties the entries and the translation lists.
  void ClearWord();
  // The translation document of an entry id: the text after "=" of the
  // first line named by the id, or empty.
  QString TranslationText(qint32 id) const;
  // Takes over a reply read with "result" "ok"; a reply without entries
  // also empties the translation lists.
  void TakeReply(const WordReply &reply);
};

} // namespace lumio
