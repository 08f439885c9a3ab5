#include "wordmodel.h"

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

void WordModel::putTypedSpellingFirst(const QString &typed) {
  const QString word = typed.trimmed();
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
  for (qsizetype i = 0; i < places.size(); ++i)
    entries[places[i]] = exact[i];
}

} // namespace lumio
