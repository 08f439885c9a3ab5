#include "inivalue.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lumio {

namespace {

bool isHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QByteArray iniEscapedValue(const QString &value) {
  // A string that begins with "@" would read as a typed value ("@Variant(").
  const QString text = value.startsWith(u'@') ? u'@' + value : value;
  QByteArray result;
  result.reserve(text.size() * 3 / 2 + 2);
  bool needsQuotes = false;
  bool escapeNextIfDigit = false; // after "\x1f", a digit would be read as part of it
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u';' || c == u',' || c == u'=')
      needsQuotes = true;
    // The flag stays set here, because a digit after this escape would be taken into it as well:
    // U+0001 followed by "a1" becomes \x1\x61\x31.
    if (escapeNextIfDigit && isHexDigit(c)) {
      result += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    escapeNextIfDigit = false;
    switch (c) {
    case u'\0':
      result += "\\0";
      escapeNextIfDigit = true;
      break;
    case u'\a': result += "\\a"; break;
    case u'\b': result += "\\b"; break;
    case u'\f': result += "\\f"; break;
    case u'\n': result += "\\n"; break;
    case u'\r': result += "\\r"; break;
    case u'\t': result += "\\t"; break;
    case u'\v': result += "\\v"; break;
    case u'"':
    case u'\\':
      result += '\\';
      result += char(c);
      break;
    default:
      if (c <= 0x1f) {
        result += "\\x" + QByteArray::number(c, 16);
        escapeNextIfDigit = true;
      } else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        // Both halves of a surrogate pair are converted together; neither is a valid character
        // alone.
        result += QStringView(text).mid(i, 2).toUtf8();
        ++i;
      } else {
        result += QStringView(text).mid(i, 1).toUtf8();
      }
    }
  }
  // A space at either end is never escaped above, so testing the escaped bytes is the same as
  // testing the text.
  if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
    result.prepend('"');
    result += '"';
  }
  return result;
}

IniReplace replaceIniValue(const QString &filePath, QLatin1String section, QLatin1String key,
                           const QString &value) {
  QFile file(filePath);
  if (!file.exists())
    return IniReplace::Missing;
  if (!file.open(QIODevice::ReadOnly))
    return IniReplace::Failed;
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return IniReplace::Failed;
  file.close();

  const QByteArray header = '[' + QByteArray(section.data(), section.size()) + ']';
  const QByteArray prefix = QByteArray(key.data(), key.size()) + '=';
  bool inSection = false;
  qsizetype valueStart = -1;
  qsizetype valueEnd = -1;
  for (qsizetype lineStart = 0; lineStart < text.size() && valueStart < 0;) {
    qsizetype lineEnd = text.indexOf('\n', lineStart);
    if (lineEnd < 0)
      lineEnd = text.size();
    QByteArrayView line = QByteArrayView(text).sliced(lineStart, lineEnd - lineStart);
    if (line.endsWith('\r'))
      line.chop(1);
    if (line.startsWith('[')) {
      inSection = line == header;
    } else if (inSection && line.startsWith(prefix)) {
      valueStart = lineStart + prefix.size();
      valueEnd = lineStart + line.size();
    }
    lineStart = lineEnd + 1;
  }
  if (valueStart < 0)
    return IniReplace::Missing;

  // A failed write makes the commit fail, and the file stays as it was.
  const QDateTime before = QFileInfo(filePath).lastModified();
  QSaveFile saved(filePath);
  if (!saved.open(QIODevice::WriteOnly))
    return IniReplace::Failed;
  saved.write(text.constData(), valueStart);
  saved.write(iniEscapedValue(value));
  saved.write(text.constData() + valueEnd, text.size() - valueEnd);
  if (!saved.commit())
    return IniReplace::Failed;
  // QSettings tells a changed file by its size and its time to the
  // millisecond, and keeps what it read of a file it took for unchanged:
  // a value of the same length written within the same millisecond would go
  // unseen, and its next save would write the old value back (word102 over
  // word199). So every replacement leaves a later time than the one before.
  if (QFileInfo(filePath).lastModified() <= before) {
    QFile written(filePath);
    if (written.open(QIODevice::ReadOnly))
      written.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
  }
  return IniReplace::Replaced;
}

} // namespace lumio
