/*
 * Turns Serbian Cyrillic text into Latin letters and builds the byte strings by which keys are
 * ordered. Both functions go through the text one UTF-16 unit at a time: serbianLatin looks each
 * up in a letter table, while sortKeyFor uses its position in an alphabet string.
 */
#include "serbianscript.h"

#include "dictionary/languages.h"

namespace lumio::server {

namespace {

// Gives nullptr for a character outside the table, which tells serbianLatin to copy it unchanged.
// Љ, Њ and Џ become two letters, of which only the first is a capital.
const char *latinFor(char16_t c) {
  switch (c) {
  case u'А': return "A";
  case u'Б': return "B";
  case u'В': return "V";
  case u'Г': return "G";
  case u'Д': return "D";
  case u'Ђ': return "Đ";
  case u'Е': return "E";
  case u'Ж': return "Ž";
  case u'З': return "Z";
  case u'И': return "I";
  case u'Ј': return "J";
  case u'К': return "K";
  case u'Л': return "L";
  case u'Љ': return "Lj";
  case u'М': return "M";
  case u'Н': return "N";
  case u'Њ': return "Nj";
  case u'О': return "O";
  case u'П': return "P";
  case u'Р': return "R";
  case u'С': return "S";
  case u'Т': return "T";
  case u'Ћ': return "Ć";
  case u'У': return "U";
  case u'Ф': return "F";
  case u'Х': return "H";
  case u'Ц': return "C";
  case u'Ч': return "Č";
  case u'Џ': return "Dž";
  case u'Ш': return "Š";
  case u'а': return "a";
  case u'б': return "b";
  case u'в': return "v";
  case u'г': return "g";
  case u'д': return "d";
  case u'ђ': return "đ";
  case u'е': return "e";
  case u'ж': return "ž";
  case u'з': return "z";
  case u'и': return "i";
  case u'ј': return "j";
  case u'к': return "k";
  case u'л': return "l";
  case u'љ': return "lj";
  case u'м': return "m";
  case u'н': return "n";
  case u'њ': return "nj";
  case u'о': return "o";
  case u'п': return "p";
  case u'р': return "r";
  case u'с': return "s";
  case u'т': return "t";
  case u'ћ': return "ć";
  case u'у': return "u";
  case u'ф': return "f";
  case u'х': return "h";
  case u'ц': return "c";
  case u'ч': return "č";
  case u'џ': return "dž";
  case u'ш': return "š";
  default: return nullptr;
  }
}

// The order here decides the stored sort keys, so changing it calls for a rebuilt database. It
// holds capitals only; a small letter is not found.
constexpr std::u16string_view SerbianAlphabet = u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ";

} // namespace

std::string serbianLatin(std::string_view cyrillicUtf8) {
  const QString text = QString::fromUtf8(cyrillicUtf8.data(), qsizetype(cyrillicUtf8.size()));
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (const char *latin = latinFor(c.unicode()))
      out += QString::fromUtf8(latin);
    else
      out += c;
  }
  return out.toStdString();
}

// Each UTF-16 unit becomes one byte, which is why a key's prefix gives a prefix of its sort key.
// ЉУБАВ has the positions 13, 23, 1, 0, 2 and becomes "NXBAC".
std::string sortKeyFor(int language, const QString &key) {
  if (language != Serbian)
    return key.toStdString();
  std::string sortKey;
  sortKey.reserve(size_t(key.size()));
  for (QChar c : key) {
    const size_t position = SerbianAlphabet.find(c.unicode());
    // The 30 letters take the codes from 'A' to '^', so '~' puts every other character after them.
    // It also stays below the DEL byte that wordsStartingWith uses as its upper bound.
    sortKey += position == std::u16string_view::npos ? '~' : char('A' + position);
  }
  return sortKey;
}

} // namespace lumio::server
