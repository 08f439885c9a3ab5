#pragma once

#include <QStringView>

#include <limits>
#include <optional>
#include <type_traits>

namespace lumio {

// Whether "x" or "X" alone (not only "0x") introduces hexadecimal digits.
enum class BareXPrefix { Hexadecimal, NotAllowed };

// The integer a text holds in the form the program has always accepted for
// numbers and ids: optional leading blanks, an optional "-" or "+", then
// decimal digits, or hexadecimal digits (either case) after "$", "0x", "0X"
// (and "x", "X" when allowed). A text whose first character is "x" or "X"
// is never a number. Decimal values must fit the signed range; hexadecimal
// ones the unsigned range of the same width, read as its bit pattern.
template <typename Int> std::optional<Int> parseIntegerText(QStringView text, BareXPrefix bareX) {
  static_assert(std::is_signed_v<Int>);
  using Unsigned = std::make_unsigned_t<Int>;
  if (text.isEmpty() || text[0] == u'x' || text[0] == u'X')
    return std::nullopt;
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
    negative = text[i++] == u'-';
  unsigned base = 10;
  if (i < text.size() &&
      (text[i] == u'$' || (bareX == BareXPrefix::Hexadecimal && (text[i] == u'x' || text[i] == u'X')))) {
    base = 16;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size())
    return std::nullopt;

  // The magnitude of the smallest signed value is one more than the largest.
  const Unsigned limit = base == 16 ? std::numeric_limits<Unsigned>::max()
                                    : Unsigned(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
  Unsigned value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    unsigned d = 16;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    if (d >= base || value > (limit - d) / base)
      return std::nullopt;
    value = Unsigned(value * base + d);
  }
  // Two's complement: negation and the hexadecimal bit pattern wrap.
  return static_cast<Int>(negative ? Unsigned(0u - value) : value);
}

} // namespace lumio
