#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

namespace lumio {

// An entry's picture extension comes from the reply; it becomes part of a
// file name only when it is a dot followed by 1 to 5 ASCII letters or digits.
bool isPictureExtension(QStringView ext);

// The picture's cache file: dataRoot + "pict/" + id in decimal + ext, for
// example ".../pict/1207.jpg". Empty when id is below 1 or ext is not a
// picture extension: such an entry has no picture.
QString pictureFile(const QString &dataRoot, qint32 id, const QString &ext);

// The picture's address on the service's web site (siteUrl without a
// trailing "/"): siteUrl + "/images/picture/?id=" + id in decimal.
QString pictureUrl(const QString &siteUrl, qint32 id);

// Decodes a picture file by its extension: JPEG (.jpg, .jpeg), GIF, PNG, BMP
// and ICO, letter case aside. A missing file, another extension or bytes that
// do not decode as that format give a null image.
QImage loadPictureFile(const QString &fileName);

} // namespace lumio
