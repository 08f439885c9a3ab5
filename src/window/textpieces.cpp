/*
 * Cuts text into pieces at blanks and a delimiter, with double quotes holding a piece together.
 */
#include "textpieces.h"

namespace lumio {

namespace {

// Tabs and line breaks count as blanks, the null character does not.
bool isBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

// The quoted part starting at text[pos] (a double quote): its text, with pos
// moved past the closing quote.
QString quotedPart(QStringView text, qsizetype &pos) {
  QString part;
  ++pos;
  while (pos < text.size()) {
    const QChar c = text[pos];
    // A doubled quote stands for one: "a""b" gives a"b. Without a closing quote the part runs to
    // the end of the text.
    if (c == u'"') {
      if (pos + 1 < text.size() && text[pos + 1] == u'"') {
        part += u'"';
        pos += 2;
        continue;
      }
      ++pos;
      return part;
    }
    part += c;
    ++pos;
  }
  return part;
}

QStringList split(QStringView text, QChar delimiter, bool keepEmpty) {
  QStringList pieces;
  qsizetype pos = 0;
  const auto skipSeparators = [&] {
    while (pos < text.size() && (isBlank(text[pos]) || text[pos] == delimiter))
      ++pos;
  };
  skipSeparators();
  while (pos < text.size()) {
    QString piece;
    if (text[pos] == u'"') {
      piece = quotedPart(text, pos);
    } else {
      const qsizetype start = pos;
      while (pos < text.size() && !isBlank(text[pos]) && text[pos] != delimiter)
        ++pos;
      piece = text.mid(start, pos - start).toString();
    }
    // Runs of separators are skipped whole, so only a quoted "" can be empty: splitPieces keeps
    // it, splitGlyphCodes drops it. For example, 12,,"" 7 gives the glyph codes 12 and 7.
    if (keepEmpty || !piece.isEmpty())
      pieces.append(piece);
    skipSeparators();
  }
  return pieces;
}

} // namespace

QStringList splitPieces(QStringView text) { return split(text, u' ', true); }

QStringList splitGlyphCodes(QStringView text) { return split(text, u',', false); }

} // namespace lumio
