/*
 * Flattens one model entry into a record of strings, checking each index before using it.
 */
#include "wordlistentry.h"

#include "dictionary/languages.h"
#include "dictionary/wordtypes.h"

#include <QStringList>

namespace lumio {

WordListEntry wordListEntryOf(const WordModel &model, int entry, int language) {
  WordListEntry listed;
  // An entry out of range, such as -1, returns the record as default-built, without the language
  // passed in.
  if (entry < 0 || entry >= model.entries.size())
    return listed;
  const Word &word = model.entries[entry].word;
  listed.language = language;
  listed.word = word.text;
  listed.type = wordTypeAbbreviation(word.type);
  listed.notes = word.notes;
  listed.explanation = word.detail;
  QStringList lines;
  for (size_t row = 0; row < model.translations.size(); ++row) {
    // The language check also guards the LanguageCodes lookup below, where the cast would turn -1
    // into a huge index.
    if (model.translations[row].isEmpty() || !isLanguage(model.translationLanguages[row]))
      continue;
    QStringList texts;
    for (const Word &translation : model.translations[row])
      texts.append(translation.text);
    lines.append(LanguageCodes[size_t(model.translationLanguages[row])] + QStringLiteral(": ") +
                 texts.join(QStringLiteral(", ")));
  }
  // Joining leaves no trailing line feed; with every row skipped, the text is empty.
  listed.translations = lines.join(u'\n');
  return listed;
}

} // namespace lumio
