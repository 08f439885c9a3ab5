#include "wordid.h"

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

} // namespace

std::optional<qint64> WordId(const QString &word) {
  if (word.isEmpty() || word[0] == u'x' || word[0] == u'X')
    return std::nullopt;
  qsizetype i = 0;
  while (i < word.size() && word[i] == u' ')
    ++i;
  bool negative = false;
  if (i < word.size() && (word[i] == u'-' || word[i] == u'+'))
    negative = word[i++] == u'-';
  int base = 10;
  if (i < word.size() && word[i] == u'$') {
    base = 16;
    i += 1;
  } else if (i + 1 < word.size() && word[i] == u'0' && (word[i + 1] == u'x' || word[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == word.size())
    return std::nullopt;

  // Decimal digits must stay within the signed range (the magnitude of the
  // smallest value is one more than the largest); hexadecimal ones within
  // 64 bits.
  const quint64 limit = base == 16 ? std::numeric_limits<quint64>::max()
                                   : quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
  quint64 value = 0;
  for (; i < word.size(); ++i) {
    const int d = digitValue(word[i], base);
    if (d < 0 || value > (limit - quint64(d)) / quint64(base))
      return std::nullopt;
    value = value * quint64(base) + quint64(d);
  }
  // Two's complement: negation and the hexadecimal bit pattern wrap.
  return static_cast<qint64>(negative ? 0 - value : value);
}

} // namespace lumio
