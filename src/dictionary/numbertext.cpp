#include "numbertext.h"

#include <limits>

namespace lumio {

namespace {

int digitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int v = -1;
  if (u >= u'0' && u <= u'9')
    v = u - u'0';
  else if (u >= u'a' && u <= u'f')
    v = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F')
    v = u - u'A' + 10;
  return v < base ? v : -1;
}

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

QString StripNumberMarks(QStringView text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    if (!isNumberMark(c))
      result.append(c);
  }
  return result;
}

std::optional<qint32> NumberTextValue(QStringView text) {
  if (text.isEmpty() || text[0] == u'x' || text[0] == u'X')
    return std::nullopt;
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
    negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size())
    return std::nullopt;

  // Decimal digits stay within the signed range (the smallest value's
  // magnitude is one more than the largest); hexadecimal ones within 32 bits.
  const quint32 limit = base == 16 ? std::numeric_limits<quint32>::max()
                                   : quint32(std::numeric_limits<qint32>::max()) + (negative ? 1u : 0u);
  quint32 value = 0;
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i], base);
    if (d < 0 || value > (limit - quint32(d)) / quint32(base))
      return std::nullopt;
    value = value * quint32(base) + quint32(d);
  }
  return static_cast<qint32>(negative ? 0u - value : value);
}

std::optional<qint32> LookupNumber(QStringView word) {
  const auto value = NumberTextValue(word);
  if (!value || *value > LargestSpeltNumber)
    return std::nullopt;
  return value;
}

std::optional<qint32> TranslationNumber(QStringView word) {
  qsizetype i = 0;
  while (i < word.size() && word[i] == u' ')
    ++i;
  // The marks take the sign away with the other dashes; a leading one is
  // the sign and is given back.
  const bool negative = i < word.size() && word[i] == u'-';
  const QString digits = StripNumberMarks(word);
  if (digits.isEmpty())
    return std::nullopt;
  return NumberTextValue(negative ? QLatin1Char('-') + digits : digits);
}

} // namespace lumio
