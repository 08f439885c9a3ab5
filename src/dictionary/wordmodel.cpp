/*
 * Clears the word on show, takes over a new reply and looks up an entry's translation document by
 * id.
 */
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
  // The "=" belongs to the search text: without it, id 12 would also match a line starting "123=".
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

} // namespace lumio
