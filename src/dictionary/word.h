#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace lumio {

// One entry's core, or one translation of an entry.
struct Word {
  QString text;  // the word or phrase as shown
  QChar type;    // word type code
  QString notes; // notes, possibly holding a domain label
  qint32 id = 0; // the entry's id in the dictionary (0 for a number entry)
  // Layout slots of the record; always zero and false.
  qint32 left = 0;
  qint32 right = 0;
  qint32 row = 0;
  bool two = false;
  // An entry: its explanation, tidied. A translation: two flags, the first
  // "Y"/"N" for an explanation of its own, the second "N" for no picture,
  // "Y" for the selected entry's picture, "y" for another one.
  QString detail;
  QByteArray glyphs; // glyph codes separated by commas (8-bit text)

  bool operator==(const Word &) const = default;
};

// An entry of a word, with its picture.
struct WordEntry {
  Word word;
  qint32 pictureHeight = 0; // in pixels, 0 without a picture
  qint32 pictureWidth = 0;  // in pixels, 0 without a picture
  qint32 pictureId = 0;     // 0 without a picture
  QString pictureExtension; // with its leading dot

  bool operator==(const WordEntry &) const = default;
};

using WordList = QList<Word>;

} // namespace lumio
