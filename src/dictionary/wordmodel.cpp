#include "wordmodel.h"

namespace lumio {

void WordModel::ClearTranslations() {
  for (TWordArray &list : Translations)
    list.clear();
}

void WordModel::ClearWord() {
  WordImages.clear();
  ClearTranslations();
}

QString WordModel::TranslationText(qint32 id) const {
  const QString name = QString::number(id) + u'=';
  for (const QString &line : TranslationTexts) {
    if (line.startsWith(name))
      return line.mid(name.size());
  }
  return {};
}

void WordModel::TakeReply(const WordReply &reply) {
  TranslationTexts = reply.translationTexts;
  fPrevWord = reply.previous;
  fNextWord = reply.next;
  WordImages = reply.entries;
  wordExpr = reply.starts;
  if (WordImages.isEmpty())
    ClearTranslations();
}

} // namespace lumio
