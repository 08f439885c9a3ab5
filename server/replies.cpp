/*
 * Builds the JSON replies of the dictionary service and the query text for its full-text search.
 * wordFileReply does the main work: it reads a key's entries, its neighbours and the words
 * starting with it from the store session, then adds a translation document for each entry. The
 * other replies need no store. The reply builders return a Json value, which replyText turns into
 * the text to send.
 */
#include "replies.h"

#include "dictionary/languages.h"
#include "glyphtable.h"
#include "serbianscript.h"

#include <array>
#include <cctype>

namespace lumio::server {

namespace {

Json textOrNull(const std::string &text) { return text.empty() ? Json(nullptr) : Json(text); }

// An empty type goes out as "*" and empty texts as null. Without a picture, pict is null and the
// keys height, width and ext are absent altogether.
Json entryObject(const EntryRow &row) {
  Json item = Json::object();
  item["word"] = row.word;
  item["type"] = row.type.empty() ? std::string("*") : row.type;
  item["notes"] = textOrNull(row.notes);
  item["id"] = row.id;
  item["explanation"] = textOrNull(row.explanation);
  item["glyphs"] = textOrNull(row.glyphs);
  if (row.pictureId > 0) {
    item["pict"] = row.pictureId;
    item["height"] = row.pictureHeight;
    item["width"] = row.pictureWidth;
    item["ext"] = row.pictureExt;
  } else {
    item["pict"] = nullptr;
  }
  return item;
}

// Differs from entryObject in its keys: the explanation is under "e", and a picture is given by
// its id alone, without size or extension.
Json translationObject(const EntryRow &row) {
  Json item = Json::object();
  item["word"] = row.word;
  item["type"] = row.type.empty() ? std::string("*") : row.type;
  item["notes"] = textOrNull(row.notes);
  item["id"] = row.id;
  item["e"] = textOrNull(row.explanation);
  item["pict"] = row.pictureId > 0 ? Json(row.pictureId) : Json(nullptr);
  item["glyphs"] = textOrNull(row.glyphs);
  return item;
}

// The translation document of an entry: lists t1..t3 for the three other
// languages in ascending order.
Json translationDocument(StoreSession &store, const EntryRow &entry) {
  const auto languages = TranslationLanguages(entry.language);
  std::array<Json, 3> lists{Json::array(), Json::array(), Json::array()};
  // Rows keep the store's order within their list, so the limit cuts off the last ones. A row in
  // the entry's own language matches no list and is dropped.
  for (const EntryRow &row : store.translationsOf(entry.id)) {
    for (size_t k = 0; k < 3; ++k)
      if (languages[k] == row.language && int(lists[k].size()) < MaxTranslationsPerList)
        lists[k].push_back(translationObject(row));
  }
  Json document = Json::object();
  for (size_t k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    // The count is taken before the list is moved into the document, which would leave it empty.
    document["t" + n + "c"] = lists[k].size();
    document["t" + n] = std::move(lists[k]);
  }
  return document;
}

// Bytes from 0x80 up belong to UTF-8 sequences, so "čovek" stays one word. The parameter is
// unsigned because isalnum is undefined for negative values.
bool isWordCharacter(unsigned char c) { return c >= 0x80 || std::isalnum(c); }

} // namespace

std::string replyText(const Json &reply) { return reply.dump(-1, ' ', true); }

Json errorReply(std::string_view message) {
  Json reply = Json::object();
  reply["result"] = "error";
  reply["message"] = std::string(message);
  return reply;
}

Json refusedReply() {
  Json reply = Json::object();
  reply["result"] = "refused";
  reply["message"] = "unknown user or wrong password";
  return reply;
}

// Has the fixed keys of wordFileReply, so a client can read both in the same way.
Json emptyWordFileReply() {
  Json reply = Json::object();
  reply["result"] = "ok";
  reply["previous"] = "";
  reply["next"] = "";
  reply["count"] = 0;
  reply["start"] = 0;
  reply["starts"] = Json::array();
  reply["words"] = Json::array();
  return reply;
}

// Entries are looked up by the key itself, neighbours and starts by its sort key. An empty key
// gives no entries, starts or previous key, but the next key is still asked for.
Json wordFileReply(StoreSession &store, int language, const QString &key) {
  const std::string keyText = key.toStdString();
  const std::string sortKey = sortKeyFor(language, key);
  const auto entries =
      key.isEmpty() ? std::vector<EntryRow>{} : store.entriesOfKey(language, keyText, MaxEntries);
  const auto starts =
      key.isEmpty() ? std::vector<std::string>{} : store.wordsStartingWith(language, sortKey, MaxStarts);

  Json reply = Json::object();
  reply["result"] = "ok";
  reply["previous"] = key.isEmpty() ? std::string() : store.previousKey(language, sortKey);
  reply["next"] = store.nextKey(language, sortKey);
  reply["count"] = entries.size();
  reply["start"] = starts.size();
  reply["starts"] = starts;
  Json words = Json::array();
  for (const EntryRow &entry : entries)
    words.push_back(entryObject(entry));
  reply["words"] = std::move(words);
  // Each document sits at the top level under the entry's id in decimal, where it cannot clash
  // with the named keys.
  for (const EntryRow &entry : entries)
    reply[std::to_string(entry.id)] = translationDocument(store, entry);
  return reply;
}

Json glyphListReply() {
  Json glyphs = Json::array();
  // The table's order is kept, because the client works with positions in this list.
  for (const GlyphInfo &glyph : glyphTable())
    glyphs.push_back(Json{{"idg", glyph.idg}, {"grp", glyph.group}, {"dsc", glyph.description}});
  Json reply = Json::object();
  reply["result"] = "ok";
  reply["count"] = glyphs.size();
  reply["glyphs"] = std::move(glyphs);
  return reply;
}

Json termListReply(const std::vector<std::string> &words) {
  Json reply = Json::object();
  reply["result"] = "ok";
  reply["count"] = words.size();
  reply["word"] = words;
  return reply;
}

// Puts each word in quotes so that the search takes words such as OR or NEAR literally. Other
// characters split words: "don't go" becomes "don" "t" "go", each quoted. Words after the eighth
// are ignored, and text without any word gives an empty query.
std::string fullTextQuery(std::string_view text) {
  std::string query;
  size_t i = 0;
  int words = 0;
  while (i < text.size() && words < 8) {
    while (i < text.size() && !isWordCharacter(static_cast<unsigned char>(text[i])))
      ++i;
    const size_t start = i;
    while (i < text.size() && isWordCharacter(static_cast<unsigned char>(text[i])))
      ++i;
    if (i > start) {
      if (!query.empty())
        query += ' ';
      // Only letters and digits are inside, so no quote can end the phrase early.
      query += '"';
      query += text.substr(start, i - start);
      query += '"';
      ++words;
    }
  }
  return query;
}

} // namespace lumio::server
