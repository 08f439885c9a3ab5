#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace lumio {

// One entry's core, or one translation of an entry.
struct TWord {
  QString w;    // the word or phrase as shown
  QChar t;      // word type code
  QString n;    // notes, possibly holding a domain label
  qint32 i = 0; // the entry's id in the dictionary (0 for a number entry)
  // Layout slots of the record; always zero and false.
  qint32 left = 0;
  qint32 right = 0;
  qint32 row = 0;
  bool two = false;
  // An entry: its explanation, tidied. A translation: two flags, the first
  // "Y"/"N" for an explanation of its own, the second "N" for no picture,
  // "Y" for the selected entry's picture, "y" for another one.
  QString e;
  QByteArray d; // glyph codes separated by commas (8-bit text)

  bool operator==(const TWord &) const = default;
};

// An entry of a word, with its picture.
struct TWordImage {
  TWord e;
  qint32 h = 0;  // picture height in pixels, 0 without a picture
  qint32 w = 0;  // picture width in pixels, 0 without a picture
  qint32 id = 0; // picture id, 0 without a picture
  QString ext;   // picture file extension with its leading dot

  bool operator==(const TWordImage &) const = default;
};

using TWordArray = QList<TWord>;

} // namespace lumio
