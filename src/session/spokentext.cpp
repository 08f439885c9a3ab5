/*
 * Builds the texts a screen reader speaks for words, translations and explanations, from the word
 * model passed in and two tables of English names. Language and type names go through Qt's
 * translation at each call, under the same "Accessibility" context they are marked with, so they
 * follow the translators installed at that moment. The functions for whole words and translation
 * rows are put together from the two name lookups. Nothing is stored between calls, and a missing
 * or out-of-range part gives an empty string or is left out.
 */
#include "spokentext.h"

#include "dictionary/languages.h"
#include "dictionary/wordtypes.h"

#include <QCoreApplication>
#include <QStringList>

namespace lumio {

namespace {

// Marked for lupdate; translated where they are read.
constexpr std::array<const char *, LanguageCount> LanguageNames{
    QT_TRANSLATE_NOOP("Accessibility", "Serbian"), QT_TRANSLATE_NOOP("Accessibility", "English"),
    QT_TRANSLATE_NOOP("Accessibility", "German"), QT_TRANSLATE_NOOP("Accessibility", "French")};

// The word types' English names, in the order of WordTypes, marked for
// lupdate: a screen reader reads them in the interface's language.
constexpr std::array<const char *, WordTypeCount> WordTypeNames{
    QT_TRANSLATE_NOOP("Accessibility", "verb"),
    QT_TRANSLATE_NOOP("Accessibility", "noun"),
    QT_TRANSLATE_NOOP("Accessibility", "masculine"),
    QT_TRANSLATE_NOOP("Accessibility", "feminine"),
    QT_TRANSLATE_NOOP("Accessibility", "adjective"),
    QT_TRANSLATE_NOOP("Accessibility", "adverb"),
    QT_TRANSLATE_NOOP("Accessibility", "preposition"),
    QT_TRANSLATE_NOOP("Accessibility", "pronoun"),
    QT_TRANSLATE_NOOP("Accessibility", "conjunction"),
    QT_TRANSLATE_NOOP("Accessibility", "exclamation"),
    QT_TRANSLATE_NOOP("Accessibility", "abbreviation"),
    QT_TRANSLATE_NOOP("Accessibility", "contraction"),
    QT_TRANSLATE_NOOP("Accessibility", "prefix"),
    QT_TRANSLATE_NOOP("Accessibility", "plural"),
    QT_TRANSLATE_NOOP("Accessibility", "feminine or noun"),
    QT_TRANSLATE_NOOP("Accessibility", "male or female"),
    QT_TRANSLATE_NOOP("Accessibility", "male or neutral"),
    QT_TRANSLATE_NOOP("Accessibility", "expression"),
    QT_TRANSLATE_NOOP("Accessibility", "example"),
    QT_TRANSLATE_NOOP("Accessibility", "article"),
    QT_TRANSLATE_NOOP("Accessibility", "unresolved")};

} // namespace

QString spokenLanguageName(int language) {
  if (!isLanguage(language))
    return {};
  // The check above keeps the index inside the table, so -1 for no language chosen never reaches
  // it.
  return QCoreApplication::translate("Accessibility", LanguageNames[language]);
}

QString spokenWordType(QChar code) {
  // The position of the code in WordTypes picks the name, so both tables must keep the same order;
  // a code not found gives an empty string.
  for (std::size_t i = 0; i < WordTypes.size(); ++i) {
    if (WordTypes[i].code == code.unicode())
      return QCoreApplication::translate("Accessibility", WordTypeNames[i]);
  }
  return {};
}

QString spokenWord(const Word &word) {
  QStringList parts;
  // Empty parts are dropped before joining, so no stray comma is spoken: "light", a noun without
  // notes, gives "light, noun".
  for (const QString &part : {word.text.trimmed(), spokenWordType(word.type), word.notes.trimmed()}) {
    if (!part.isEmpty())
      parts.append(part);
  }
  return parts.join(QStringLiteral(", "));
}

QString spokenTranslations(const WordModel &model) {
  QStringList rows;
  for (int k = 0; k < int(model.translations.size()); ++k) {
    QStringList words;
    for (const Word &translation : model.translations[k]) {
      if (!translation.text.trimmed().isEmpty())
        words.append(translation.text.trimmed());
    }
    // A row without words is skipped along with its language name. Two filled rows read like
    // "German: Licht, Lampe; French: lampe", without types or notes.
    if (!words.isEmpty())
      rows.append(spokenLanguageName(model.translationLanguages[k]) + QStringLiteral(": ") +
                  words.join(QStringLiteral(", ")));
  }
  return rows.join(QStringLiteral("; "));
}

QString spokenTranslation(const WordModel &model, int row, int index) {
  // The row is checked before it is used as an index; the selection -1, -1 gives an empty text.
  if (row < 0 || row >= int(model.translations.size()) || index < 0 ||
      index >= model.translations[row].size())
    return {};
  return spokenLanguageName(model.translationLanguages[row]) + QStringLiteral(": ") +
         spokenWord(model.translations[row][index]);
}

QString spokenExplanation(const QString &explanation) {
  QString text = explanation;
  // Pairs go first: replacing single carriage returns first would turn "a\r\nb" into two line
  // breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  while (text.endsWith(u'\n'))
    text.chop(1);
  return text;
}

} // namespace lumio
