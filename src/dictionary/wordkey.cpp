#include "wordkey.h"

#include "languages.h"

namespace lumio {

namespace {

// What latinWordKey appends for a code unit between U+00C0 and U+00FF
// (nullptr: dropped). The lower half mirrors the upper at +0x20.
const char *latin1Letter(char16_t c) {
  if (c >= 0xE0)
    c -= 0x20;
  if (c == 0xDF)
    return "SS";
  switch (c) {
  case 0xC0:
  case 0xC1:
  case 0xC2:
  case 0xC3:
  case 0xC4: return "A";
  case 0xC6: return "AE";
  case 0xC7: return "C";
  case 0xC8:
  case 0xC9:
  case 0xCA:
  case 0xCB: return "E";
  case 0xCC:
  case 0xCD:
  case 0xCE:
  case 0xCF: return "I";
  case 0xD1: return "N";
  case 0xD2:
  case 0xD3:
  case 0xD4:
  case 0xD5:
  case 0xD6: return "O";
  case 0xD9:
  case 0xDA:
  case 0xDB:
  case 0xDC: return "U";
  case 0xDD: return "Y";
  default: return nullptr;
  }
}

// U+00FF (ÿ) folds onto U+00DF by the mirror above, so it is handled first.
void appendLatin(QString &key, char16_t c) {
  if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) {
    key.append(QChar(c));
  } else if (c >= u'a' && c <= u'z') {
    key.append(QChar(c - 0x20));
  } else if (c == 0xFF) {
    key.append(u'Y');
  } else if (c == 0x152 || c == 0x153) {
    key.append(u"OE");
  } else if (c >= 0xC0 && c <= 0xFF) {
    if (const char *s = latin1Letter(c))
      key.append(QLatin1String(s));
  }
}

// A letter of the Serbian Cyrillic alphabet, in either case, as its capital
// (the letter itself is its key); 0 for any other character.
char16_t cyrillicCapital(char16_t c) {
  if (c >= 0x430 && c <= 0x448) // а .. ш
    c -= 0x20;
  else if (c >= 0x450 && c <= 0x45F) // ђ ј љ њ ћ џ among others
    c -= 0x50;
  const bool basic = c >= 0x410 && c <= 0x428 && c != 0x419;                   // А .. Ш without Й
  const bool serbian = c == 0x402 || (c >= 0x408 && c <= 0x40B) || c == 0x40F; // Ђ Ј Љ Њ Ћ Џ
  return basic || serbian ? c : 0;
}

// The key letter of a Latin letter of Serbian (upper case here) or of a
// Serbian Cyrillic letter; 0 for any other character.
char16_t serbianLetter(char16_t c) {
  switch (c) {
  case u'A': return 0x410;
  case u'B': return 0x411;
  case u'C': return 0x426;
  case u'D': return 0x414;
  case u'E': return 0x415;
  case u'F': return 0x424;
  case u'G': return 0x413;
  case u'H': return 0x425;
  case u'I': return 0x418;
  case u'J': return 0x408;
  case u'K': return 0x41A;
  case u'L': return 0x41B;
  case u'M': return 0x41C;
  case u'N': return 0x41D;
  case u'O': return 0x41E;
  case u'P': return 0x41F;
  case u'R': return 0x420;
  case u'S': return 0x421;
  case u'T': return 0x422;
  case u'U': return 0x423;
  case u'V': return 0x412;
  case u'Z': return 0x417;
  case 0x106:
  case 0x107: return 0x40B; // Ć ć
  case 0x10C:
  case 0x10D: return 0x427; // Č č
  case 0x110:
  case 0x111: return 0x402; // Đ đ
  case 0x160:
  case 0x161: return 0x428; // Š š
  case 0x17D:
  case 0x17E: return 0x416; // Ž ž
  default: return cyrillicCapital(c);
  }
}

bool isLatinKeyChar(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }

bool isSerbianKeyChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x410 && u <= 0x428 && u != 0x419) || u == 0x402 || (u >= 0x408 && u <= 0x40B) || u == 0x40F;
}

} // namespace

QString latinWordKey(QStringView word) {
  QString key;
  key.reserve(word.size());
  for (QChar c : word)
    appendLatin(key, c.unicode());
  return key;
}

QString serbianWordKey(QStringView word) {
  // Digraphs are joined case-sensitively, title case before lower case;
  // the all-capital forms fall apart into two letters.
  QString text = word.toString();
  text.replace(QStringLiteral("Lj"), QStringLiteral("\u0409"));
  text.replace(QStringLiteral("lj"), QStringLiteral("\u0409"));
  text.replace(QStringLiteral("Nj"), QStringLiteral("\u040A"));
  text.replace(QStringLiteral("nj"), QStringLiteral("\u040A"));
  text.replace(QStringLiteral("D\u017E"), QStringLiteral("\u040F"));
  text.replace(QStringLiteral("d\u017E"), QStringLiteral("\u040F"));

  QString key;
  key.reserve(text.size());
  for (QChar ch : std::as_const(text)) {
    char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z')
      c -= 0x20;
    if (char16_t k = serbianLetter(c))
      key.append(QChar(k));
  }
  return key;
}

QString activeLanguageKey(int activeLanguage, QStringView word) {
  return activeLanguage == Serbian ? serbianWordKey(word) : latinWordKey(word);
}

bool sameActiveKey(int activeLanguage, QStringView a, QStringView b) {
  return activeLanguageKey(activeLanguage, a) == activeLanguageKey(activeLanguage, b);
}

QString wordKeyFor(int language, QStringView word) {
  return language == Serbian ? serbianWordKey(word) : latinWordKey(word);
}

bool isKeyText(int language, QStringView text) {
  if (text.isEmpty())
    return false;
  for (QChar c : text) {
    if (!(language == Serbian ? isSerbianKeyChar(c) : isLatinKeyChar(c)))
      return false;
  }
  return true;
}

} // namespace lumio
