/*
 * Keeps the word on show in step with replies: takeReply copies a parsed reply in, and
 * putTypedSpellingFirst reorders the entries in place for the spelling typed. That reordering
 * leaves translationTexts in the reply's order, which works because translationText finds a
 * document by id, not by position.
 */
#include "wordmodel.h"

#include "wordkey.h"

#include <algorithm>

namespace lumio {

void WordModel::clearTranslations() {
  for (WordList &list : translations)
    list.clear();
}

void WordModel::clearWord() {
  entries.clear();
  clearTranslations();
}

QString WordModel::translationText(qint32 id) const {
  // The "=" is part of the prefix searched for: without it id 12 would also match the line
  // "123=...".
  const QString name = QString::number(id) + u'=';
  for (const QString &line : translationTexts) {
    if (line.startsWith(name))
      return line.mid(name.size());
  }
  return {};
}

void WordModel::takeReply(const WordReply &reply) {
  translationTexts = reply.translationTexts;
  previousWord = reply.previous;
  nextWord = reply.next;
  entries = reply.entries;
  startingWords = reply.starts;
  if (entries.isEmpty())
    clearTranslations();
}

void WordModel::putTypedSpellingFirst(int language, const QString &typed) {
  const QString word = typed.trimmed();
  const bool spelledAsTyped = std::any_of(entries.cbegin(), entries.cend(), [&](const WordEntry &e) {
    return e.word.text.compare(word, Qt::CaseInsensitive) == 0;
  });
  if (!spelledAsTyped) {
    const QString key = wordKeyFor(language, word);
    const auto ofTheKey = [&](const WordEntry &e) { return wordKeyFor(language, e.word.text) == key; };
    const bool keySpelledOtherwise = std::any_of(entries.cbegin(), entries.cend(), ofTheKey);
    const bool otherWords = !std::all_of(entries.cbegin(), entries.cend(), ofTheKey);
    // The predicate is negated, so entries of other keys move to the front: "a" typed over à,
    // avoir gives avoir, à.
    if (keySpelledOtherwise && otherWords)
      std::stable_partition(entries.begin(), entries.end(), [&](const WordEntry &e) { return !ofTheKey(e); });
    return;
  }
  QList<qsizetype> places;
  QList<WordEntry> exact;
  QList<WordEntry> otherCapitals;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString &text = entries[i].word.text;
    if (text.compare(word, Qt::CaseInsensitive) != 0)
      continue;
    places.append(i);
    (text == word ? exact : otherCapitals).append(entries[i]);
  }
  if (exact.isEmpty() || otherCapitals.isEmpty())
    return;
  exact.append(otherCapitals);
  // Typing us over US, be, us gives places 0 and 2 and the list us, US, so the result is us, be,
  // US.
  for (qsizetype i = 0; i < places.size(); ++i)
    entries[places[i]] = exact[i];
}

} // namespace lumio
