/*
 * Turns the decoded fields of one posted form into a JSON answer. answerForm reads the fields that
 * all actions share, checks the account and picks the action; those that need more fields have
 * their own function, which reads them, takes a session from the store and wraps the reply. A
 * field that is missing or does not read throws BadRequest, which answerForm turns into status
 * 400, while refusals and empty results keep status 200.
 */
#include "serviceactions.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "replies.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace lumio::server {

namespace {

class BadRequest {
public:
  explicit BadRequest(std::string message) : message_(std::move(message)) {}
  const std::string &message() const { return message_; }

private:
  std::string message_;
};

// The reference points into fields and holds only as long as the map does. A field that is present
// but empty passes.
const std::string &required(const std::map<std::string, std::string> &fields, const std::string &name) {
  auto it = fields.find(name);
  if (it == fields.end())
    throw BadRequest("missing field \"" + name + "\"");
  return it->second;
}

int languageOf(const std::map<std::string, std::string> &fields) {
  const std::string &code = required(fields, "lang");
  const int language = languageIndexOf(QString::fromStdString(code));
  if (!isLanguage(language))
    throw BadRequest("unknown language \"" + code + "\"");
  return language;
}

QString keyOf(int language, const std::string &text, bool normalized) {
  const QString word = QString::fromUtf8(text.data(), qsizetype(text.size()));
  // A normalised word is a key already (a Serbian key is in Cyrillic, which
  // the key rule would drop); anything else goes through the key rule.
  if (normalized && isKeyText(language, word))
    return word;
  return wordKeyFor(language, word);
}

Answer json(const Json &reply, int status = 200) { return {status, replyText(reply)}; }

Answer equal(Store &store, const std::map<std::string, std::string> &fields) {
  const int language = languageOf(fields);
  const std::string &word = required(fields, "word");
  auto normalized = fields.find("normalized");
  const QString key = keyOf(language, word, normalized != fields.end() && normalized->second == "1");
  auto session = store.lease();
  return json(wordFileReply(*session, language, key));
}

Answer search(Store &store, const std::map<std::string, std::string> &fields) {
  const int language = languageOf(fields);
  auto wid = fields.find("wid");
  if (wid == fields.end())
    return json(emptyWordFileReply());
  std::int64_t id = 0;
  const std::string &digits = wid->second;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // Reading must use up the whole text: "12a" stops at the "a", and a number too large for 64 bits
  // sets error. Both are refused, as are 0 and negative numbers.
  if (error != std::errc() || end != digits.data() + digits.size() || id <= 0)
    throw BadRequest("\"wid\" must be a positive whole number");
  auto session = store.lease();
  const auto entry = session->entry(id);
  // An entry of another language counts as not found, since the key below is formed by the
  // requested language's rule.
  if (!entry || entry->language != language)
    return json(emptyWordFileReply());
  return json(wordFileReply(*session, language, wordKeyFor(language, QString::fromStdString(entry->word))));
}

Answer contains(Store &store, const std::map<std::string, std::string> &fields) {
  const int language = languageOf(fields);
  const QString key = keyOf(language, required(fields, "up"), true);
  auto session = store.lease();
  return json(termListReply(session->wordsContaining(language, key.toStdString(), MaxContainsTerms)));
}

Answer fulltext(Store &store, const std::map<std::string, std::string> &fields) {
  const int language = languageOf(fields);
  const std::string query = fullTextQuery(required(fields, "word"));
  if (query.empty())
    return json(termListReply({}));
  auto session = store.lease();
  return json(termListReply(session->wordsMatching(language, query, MaxFullTextTerms)));
}

} // namespace

Answer answerForm(Store &store, const std::map<std::string, std::string> &fields) {
  try {
    const std::string &action = required(fields, "action");
    const std::string &user = required(fields, "user");
    // A copy, lower-cased so that a digest sent in capitals is looked up like one in small
    // letters. The field is required even when user is empty.
    std::string passmd5 = required(fields, "passmd5");
    std::transform(passmd5.begin(), passmd5.end(), passmd5.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // An empty user never reaches the account lookup. The lease is a temporary that ends with this
    // statement, before an action takes its own.
    const bool known = !user.empty() && store.lease()->accountMatches(user, passmd5);

    // Must come before the rule for empty names below: here an empty user is refused, because
    // known is false.
    if (action == "authorize") {
      if (!known)
        return json(refusedReply());
      return json(Json{{"result", "ok"}, {"authorized", true}});
    }
    static const std::array<std::string_view, 5> actions{"glyphs", "equal", "search", "contains", "fulltext"};
    if (std::find(actions.begin(), actions.end(), action) == actions.end())
      throw BadRequest("unknown action \"" + action + "\"");
    // An empty user name is served; a named user must give the right digest.
    if (!user.empty() && !known)
      return json(refusedReply());
    if (action == "glyphs")
      return json(glyphListReply());
    if (action == "equal")
      return equal(store, fields);
    if (action == "search")
      return search(store, fields);
    if (action == "contains")
      return contains(store, fields);
    // Only "fulltext" is left, as the list above lets no other name through; a new action needs an
    // entry there and a branch here.
    return fulltext(store, fields);
  } catch (const BadRequest &bad) {
    return json(errorReply(bad.message()), 400);
  }
}

} // namespace lumio::server
