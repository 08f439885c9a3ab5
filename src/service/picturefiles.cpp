/*
 * A picture id and an extension become a cache path and a web address here, and the cached file is
 * decoded by its suffix. The extension is checked before it joins a path, so no separator or
 * second dot can enter through it.
 */
#include "picturefiles.h"

#include <QFileInfo>
#include <QImageReader>

namespace lumio {

namespace {

constexpr qsizetype MaxExtensionLetters = 5;

bool isAsciiLetterOrDigit(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The Qt image format that decodes files with this suffix; empty for none.
QByteArray formatOfSuffix(const QString &suffix) {
  const QString s = suffix.toLower();
  if (s == u"jpg" || s == u"jpeg")
    return "jpeg";
  if (s == u"gif" || s == u"png" || s == u"bmp" || s == u"ico")
    return s.toLatin1();
  // An extension such as ".webp" is well formed for isPictureExtension but has no format here, so
  // loadPictureFile gives a null image for it.
  return {};
}

} // namespace

bool isPictureExtension(QStringView ext) {
  // ".jpg" has size 4 and goes on to the letter check; "." (1) and ".abcdef" (7) fail by size.
  if (ext.size() < 2 || ext.size() > 1 + MaxExtensionLetters || ext[0] != u'.')
    return false;
  for (const QChar c : ext.mid(1))
    if (!isAsciiLetterOrDigit(c))
      return false;
  return true;
}

QString pictureFile(const QString &dataRoot, qint32 id, const QString &ext) {
  if (id < 1 || !isPictureExtension(ext))
    return {};
  // dataRoot is joined after the substitution, so a "%1" inside it stays as it is.
  return dataRoot + QStringLiteral("pict/%1%2").arg(QString::number(id), ext);
}

QString pictureUrl(const QString &siteUrl, qint32 id) {
  return siteUrl + QStringLiteral("/images/picture/?id=%1").arg(id);
}

QImage loadPictureFile(const QString &fileName) {
  const QByteArray format = formatOfSuffix(QFileInfo(fileName).suffix());
  if (format.isEmpty() || !QFileInfo::exists(fileName))
    return {};
  QImageReader reader(fileName, format);
  reader.setAutoDetectImageFormat(false); // the extension decides, as it named the file
  return reader.read();
}

} // namespace lumio
