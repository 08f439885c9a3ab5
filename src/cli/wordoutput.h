#pragma once

#include "service/wordlookup.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

namespace lumio::cli {

// The model after a lookup or a read, each entry with the translations
// loadTranslations gives when that entry is selected.
struct ShownEntry {
  WordEntry entry;
  std::array<WordList, 3> translations;
};
struct ShownWord {
  QString result;
  QString previous;
  QString next;
  QStringList starts;
  std::vector<ShownEntry> entries;
};

// Selects every entry in turn (from empty lists, so that one entry's
// failure does not show another's translations).
ShownWord showWord(WordLookup &lookup, const QString &result);

// {"result", "previous", "next", "starts", "entries": [{"word", "type",
// "notes", "id", "explanation", "glyphs", "pict", "height", "width", "ext",
// "translations": [[{"word", "type", "notes", "id", "flags", "glyphs"}]...]}]};
// only "result" when it is not "ok".
nlohmann::ordered_json wordJson(const ShownWord &word);

// The same for a person to read: entries with their translations per
// language, then the neighbours and the words that begin alike.
QStringList wordText(const ShownWord &word, const std::array<int, 3> &languages);

} // namespace lumio::cli
