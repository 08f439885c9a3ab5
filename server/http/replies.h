#pragma once

#include "store/store.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

using Json = nlohmann::ordered_json;

// Limits of the lists in a reply.
inline constexpr int MaxEntries = 100;
inline constexpr int MaxStarts = 50;
// The lemmas an inflected form leads to, and the words spelled like a key
// that finds nothing, offered first among the starts.
inline constexpr int MaxLemmas = 8;
inline constexpr int MaxSpellingSuggestions = 10;
inline constexpr int MaxTranslationsPerList = 25;
inline constexpr int MaxContainsTerms = 100;
inline constexpr int MaxFullTextTerms = 50;

// A reply as sent: compact, every character outside ASCII as a \u escape.
std::string replyText(const Json &reply);

Json errorReply(std::string_view message);
Json refusedReply();

// The word file of a key: its entries with their translation documents,
// the headwords that begin with it and the neighbouring keys.
Json wordFileReply(StoreSession &store, int language, const QString &key);
// A word file with no entries and no neighbours.
Json emptyWordFileReply();

Json glyphListReply();
// "count" and the list "word" of a term search.
Json termListReply(const std::vector<std::string> &words);

// The FTS5 query for a typed text: each word a quoted phrase, all required;
// empty when the text holds no word.
std::string fullTextQuery(std::string_view text);

} // namespace lumio::server
