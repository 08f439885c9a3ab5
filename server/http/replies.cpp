#include "replies.h"

#include "dictionary/languages.h"
#include "store/foldedkey.h"
#include "store/glyphtable.h"
#include "store/serbianscript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace lumio::server {

namespace {

// A reply's objects are made from their members in order, each in one
// allocation: no key search and no regrowing as members are added. The
// objects take the texts of their rows instead of copying them; the rows
// keep their numbers.
using Member = std::pair<const char *, Json>;

template <size_t N> Json objectOf(std::array<Member, N> &&members, size_t count = N) {
  return Json(Json::object_t(std::make_move_iterator(members.begin()),
                             std::make_move_iterator(members.begin() + count)));
}

Json textOrNull(std::string &&text) { return text.empty() ? Json(nullptr) : Json(std::move(text)); }

Json typeOf(std::string &&type) { return type.empty() ? Json("*") : Json(std::move(type)); }

Json entryObject(EntryRow &row) {
  const bool pictured = row.pictureId > 0;
  std::array<Member, 10> members{{{"word", std::move(row.word)},
                                  {"type", typeOf(std::move(row.type))},
                                  {"notes", textOrNull(std::move(row.notes))},
                                  {"id", row.id},
                                  {"explanation", textOrNull(std::move(row.explanation))},
                                  {"glyphs", textOrNull(std::move(row.glyphs))},
                                  {"pict", pictured ? Json(row.pictureId) : Json(nullptr)},
                                  {"height", row.pictureHeight},
                                  {"width", row.pictureWidth},
                                  {"ext", pictured ? Json(std::move(row.pictureExt)) : Json()}}};
  return objectOf(std::move(members), pictured ? 10 : 7);
}

Json translationObject(EntryRow &row) {
  return objectOf<7>({{{"word", std::move(row.word)},
                       {"type", typeOf(std::move(row.type))},
                       {"notes", textOrNull(std::move(row.notes))},
                       {"id", row.id},
                       {"e", textOrNull(std::move(row.explanation))},
                       {"pict", row.pictureId > 0 ? Json(row.pictureId) : Json(nullptr)},
                       {"glyphs", textOrNull(std::move(row.glyphs))}}});
}

// The translation document of an entry: lists t1..t3 for the three other
// languages in ascending order.
Json translationDocument(StoreSession &store, const EntryRow &entry) {
  const auto languages = translationLanguages(entry.language);
  std::array<Json::array_t, 3> lists;
  for (EntryRow &row : store.translationsOf(entry.id)) {
    for (size_t k = 0; k < 3; ++k) {
      if (languages[k] == row.language) {
        if (lists[k].size() < size_t(MaxTranslationsPerList))
          lists[k].push_back(translationObject(row));
        break;
      }
    }
  }
  return objectOf<6>({{{"t1c", lists[0].size()},
                       {"t1", std::move(lists[0])},
                       {"t2c", lists[1].size()},
                       {"t2", std::move(lists[1])},
                       {"t3c", lists[2].size()},
                       {"t3", std::move(lists[2])}}});
}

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

namespace {

// What a typed key finds: its entries; where it has none, those of the
// lemmas it is a form of (went: go) beside those of the keys that fold alike
// (kuca: kuća and kucati), else those of the keys that fold alike (covek:
// čovek), each entry with its own spelling. Its lemmas lead the
// suggestions, and where nothing is found the words spelled like it do.
struct Lookup {
  std::vector<EntryRow> entries;
  std::vector<std::string> suggestions;
};

void append(std::vector<EntryRow> &entries, std::vector<EntryRow> &&more) {
  entries.insert(entries.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// How many times better known than a headword a lemma of which it is a
// form must be to lead its reply: are (3) and be (27), ist (4) and sein
// (11) lead, saw (19) and see (29), left (33) and leave (37) not.
constexpr std::int64_t LemmaLeadFactor = 2;

// The entries of another key, after those found, while there is room.
void appendEntriesOf(StoreSession &store, int language, const std::string &key, Lookup &found) {
  if (found.entries.size() < size_t(MaxEntries))
    append(found.entries, store.entriesOfKey(language, key, MaxEntries - int(found.entries.size())));
}

// A form typed without its diacritics may mean a word that folds alike:
// kuca is a form of kucati (to knock), and kuća (a house) typed on a
// keyboard without č and ć. Such words are shown beside the lemmas', the
// better known (more translations) first.
void addAlikesOfForm(StoreSession &store, int language, const std::string &keyText, const QString &key,
                     const std::vector<Lemma> &lemmas, Lookup &found) {
  std::int64_t lemmaKnown = 0;
  for (const Lemma &lemma : lemmas)
    lemmaKnown = std::max(lemmaKnown, store.knownOfKey(language, lemma.key));
  std::vector<EntryRow> leading;
  std::vector<EntryRow> following;
  for (const std::string &alike :
       store.keysFoldedAs(language, foldedKey(language, key).toStdString(), MaxEntries)) {
    if (alike == keyText ||
        std::any_of(lemmas.begin(), lemmas.end(), [&](const Lemma &l) { return l.key == alike; }))
      continue;
    append(store.knownOfKey(language, alike) > lemmaKnown ? leading : following,
           store.entriesOfKey(language, alike, MaxEntries));
  }
  if (leading.empty() && following.empty())
    return;
  append(leading, std::move(found.entries));
  append(leading, std::move(following));
  leading.resize(std::min(leading.size(), size_t(MaxEntries)));
  found.entries = std::move(leading);
}

Lookup lookUp(StoreSession &store, int language, const QString &key) {
  Lookup found;
  if (key.isEmpty())
    return found;
  const std::string keyText = key.toStdString();
  found.entries = store.entriesOfKey(language, keyText, MaxEntries);
  const bool isHeadword = !found.entries.empty(); // ging is a word and a form of gehen
  const std::vector<Lemma> lemmas = store.lemmasOf(language, keyText, MaxLemmas);
  if (isHeadword && !lemmas.empty()) {
    // A form that is a headword too shows its lemmas' entries beside its
    // own, those of a far better known lemma first (are: be, then the unit;
    // ist: sein, then "-ist"), the others after its own (Hunde: Hund).
    const std::int64_t ownKnown = store.knownOfKey(language, keyText);
    std::vector<EntryRow> leading;
    std::vector<EntryRow> following;
    for (const Lemma &lemma : lemmas) {
      auto &entries =
          store.knownOfKey(language, lemma.key) >= LemmaLeadFactor * std::max<std::int64_t>(ownKnown, 1)
              ? leading
              : following;
      // The lemma's own word only: not its key's other words (be!, B/E, Haus…).
      for (EntryRow &entry : store.entriesOfKey(language, lemma.key, MaxEntries))
        if (entry.word == lemma.word)
          entries.push_back(std::move(entry));
    }
    leading.resize(std::min(leading.size(), size_t(MaxEntries) - found.entries.size()));
    append(leading, std::move(found.entries));
    append(leading, std::move(following));
    leading.resize(std::min(leading.size(), size_t(MaxEntries)));
    found.entries = std::move(leading);
  }
  for (const Lemma &lemma : lemmas) {
    found.suggestions.push_back(lemma.word);
    if (!isHeadword)
      appendEntriesOf(store, language, lemma.key, found);
  }
  if (!isHeadword && !found.entries.empty())
    addAlikesOfForm(store, language, keyText, key, lemmas, found);
  if (found.entries.empty())
    for (const std::string &alike :
         store.keysFoldedAs(language, foldedKey(language, key).toStdString(), MaxEntries)) {
      if (alike != keyText)
        appendEntriesOf(store, language, alike, found);
    }
  if (found.entries.empty())
    for (std::string &word : store.wordsSpelledLike(language, keyText, MaxSpellingSuggestions))
      found.suggestions.push_back(std::move(word));
  return found;
}

// The suggestions, then the headwords that begin with the key, each once
// (those are distinct already).
std::vector<std::string> startsOf(StoreSession &store, int language, const std::string &sortKey,
                                  std::vector<std::string> &&suggestions) {
  std::vector<std::string> starts;
  for (std::string &word : suggestions)
    if (starts.size() < size_t(MaxStarts) && std::find(starts.begin(), starts.end(), word) == starts.end())
      starts.push_back(std::move(word));
  const auto suggested = starts.end() - starts.begin();
  for (std::string &word : store.wordsStartingWith(language, sortKey, MaxStarts)) {
    if (starts.size() == size_t(MaxStarts))
      break;
    if (suggested == 0 ||
        std::find(starts.begin(), starts.begin() + suggested, word) == starts.begin() + suggested)
      starts.push_back(std::move(word));
  }
  return starts;
}

} // namespace

Json wordFileReply(StoreSession &store, int language, const QString &key) {
  const std::string sortKey = sortKeyFor(language, key);
  Lookup found = lookUp(store, language, key);
  auto &entries = found.entries;
  auto starts = key.isEmpty() ? std::vector<std::string>{}
                              : startsOf(store, language, sortKey, std::move(found.suggestions));

  Json::object_t reply;
  reply.reserve(7 + entries.size());
  reply.emplace_back("result", "ok");
  reply.emplace_back("previous", key.isEmpty() ? std::string() : store.previousKey(language, sortKey));
  reply.emplace_back("next", store.nextKey(language, sortKey));
  reply.emplace_back("count", entries.size());
  reply.emplace_back("start", starts.size());
  reply.emplace_back("starts", Json::array_t(std::make_move_iterator(starts.begin()),
                                             std::make_move_iterator(starts.end())));
  Json::array_t words;
  words.reserve(entries.size());
  for (EntryRow &entry : entries)
    words.push_back(entryObject(entry)); // the ids stay for the documents below
  reply.emplace_back("words", std::move(words));
  for (const EntryRow &entry : entries)
    reply.emplace_back(std::to_string(entry.id), translationDocument(store, entry));
  return Json(std::move(reply));
}

Json glyphListReply() {
  Json glyphs = Json::array();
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
