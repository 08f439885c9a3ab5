#include "numbertext.h"

#include "integertext.h"

namespace lumio {

namespace {

bool isNumberMark(QChar c) {
  switch (c.unicode()) {
  case u' ':
  case u'-':
  case u',':
  case u'.':
  case u'\'':
  case u'?':
  case u'!':
  case u'"': return true;
  default: return false;
  }
}

} // namespace

QString stripNumberMarks(QStringView text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    if (!isNumberMark(c))
      result.append(c);
  }
  return result;
}

std::optional<qint32> numberTextValue(QStringView text) {
  return parseIntegerText<qint32>(text, BareXPrefix::Hexadecimal);
}

std::optional<qint32> lookupNumber(QStringView word) {
  const auto value = numberTextValue(word);
  if (!value || *value > LargestSpeltNumber)
    return std::nullopt;
  return value;
}

std::optional<qint32> translationNumber(QStringView word) {
  qsizetype i = 0;
  while (i < word.size() && word[i] == u' ')
    ++i;
  // The marks take the sign away with the other dashes; a leading one is
  // the sign and is given back.
  const bool negative = i < word.size() && word[i] == u'-';
  const QString digits = stripNumberMarks(word);
  if (digits.isEmpty())
    return std::nullopt;
  return numberTextValue(negative ? QLatin1Char('-') + digits : digits);
}

} // namespace lumio
