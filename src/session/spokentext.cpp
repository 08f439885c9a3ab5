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

} // namespace

QString spokenLanguageName(int language) {
  if (!isLanguage(language))
    return {};
  return QCoreApplication::translate("Accessibility", LanguageNames[language]);
}

QString spokenWordType(QChar code) {
  for (const WordTypeRow &row : WordTypes) {
    if (row.code == code.unicode())
      return QCoreApplication::translate("Accessibility", row.names[English]);
  }
  return {};
}

QString spokenWord(const Word &word) {
  QStringList parts;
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
    if (!words.isEmpty())
      rows.append(spokenLanguageName(model.translationLanguages[k]) + QStringLiteral(": ") +
                  words.join(QStringLiteral(", ")));
  }
  return rows.join(QStringLiteral("; "));
}

QString spokenTranslation(const WordModel &model, int row, int index) {
  if (row < 0 || row >= int(model.translations.size()) || index < 0 ||
      index >= model.translations[row].size())
    return {};
  return spokenLanguageName(model.translationLanguages[row]) + QStringLiteral(": ") +
         spokenWord(model.translations[row][index]);
}

QString spokenExplanation(const QString &explanation) {
  QString text = explanation;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  while (text.endsWith(u'\n'))
    text.chop(1);
  return text;
}

} // namespace lumio
