/*
 * Decides whether clipboard content becomes a word to look up: it is reduced to plain text,
 * trimmed, measured and compared with the last text taken up. start() sets that last text, and
 * changed() replaces it with each text it returns.
 */
#include "clipboardrule.h"

#include <QMimeData>

namespace lumio {

namespace {

bool isBlankOrControl(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

// Text the rule may read: plain text that no password manager marked
// secret. Copied files are no text, even where Qt offers their addresses as
// text.
std::optional<QString> plainText(const QMimeData *data) {
  if (!data || !data->hasFormat(QStringLiteral("text/plain")) || data->hasUrls() || isSecretClipboard(data))
    return std::nullopt;
  return data->text();
}

} // namespace

bool isSecretClipboard(const QMimeData *data) {
  const QString format = QString::fromLatin1(PasswordManagerHintFormat);
  return data && data->hasFormat(format) && data->data(format) == "secret";
}

QString trimClipboardText(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  // Text made only of blanks moves begin up to end, so the second loop stops at once and the
  // result is empty.
  while (begin < end && isBlankOrControl(text[begin]))
    ++begin;
  while (end > begin && isBlankOrControl(text[end - 1]))
    --end;
  return text.sliced(begin, end - begin).toString();
}

std::optional<QString> lookupTextOf(QStringView text) {
  QString trimmed = trimClipboardText(text);
  // The length is measured after trimming, in UTF-16 units: 79 letters between blanks pass, 80 do
  // not.
  if (trimmed.isEmpty() || trimmed.size() > ClipboardRule::MaxTextLength)
    return std::nullopt;
  return trimmed;
}

std::optional<QString> lookupTextOf(const QMimeData *data) {
  const std::optional<QString> text = plainText(data);
  return text ? lookupTextOf(*text) : std::nullopt;
}

void ClipboardRule::start(const QMimeData *current) {
  lastClipboardText_ = plainText(current).value_or(QString());
}

std::optional<QString> ClipboardRule::changed(const QMimeData *data) {
  // While monitoring is off the last text stays as it was, so something copied meanwhile can still
  // be taken up when copied again later.
  if (!monitorClipboard_)
    return std::nullopt;
  std::optional<QString> text = lookupTextOf(data);
  if (!text || *text == lastClipboardText_)
    return std::nullopt;
  lastClipboardText_ = *text;
  return text;
}

} // namespace lumio
