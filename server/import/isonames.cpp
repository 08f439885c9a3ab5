/*
 * Joins three message catalogs on their shared English message into rows of four names. The German
 * and French catalogs become lookup maps first; the Serbian one is then walked in order, and a
 * message goes on only if both maps hold it. The one-word filter comes last, so it sees the
 * Serbian name already in Latin script.
 */
#include "isonames.h"

#include "dictionary/languages.h"
#include "store/serbianscript.h"

#include <QString>

#include <map>
#include <set>

namespace lumio::server {

namespace {

// One word of letters, with hyphens inside it (Grande-Bretagne), not a
// phrase or a name with a note ("Greek, Modern (1453-)").
bool isOneWord(const std::string &text) {
  // Tested as UTF-16, since the single UTF-8 bytes of a letter such as č are not letters. An empty
  // translation fails on its length, before front() is reached.
  const QString word = QString::fromStdString(text);
  if (word.size() < 2 || !word.front().isLetter() || !word.back().isLetter())
    return false;
  return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter() || c == QLatin1Char('-'); });
}

std::map<std::string, std::string> translationsOf(const std::vector<CatalogMessage> &catalog) {
  std::map<std::string, std::string> translations;
  // Of a message that occurs twice, emplace keeps the first translation.
  for (const CatalogMessage &message : catalog)
    if (message.context.empty())
      translations.emplace(message.original, message.translation);
  return translations;
}

} // namespace

std::vector<NameRow> isoNameRows(const std::vector<CatalogMessage> &serbian,
                                 const std::vector<CatalogMessage> &german,
                                 const std::vector<CatalogMessage> &french) {
  const auto germanOf = translationsOf(german);
  const auto frenchOf = translationsOf(french);
  std::vector<NameRow> rows;
  std::set<std::string> seen;
  for (const CatalogMessage &message : serbian) {
    const auto inGerman = germanOf.find(message.original);
    const auto inFrench = frenchOf.find(message.original);
    if (!message.context.empty() || inGerman == germanOf.end() || inFrench == frenchOf.end())
      continue;
    NameRow row;
    row[Serbian] = serbianLatin(message.translation);
    row[English] = message.original;
    row[German] = inGerman->second;
    row[French] = inFrench->second;
    // The words are tested before the name is recorded, so a rejected row does not block a later
    // one with the same English name.
    if (std::all_of(row.begin(), row.end(), isOneWord) && seen.insert(row[English]).second)
      rows.push_back(std::move(row));
  }
  return rows;
}

} // namespace lumio::server
