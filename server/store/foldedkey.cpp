/*
 * Folds a key of uppercase letters, Cyrillic for Serbian, by plain replacement, so that spellings
 * with and without diacritics or umlauts meet in one key.
 */
#include "foldedkey.h"

#include "dictionary/languages.h"

namespace lumio::server {

QString foldedKey(int language, const QString &key) {
  QString folded = key;
  if (language == Serbian) {
    // Runs before the loop, which turns Ђ into Д and could otherwise create new ДЈ pairs.
    folded.replace(QStringLiteral("\u0414\u0408"), QStringLiteral("\u0414")); // ДЈ: D
    for (QChar &c : folded) {
      switch (c.unicode()) {
      case 0x427:         // Ч
      case 0x40B:         // Ћ
        c = QChar(0x426); // Ц
        break;
      case 0x428: c = QChar(0x421); break; // Ш: С
      case 0x416: c = QChar(0x417); break; // Ж: З
      case 0x402: c = QChar(0x414); break; // Ђ: Д
      default: break;
      }
    }
    // ДЖ has become ДЗ in the loop, so both spellings now agree.
    folded.replace(QChar(0x40F), QStringLiteral("\u0414\u0417")); // Џ: ДЗ
  } else if (language == German) {
    folded.replace(QStringLiteral("AE"), QStringLiteral("A"));
    folded.replace(QStringLiteral("OE"), QStringLiteral("O"));
    folded.replace(QStringLiteral("UE"), QStringLiteral("U"));
  }
  return folded;
}

} // namespace lumio::server
