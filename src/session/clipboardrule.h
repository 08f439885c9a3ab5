#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QMimeData;

namespace lumio {

// The format a password manager adds to what it copies, with the value
// "secret" for a password.
inline constexpr char PasswordManagerHintFormat[] = "x-kde-passwordManagerHint";

// True when the content is marked secret by a password manager: such text
// is never looked up, shown, sent or kept.
bool isSecretClipboard(const QMimeData *data);

// The text with blanks and control characters removed at both ends.
QString trimClipboardText(QStringView text);

// What of a copied or selected text is looked up: the text trimmed, when
// that leaves 1 to 79 characters. The MIME form also refuses what is no
// plain text or is marked secret.
std::optional<QString> lookupTextOf(QStringView text);
std::optional<QString> lookupTextOf(const QMimeData *data);

// Which clipboard changes are looked up: plain text only (no pictures, no
// files), not marked secret,
// non-empty and shorter than 80 characters once trimmed, different from the
// last text taken up, and only while MonitorClipboard is on.
class ClipboardRule {
public:
  static constexpr qsizetype MaxTextLength = 79;

  // The start-up: the text on the clipboard now becomes lastClipboardText as
  // it stands, so it is not looked up when the first change notice comes.
  void start(const QMimeData *current);

  // A clipboard change: the trimmed text to look up, which becomes
  // lastClipboardText, or nothing (lastClipboardText then stays).
  std::optional<QString> changed(const QMimeData *data);

  // Off until the settings are read.
  bool monitorClipboard() const { return monitorClipboard_; }
  void setMonitorClipboard(bool on) { monitorClipboard_ = on; }

  const QString &lastClipboardText() const { return lastClipboardText_; }

private:
  bool monitorClipboard_ = false;
  QString lastClipboardText_;
};

} // namespace lumio
