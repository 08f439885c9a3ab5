#include "quotedprintable.h"

namespace lumio {

namespace {

constexpr qsizetype MaxLineLength = 76;

bool isLiteral(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 33 && u <= 126 && c != '=') || c == ' ' || c == '\t';
}

QByteArray escaped(char c) {
  static const char hex[] = "0123456789ABCDEF";
  const auto u = static_cast<unsigned char>(c);
  const char code[] = {'=', hex[u >> 4], hex[u & 0x0F]};
  return QByteArray(code, 3);
}

// One line without its break: encoded in tokens, then wrapped with soft
// breaks so that every output line keeps to the limit, the "=" included.
void appendLine(QByteArray &out, QByteArrayView line) {
  qsizetype width = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool last = i + 1 == line.size();
    // A blank at the end of a line would be lost by a reader: escape it.
    const QByteArray token =
        isLiteral(c) && !(last && (c == ' ' || c == '\t')) ? QByteArray(1, c) : escaped(c);
    const qsizetype room = last ? MaxLineLength : MaxLineLength - 1;
    if (width + token.size() > room) {
      out += "=\r\n";
      width = 0;
    }
    out += token;
    width += token.size();
  }
}

} // namespace

QByteArray eightBit(const QString &text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character beyond the 16-bit range is one "?", not two.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    bytes += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
  }
  return bytes;
}

QByteArray quotedPrintable(const QByteArray &bytes) {
  QByteArray out;
  out.reserve(bytes.size() + bytes.size() / 8);
  qsizetype start = 0;
  while (true) {
    const qsizetype brk = bytes.indexOf("\r\n", start);
    appendLine(out, QByteArrayView(bytes).sliced(start, (brk < 0 ? bytes.size() : brk) - start));
    if (brk < 0)
      break;
    out += "\r\n";
    start = brk + 2;
  }
  return out;
}

} // namespace lumio
