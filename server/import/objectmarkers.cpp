/*
 * Splits German and English verbs from the markers of their object, joins them again, and pairs
 * the two spellings so that a bare verb leads to the marked one. Both directions work from the
 * same two tables, so a marker added there counts in each. Other languages get empty results.
 */
#include "objectmarkers.h"

#include "dictionary/languages.h"

#include <array>
#include <set>
#include <utility>

namespace lumio::server {

namespace {

// German markers come before the verb, English ones after it.
constexpr std::array<std::string_view, 6> GermanMarkers{"etw. ",      "jdn. ",      "jdm. ",
                                                        "jdn./etw. ", "jdm./etw. ", "sich "};
// The leading space keeps a short marker from matching the end of a longer one: "help sb./sth."
// does not end with " sth.", so the order here does not affect stripping.
constexpr std::array<std::string_view, 5> EnglishMarkers{" sth.", " sb.", " sb./sth.", " sth./sb.",
                                                         " oneself"};

bool isOneWord(std::string_view word) { return !word.empty() && word.find(' ') == std::string_view::npos; }

} // namespace

std::string withoutObjectMarker(std::string_view word, std::uint8_t language) {
  // In "jdm. etw. geben" two words are left after "jdm. ", so the result is empty, as it is for a
  // marker alone.
  if (language == German)
    for (std::string_view marker : GermanMarkers)
      if (word.starts_with(marker) && isOneWord(word.substr(marker.size())))
        return std::string(word.substr(marker.size()));
  if (language == English)
    for (std::string_view marker : EnglishMarkers)
      if (word.ends_with(marker) && isOneWord(word.substr(0, word.size() - marker.size())))
        return std::string(word.substr(0, word.size() - marker.size()));
  return {};
}

std::vector<std::string> withObjectMarkers(std::string_view word, std::uint8_t language) {
  std::vector<std::string> words;
  if (!isOneWord(word))
    return words;
  if (language == German)
    for (std::string_view marker : GermanMarkers)
      words.push_back(std::string(marker) + std::string(word));
  if (language == English)
    for (std::string_view marker : EnglishMarkers)
      words.push_back(std::string(word) + std::string(marker));
  return words;
}

std::vector<WordForm> objectMarkerForms(const std::vector<LexEntry> &entries, std::uint8_t language) {
  std::vector<WordForm> forms;
  // Keyed by both spellings: "buy sth." and "buy sb." each give a form of buy, a second entry of
  // "buy sth." none.
  std::set<std::pair<std::string, std::string>> seen;
  for (const LexEntry &e : entries)
    if (e.language == language && !e.stub && e.type == 'v')
      if (std::string verb = withoutObjectMarker(e.word, language);
          !verb.empty() && seen.insert({verb, e.word}).second)
        forms.push_back({verb, e.word, ""});
  return forms;
}

} // namespace lumio::server
