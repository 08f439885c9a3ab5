/*
 * Cuts the text into views of its lines, keeps those with content, and builds the result only once
 * their number is known. The views point into the caller's text, which must outlive them.
 */
#include "explanation.h"

#include <QStringList>

namespace lumio {

namespace {

QStringView trimControls(QStringView line) {
  qsizetype begin = 0;
  qsizetype end = line.size();
  while (begin < end && line[begin].unicode() <= 32)
    ++begin;
  while (end > begin && line[end - 1].unicode() <= 32)
    --end;
  return line.sliced(begin, end - begin);
}

} // namespace

QString formatExplanation(const QString &text) {
  if (text.isEmpty())
    return {};
  QList<QStringView> lines;
  qsizetype start = 0;
  // Runs one step past the end, so that a last line without a line break is cut off as well.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
      continue;
    const QStringView line = trimControls(QStringView(text).sliced(start, i - start));
    if (!line.isEmpty())
      lines.append(line);
    if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
      ++i;
    start = i + 1;
  }
  QString result;
  // Counted after empty lines are dropped: "a\n\nb" is numbered 1 and 2, "a\n" is not numbered.
  const bool numbered = lines.size() > 1;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    if (numbered)
      result += QString::number(n + 1) + QLatin1String(". ");
    result += lines[n];
    result += QLatin1String("\r\n");
  }
  result += QLatin1String("\r\n");
  return result;
}

} // namespace lumio
