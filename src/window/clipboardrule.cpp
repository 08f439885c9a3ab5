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
  while (begin < end && isBlankOrControl(text[begin]))
    ++begin;
  while (end > begin && isBlankOrControl(text[end - 1]))
    --end;
  return text.sliced(begin, end - begin).toString();
}

void ClipboardRule::start(const QMimeData *current) {
  lastClipboardText_ = plainText(current).value_or(QString());
}

std::optional<QString> ClipboardRule::changed(const QMimeData *data) {
  if (!monitorClipboard_)
    return std::nullopt;
  const std::optional<QString> text = plainText(data);
  if (!text)
    return std::nullopt;
  QString c = trimClipboardText(*text);
  if (c.isEmpty() || c.size() > MaxTextLength || c == lastClipboardText_)
    return std::nullopt;
  lastClipboardText_ = c;
  return c;
}

} // namespace lumio
