// The service over real HTTP on 127.0.0.1, against the fixture database that
// "lumio-service import --fixture" builds. Requests are written here byte by
// byte as the client sends them.
#include "http/httpservice.h"
#include "store/store.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"
#include "dictionary/wordtypes.h"
#include "support/process.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>

namespace lumio::server {
namespace {

using nlohmann::json;

// The boundary as the client makes it: eight hyphens and a time stamp.
const std::string Boundary = "--------121620231455123";
// This name goes into a plain part unchanged: it holds no "=" and no byte beyond ASCII, so its
// quoted-printable form is the same text.
const std::string GuestUser = "guest@lumio.local";
const std::string GuestDigest = "06fcb407b8d7586c216857eaae12b504"; // MD5 of "lumioguest"

// One field of a form. Tests fill it by position, as in {"word", "dog", true}, so the member order
// matters; leaving out the third value makes a plain part.
struct Part {
  std::string name;
  std::string value; // plain parts: already quoted-printable
  bool text = false; // a text part: UTF-8 sent as it stands
};

// Writes the parts in the order given. Nothing is escaped or encoded here: a plain value must
// already be quoted-printable, and a name must not contain a quote. An empty list yields the
// closing delimiter alone.
std::string formBody(const std::vector<Part> &parts) {
  std::string body;
  for (const Part &p : parts) {
    // A delimiter is two hyphens plus the boundary. Boundary itself starts with eight, so the line
    // in the body starts with ten, as in the literal request further down.
    body += "--" + Boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + p.name + "\"\r\n";
    if (p.text)
      body += "Content-Type: text; charset=\"utf-8\"\r\nContent-Transfer-Encoding: binary\r\n\r\n";
    else
      body += "Content-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n";
    // The line break after a value belongs to the delimiter that follows, not to the value, so an
    // empty value is still a well-formed part.
    body += p.value + "\r\n";
  }
  // The two extra hyphens mark this delimiter as the last one and so end the form.
  body += "--" + Boundary + "--\r\n";
  return body;
}

// Builds the fields the requests share. User and digest are sent even when empty, because an empty
// user is served while a form with no user part is answered with 400.
std::vector<Part> form(const std::string &action, const std::string &lang = {}, const std::string &user = {},
                       const std::string &digest = {}) {
  std::vector<Part> parts{{"action", action}, {"user", user}, {"passmd5", digest}};
  // Without a language the part is left out rather than sent empty; the "no lang" case relies on
  // this with form("equal").
  if (!lang.empty())
    parts.push_back({"lang", lang});
  return parts;
}

// Takes the list by value and returns the extended copy, so a result of form() can be passed
// straight in and a caller's own list stays as it was. A part whose name is already there is added
// a second time, not replaced.
std::vector<Part> with(std::vector<Part> parts, const Part &more) {
  parts.push_back(more);
  return parts;
}

// Computes a key with the dictionary's own rule. Comparisons against it show that the replies
// agree with that rule; the keys spelled out in the test tables are what pin the rule itself.
QString keyOf(int language, const std::string &word) {
  return wordKeyFor(language, QString::fromStdString(word));
}

// The database, the store and the running service are static and shared by the tests of this
// suite, because building the fixture and starting the service is done once. A test must therefore
// leave the service able to answer the next one.
class ServiceTest : public ::testing::Test {
public:
  // Builds the database in a separate process, then opens it and serves it inside this one. The
  // order is fixed: the store needs the finished file, the service needs the store, and the port
  // must be known before a client is made.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    ASSERT_TRUE(dir_->isValid());
    dbPath_ = dir_->filePath("fixture.db").toStdString();
    const auto built = test::runProgram(QStringLiteral(LUMIO_BINARY_DIR "/server/lumio-service"),
                                        {"import", "--fixture", "--out", QString::fromStdString(dbPath_)},
                                        QProcessEnvironment::systemEnvironment(), 120000);
    // A failed import prints the program's error output and returns from here, which leaves
    // service_ null for SetUp to notice.
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    store_ = new Store(dbPath_);
    ServiceConfig config;
    // Port 0 lets the system pick a free port, so parallel runs do not collide; bind() returns the
    // number that the clients then use.
    config.port = 0;
    // StalledConnectionsDoNotKeepOthersWaiting opens six silent connections in order to exceed
    // this number. Raising it means raising the count there too.
    config.threads = 4;
    service_ = new HttpService(*store_, config);
    // Binding comes before the thread starts, so port_ has its final value before anything else
    // can read it.
    port_ = service_->bind();
    // listen() occupies its thread until stop() is called, so it cannot run on the thread that
    // runs the tests.
    thread_ = new std::thread([] { service_->listen(); });
    // The new thread needs a moment to get into listen(). Without this wait the first test would
    // race against the start.
    while (!service_->isRunning())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Takes things down in the reverse order of their making. After a set-up that ended early the
  // later pointers are still null, and deleting a null pointer does nothing.
  static void TearDownTestSuite() {
    if (service_) {
      // stop() has to come before join(), which waits for listen() to return. The join in turn has
      // to come before the delete, since destroying a thread that is still joinable terminates the
      // program.
      service_->stop();
      thread_->join();
    }
    delete thread_;
    // The service was constructed on *store_, so it goes before the store; the directory holding
    // the database file goes last, when nothing uses the file any more.
    delete service_;
    delete store_;
    delete dir_;
    // Clearing the pointers lets a repeated run in the same process start afresh, and keeps the
    // null check in SetUp meaningful if that run's set-up fails.
    thread_ = nullptr;
    service_ = nullptr;
    store_ = nullptr;
    dir_ = nullptr;
  }

  // Turns a failed suite set-up into a readable failure of the test at hand, instead of a crash on
  // a null pointer in its body.
  void SetUp() override { ASSERT_NE(service_, nullptr) << "the service did not start"; }

  // Makes a new client for each call, so requests share no connection and the helpers can be used
  // from several threads at once, as the concurrency test does.
  static httplib::Client client() {
    httplib::Client c("127.0.0.1", port_);
    // Both limits are in seconds. When one runs out the result tests as false, so a service that
    // hangs fails a test rather than blocking the run.
    c.set_connection_timeout(5);
    c.set_read_timeout(20);
    return c;
  }

  // Sends the body and the type exactly as given and checks nothing, so tests can send broken
  // forms or pair a good body with a wrong type. The result is false when no HTTP reply came, so
  // callers test it before using "->".
  static httplib::Result postRaw(const std::string &body,
                                 const std::string &contentType = "multipart/form-data; boundary=" +
                                                                  Boundary) {
    auto c = client();
    return c.Post("/lumio/json.php", body, contentType.c_str());
  }

  // The path may carry a query string, which the caller has already percent-encoded.
  static httplib::Result get(const std::string &path) {
    auto c = client();
    return c.Get(path.c_str());
  }

  // Posts a form; the reply must have status 200 and be a JSON object
  // written in ASCII only.
  static json post(const std::vector<Part> &parts) {
    auto res = postRaw(formBody(parts));
    EXPECT_TRUE(res);
    // ASSERT macros return without a value and so cannot be used in a function that returns json.
    // The failure is recorded above and a null value goes back; a caller's at() on it throws,
    // which GoogleTest reports as a failure of that test.
    if (!res)
      return json();
    EXPECT_EQ(res->status, 200) << res->body;
    EXPECT_TRUE(std::all_of(res->body.begin(), res->body.end(), [](char c) {
      // The cast matters where char is signed: there the byte 0xC3 is -61, which would pass as
      // less than 0x80.
      return (unsigned char)c < 0x80;
    })) << "non-ASCII in the reply";
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception. That value is no object, so the next check fails and prints the body.
    json reply = json::parse(res->body, nullptr, false);
    EXPECT_TRUE(reply.is_object()) << res->body;
    return reply;
  }

  // Looks a word up. The word travels as a UTF-8 text part; "normalized" is added only when asked
  // for and says that the text is already a key, which is how tests hand back a "previous" or
  // "next" from an earlier reply.
  static json equal(const std::string &lang, const std::string &word, bool normalized = false) {
    auto parts = with(form("equal", lang), {"word", word, true});
    if (normalized)
      parts.push_back({"normalized", "1"});
    return post(parts);
  }

  // Reads the entry from the store directly rather than over HTTP, which gives the checks a source
  // other than the reply they examine. An id without an entry gives -1, for the caller to compare
  // with the language it expects.
  static int languageOfEntry(std::int64_t id) {
    auto session = store_->lease();
    auto entry = session->entry(id);
    return entry ? entry->language : -1;
  }

  // Every member of a word file with its type; counts equal to their
  // arrays; a translation document per entry whose lists hold the other
  // three languages in ascending order.
  static void checkWordFile(const json &reply, int language) {
    // A failed ASSERT leaves this helper but not the test that called it. A missing member is
    // harsher: at() throws, and the exception ends the whole test.
    ASSERT_EQ(reply.at("result"), "ok");
    ASSERT_TRUE(reply.at("previous").is_string());
    ASSERT_TRUE(reply.at("next").is_string());
    ASSERT_TRUE(reply.at("count").is_number_integer());
    ASSERT_TRUE(reply.at("start").is_number_integer());
    ASSERT_TRUE(reply.at("starts").is_array());
    ASSERT_TRUE(reply.at("words").is_array());
    EXPECT_EQ(reply.at("count").get<size_t>(), reply.at("words").size());
    // Despite its name "start" is a count, the length of "starts", and not a position.
    EXPECT_EQ(reply.at("start").get<size_t>(), reply.at("starts").size());
    EXPECT_LE(reply.at("starts").size(), 50u);
    for (const auto &s : reply.at("starts"))
      EXPECT_TRUE(s.is_string());
    for (const auto &key : {reply.at("previous").get<std::string>(), reply.at("next").get<std::string>()}) {
      // An empty "previous" or "next" means that there is no neighbour on that side. Otherwise it
      // must be a key of the language, not a headword: DOG rather than dog, and for Serbian a word
      // in Cyrillic capitals.
      if (!key.empty()) {
        EXPECT_TRUE(isKeyText(language, QString::fromStdString(key))) << key;
      }
    }

    // Gives the language expected in each list, with others[k - 1] belonging to "t" plus k. For an
    // English word t1 is Serbian, t2 German and t3 French.
    const auto others = translationLanguages(language);
    for (const auto &entry : reply.at("words")) {
      // Adds the entry to the message of a check that fails in this round, which would otherwise
      // not say which entry was at fault.
      SCOPED_TRACE(entry.dump());
      ASSERT_TRUE(entry.at("word").is_string());
      ASSERT_TRUE(entry.at("type").is_string());
      // The size is in bytes, so the type is a single ASCII character.
      EXPECT_EQ(entry.at("type").get<std::string>().size(), 1u);
      ASSERT_TRUE(entry.at("id").is_number_integer());
      // An absent text is written as null, not left out: at() would throw on a missing member.
      EXPECT_TRUE(entry.at("notes").is_null() || entry.at("notes").is_string());
      EXPECT_TRUE(entry.at("explanation").is_null() || entry.at("explanation").is_string());
      EXPECT_TRUE(entry.at("glyphs").is_null() || entry.at("glyphs").is_string());
      ASSERT_TRUE(entry.contains("pict"));
      // Height, width and extension are required only of an entry with a picture; without one,
      // "pict" is still there and is null.
      if (!entry.at("pict").is_null()) {
        EXPECT_TRUE(entry.at("pict").is_number_integer());
        EXPECT_TRUE(entry.at("height").is_number_integer());
        EXPECT_TRUE(entry.at("width").is_number_integer());
        EXPECT_EQ(entry.at("ext"), ".png");
      }
      EXPECT_EQ(languageOfEntry(entry.at("id").get<std::int64_t>()), language);

      // The translations are not inside the entry. They are a member of the reply itself, named by
      // the entry's id in decimal, next to "result" and "count".
      const std::string id = std::to_string(entry.at("id").get<std::int64_t>());
      ASSERT_TRUE(reply.contains(id)) << "no translation document " << id;
      const json &document = reply.at(id);
      // Builds the member names: "t1" with its count "t1c", up to "t3" with "t3c".
      for (size_t k = 1; k <= 3; ++k) {
        const std::string list = "t" + std::to_string(k);
        ASSERT_TRUE(document.at(list + "c").is_number_integer());
        ASSERT_TRUE(document.at(list).is_array());
        EXPECT_EQ(document.at(list + "c").get<size_t>(), document.at(list).size());
        for (const auto &t : document.at(list)) {
          ASSERT_TRUE(t.at("word").is_string());
          EXPECT_EQ(t.at("type").get<std::string>().size(), 1u);
          ASSERT_TRUE(t.at("id").is_number_integer());
          EXPECT_TRUE(t.at("notes").is_null() || t.at("notes").is_string());
          // Only the presence of "e" is required here; its type is left open.
          EXPECT_TRUE(t.contains("e"));
          EXPECT_TRUE(t.at("pict").is_null() || t.at("pict").is_number_integer());
          EXPECT_TRUE(t.at("glyphs").is_null() || t.at("glyphs").is_string());
          EXPECT_EQ(languageOfEntry(t.at("id").get<std::int64_t>()), others[k - 1]) << t.dump();
        }
      }
    }
  }

  // These are pointers rather than objects so that the suite's set-up and tear-down decide when
  // each is made and destroyed. Being inline, they need no definition outside the class.
  static inline QTemporaryDir *dir_ = nullptr;
  static inline std::string dbPath_;
  static inline Store *store_ = nullptr;
  static inline HttpService *service_ = nullptr;
  static inline std::thread *thread_ = nullptr;
  // Written once before the listening thread starts and read only after that, so client threads
  // may read it without a lock.
  static inline int port_ = 0;
};

// One login attempt; "what" serves to name the row in a failure message.
struct AuthorizeCase {
  const char *what;
  std::string user;
  std::string digest;
  bool accepted;
};

// A refused login is not an HTTP error: post() requires status 200 here too, and the refusal shows
// in "result", whose exact text is left open. The digest is compared without regard to case.
TEST_F(ServiceTest, AuthorizeAcceptsTheKnownAccountOnly) {
  const AuthorizeCase cases[] = {
      {"guest with its digest", GuestUser, GuestDigest, true},
      {"digest in capitals", GuestUser, "06FCB407B8D7586C216857EAAE12B504", true},
      {"wrong digest", GuestUser, "00000000000000000000000000000000", false},
      {"empty digest", GuestUser, "", false},
      {"unknown user", "nobody@lumio.local", GuestDigest, false},
      {"empty user", "", GuestDigest, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const json reply = post(form("authorize", {}, c.user, c.digest));
    if (c.accepted) {
      EXPECT_EQ(reply.at("result"), "ok");
      EXPECT_EQ(reply.at("authorized"), true);
    } else {
      ASSERT_TRUE(reply.at("result").is_string());
      EXPECT_NE(reply.at("result"), "ok");
    }
  }
}

// Outside "authorize" an empty user is let in, but a user that is named must match its digest. A
// refusal must also carry no data, hence the check that "glyphs" is missing. The last request
// pairs an unknown name with a digest that is valid for another account.
TEST_F(ServiceTest, OtherActionsServeAnEmptyUserAndTheKnownAccountButRefuseAWrongDigest) {
  EXPECT_EQ(post(form("glyphs", {}, "", "")).at("result"), "ok");
  EXPECT_EQ(post(form("glyphs", {}, GuestUser, GuestDigest)).at("result"), "ok");
  const json refused = post(form("glyphs", {}, GuestUser, "ffffffffffffffffffffffffffffffff"));
  EXPECT_NE(refused.at("result"), "ok");
  EXPECT_FALSE(refused.contains("glyphs"));
  EXPECT_NE(post(with(form("equal", "EN", "someone", GuestDigest), {"word", "dog", true})).at("result"),
            "ok");
}

// The name is passed in already encoded, since formBody does not encode. What is checked is that
// such a name leads to an ordinary refusal with status 200, not to an error about the form.
TEST_F(ServiceTest, AUserNameWithLatin1LettersArrivesQuotedPrintable) {
  // "Jürgen" as the client sends a plain field: ü as =FC. No such account.
  EXPECT_NE(post(form("authorize", {}, "J=FCrgen", GuestDigest)).at("result"), "ok");
}

// The order of the list is part of the contract. Positions 0 to 45 are the domain labels with the
// indices 101 to 146, position 46 has index 38, and the remaining ones lie between 1 and 99. The
// index 104 on the zoological sense of dog is thus position 3.
TEST_F(ServiceTest, GlyphListFollowsTheClientsLabelOrder) {
  const json reply = post(form("glyphs"));
  ASSERT_EQ(reply.at("result"), "ok");
  const auto &glyphs = reply.at("glyphs");
  ASSERT_TRUE(reply.at("count").is_number_integer());
  ASSERT_EQ(reply.at("count").get<size_t>(), glyphs.size());
  // More than 47 glyphs are needed for the loop to reach all three of its branches.
  ASSERT_GT(glyphs.size(), 47u);
  std::set<int> rows;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(glyphs[i].at("idg").is_number_integer());
    ASSERT_TRUE(glyphs[i].at("grp").is_string());
    ASSERT_TRUE(glyphs[i].at("dsc").is_string());
    const int idg = glyphs[i].at("idg");
    // insert() reports false for a value already in the set, which is how a repeated index shows.
    EXPECT_TRUE(rows.insert(idg).second) << "row used twice";
    if (i < 46) {
      // The glyph index of a domain label is the label's number.
      EXPECT_EQ(idg, 101 + int(i));
      const auto label = DomainLabels[i];
      // rfind with start position 0 can match only at the beginning, so this asks whether the
      // description starts with the label; more text may follow it.
      EXPECT_EQ(
          glyphs[i].at("dsc").get<std::string>().rfind(std::string(label.data(), size_t(label.size())), 0),
          0u);
    } else if (i == 46) {
      EXPECT_EQ(idg, 38);
    } else {
      // Index 38 is excluded because the position before this range has taken it.
      EXPECT_TRUE(idg >= 1 && idg <= 99 && idg != 38);
    }
  }
}

TEST_F(ServiceTest, GlyphSheetHasARowPerGlyphAndWhiteElsewhere) {
  const auto res = get("/images/css/glyphs.png");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
  QImage sheet;
  ASSERT_TRUE(
      sheet.loadFromData(reinterpret_cast<const uchar *>(res->body.data()), int(res->body.size()), "PNG"));
  std::set<int> rows;
  const json glyphs = post(form("glyphs"));
  for (const auto &g : glyphs.at("glyphs"))
    rows.insert(g.at("idg").get<int>());
  ASSERT_FALSE(rows.empty());
  // A std::set is ordered, so its last element is the largest index. The set must not be empty for
  // this, hence the check before it.
  const int largest = *rows.rbegin();
  EXPECT_EQ(sheet.width(), 16);
  EXPECT_EQ(sheet.height(), 16 * largest);
  for (int row = 1; row <= largest; ++row) {
    // Stays true only if all 256 pixels of the row are opaque white; the loops stop at the first
    // one that is not. pixel() includes the alpha value, so a transparent pixel does not count as
    // white.
    bool white = true;
    for (int y = (row - 1) * 16; y < row * 16 && white; ++y)
      for (int x = 0; x < 16 && white; ++x)
        white = sheet.pixel(x, y) == qRgb(255, 255, 255);
    // Works in both directions: a listed glyph must have drawn something, and a row without a
    // glyph must have nothing in it.
    EXPECT_EQ(white, rows.count(row) == 0) << "row " << row;
  }
}

// A word and the key it must lead to, spelled out rather than computed. A minimum of 0 marks a
// word that has no entries.
struct WordCase {
  const char *lang;
  std::string word;
  const char *key;
  size_t minimumEntries;
};

// The rows show what the key rule does: "DOG!" loses its mark, œ becomes OE, ß becomes SS, blanks
// disappear, and Serbian in Latin letters turns into Cyrillic capitals, so that "šećer" gives
// ШЕЋЕР.
TEST_F(ServiceTest, EqualAnswersTheEntriesOfTheWordsKeyWithTranslationsAndNeighbours) {
  const WordCase cases[] = {
      {"DE", "Hund", "HUND", 3},   {"EN", "dog", "DOG", 5},
      {"EN", "DOG!", "DOG", 5},    {"FR", "cœur", "COEUR", 1},
      {"YU", "šećer", "ШЕЋЕР", 1}, {"YU", "Ljubav", "ЉУБАВ", 1},
      {"YU", "mesto", "МЕСТО", 2}, {"DE", "Straße ohne Eintrag", "STRASSEOHNEEINTRAG", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.word);
    const int language = languageIndexOf(QString::fromLatin1(c.lang));
    const json reply = equal(c.lang, c.word);
    checkWordFile(reply, language);
    EXPECT_GE(reply.at("words").size(), c.minimumEntries);
    const QString key = QString::fromUtf8(c.key);
    // Entries are compared by key and not by spelling, because words spelled differently can share
    // a key.
    for (const auto &entry : reply.at("words"))
      EXPECT_EQ(keyOf(language, entry.at("word")), key);
    // "starts" holds headwords whose key begins with the one searched for, the word itself
    // included: for HUND both Hund and Hundeanhänger qualify.
    for (const auto &word : reply.at("starts"))
      EXPECT_TRUE(keyOf(language, word).startsWith(key)) << word;
    // The neighbours are the keys right before and after in the language's order.
    auto session = store_->lease();
    const std::string previous = reply.at("previous"), next = reply.at("next");
    // Expected for each row, also for the word without entries, so a language's very first key
    // cannot serve as a row here.
    EXPECT_FALSE(previous.empty());
    // A key without entries is not part of the chain of keys. Its neighbours point at each other
    // and not back to it, so the round trip below would fail for it.
    if (c.minimumEntries > 0) {
      // Goes one step back and looks forward again: the "next" of the key before DOG must be DOG.
      // The same is then done on the other side.
      const json before = equal(c.lang, previous, true);
      EXPECT_EQ(QString::fromStdString(before.at("next").get<std::string>()), key);
      EXPECT_GT(before.at("count").get<int>(), 0);
      if (!next.empty()) { // šećer is the last Serbian key
        const json after = equal(c.lang, next, true);
        EXPECT_EQ(QString::fromStdString(after.at("previous").get<std::string>()), key);
        EXPECT_GT(after.at("count").get<int>(), 0);
      }
    }
  }
}

// Looks at the raw body as well, because parsing turns the escape back into the letter and the
// difference would no longer be visible.
TEST_F(ServiceTest, StartsListsHeadwordsInAlphabeticalOrderAndEscapesNonAscii) {
  auto res = postRaw(formBody(with(form("equal", "DE"), {"word", "Hund", true})));
  ASSERT_TRUE(res);
  // Hundeanhänger among the starts: ä as \u00e4.
  EXPECT_NE(res->body.find("Hundeanh\\u00e4nger"), std::string::npos);
  const json reply = json::parse(res->body);
  std::vector<QString> keys;
  for (const auto &word : reply.at("starts"))
    keys.push_back(keyOf(German, word));
  // Comparing QStrings goes by code unit. That is alphabetical for German keys, where ä has
  // already become A; Serbian keys need serbianLess instead.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(reply.at("starts").at(0), "Hund");
}

// Entries sharing one key are not simply listed in fixture order: the whole word's senses are
// gathered in front and the compound part follows.
TEST_F(ServiceTest, PartsOfCompoundsComeAfterTheWordsEntries) {
  // The fixture lists "Haus…" (a compound's first part) between senses of Haus.
  const json reply = equal("DE", "Haus");
  std::vector<std::string> words;
  for (const auto &entry : reply.at("words"))
    words.push_back(entry.at("word"));
  const auto firstPart = std::find(words.begin(), words.end(), "Haus\u2026");
  ASSERT_NE(firstPart, words.end());
  // At least three senses of Haus must stand before the first compound part. The check after it
  // allows nothing but compound parts from there on, so no sense can have been left behind.
  EXPECT_GE(std::count(words.begin(), firstPart, "Haus"), 3);
  EXPECT_TRUE(std::all_of(firstPart, words.end(), [](const std::string &w) { return w == "Haus\u2026"; }));
  EXPECT_EQ(reply.at("starts").at(0), "Haus");
}

// Takes an ordered_json because the plain json type sorts object members by name. A reply parsed
// as plain json would lose the order that is to be tested.
std::vector<std::string> memberNames(const nlohmann::ordered_json &object) {
  std::vector<std::string> names;
  for (const auto &member : object.items())
    names.push_back(member.key());
  return names;
}

// Checks the text of the reply, not just its content: the order of members at each level and the
// absence of blanks between tokens.
TEST_F(ServiceTest, WordFilesKeepTheirMemberOrderInCompactAsciiText) {
  using Names = std::vector<std::string>;
  // The two words with special letters are given as UTF-8 bytes. The literals are split because a
  // hex escape runs on as long as hex digits follow: in "\xa1e" the letter e would be taken as
  // part of the number.
  for (const auto &[lang, word] : std::vector<std::pair<std::string, std::string>>{{"EN", "dog"},
                                                                                   {"DE", "Hund"},
                                                                                   {"YU", "\xc5\xa1"
                                                                                          "e\xc4\x87"
                                                                                          "er"},
                                                                                   {"FR", "c\xc5\x93ur"}}) {
    SCOPED_TRACE(word);
    const auto res = postRaw(formBody(with(form("equal", lang), {"word", word, true})));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const auto reply = nlohmann::ordered_json::parse(res->body);
    // One line without blanks, every character beyond ASCII escaped.
    EXPECT_EQ(res->body, reply.dump(-1, ' ', true));
    // Starts with the seven fixed members. The loop then adds one name per entry, so the
    // translation documents must follow in the same order as the entries in "words".
    Names top{"result", "previous", "next", "count", "start", "starts", "words"};
    ASSERT_FALSE(reply.at("words").empty());
    for (const auto &entry : reply.at("words")) {
      top.push_back(std::to_string(entry.at("id").get<std::int64_t>()));
      Names members{"word", "type", "notes", "id", "explanation", "glyphs", "pict"};
      if (!entry.at("pict").is_null())
        members.insert(members.end(), {"height", "width", "ext"});
      EXPECT_EQ(memberNames(entry), members);
    }
    EXPECT_EQ(memberNames(reply), top);
    // Index 7 is the first name after the seven fixed ones, and so the first translation document.
    for (size_t i = 7; i < top.size(); ++i) {
      const auto &document = reply.at(top[i]);
      EXPECT_EQ(memberNames(document), (Names{"t1c", "t1", "t2c", "t2", "t3c", "t3"}));
      for (const char *list : {"t1", "t2", "t3"})
        for (const auto &translation : document.at(list))
          EXPECT_EQ(memberNames(translation), (Names{"word", "type", "notes", "id", "e", "pict", "glyphs"}));
    }
  }
}

TEST_F(ServiceTest, TranslationDocumentsListTheOtherLanguages) {
  const json reply = equal("EN", "dog");
  // The sense [zoo.] of dog: German Hund, a Serbian and a French translation.
  const json *zoo = nullptr;
  // Asks for notes that begin with the label. There is no break, so the last match stands. The
  // pointer refers into reply, which must therefore outlive it.
  for (const auto &entry : reply.at("words"))
    if (entry.at("notes").is_string() && entry.at("notes").get<std::string>().rfind("[zoo.]", 0) == 0)
      zoo = &entry;
  ASSERT_NE(zoo, nullptr);
  // The glyphs of an entry are given as text, while the glyph list gives "idg" as a number.
  EXPECT_EQ(zoo->at("glyphs"), "104");
  const json &document = reply.at(std::to_string(zoo->at("id").get<std::int64_t>()));
  std::vector<std::string> serbian, german, french;
  for (const auto &t : document.at("t1"))
    serbian.push_back(t.at("word"));
  for (const auto &t : document.at("t2"))
    german.push_back(t.at("word"));
  for (const auto &t : document.at("t3"))
    french.push_back(t.at("word"));
  // For German the position counts as well: Hund must come first. In the other two lists the word
  // may stand anywhere.
  EXPECT_EQ(german.front(), "Hund");
  EXPECT_NE(std::find(serbian.begin(), serbian.end(), "pas"), serbian.end());
  EXPECT_NE(std::find(french.begin(), french.end(), "chien"), french.end());
}

// Setting "normalized" is a statement about the text that is checked, not simply believed. ШЕЋЕР
// is a key and is looked up as it stands; "dog" is none, being in small letters, and is converted
// first, so it finds the same entries as DOG.
TEST_F(ServiceTest, NormalizedWordsAreKeys) {
  // A Serbian key is in Cyrillic capitals.
  const json byKey = equal("YU", "ШЕЋЕР", true);
  const json byWord = equal("YU", "šećer");
  EXPECT_EQ(byKey.at("words"), byWord.at("words"));
  EXPECT_GT(byKey.at("count").get<int>(), 0);
  // Serbian typed in Cyrillic, in either case, finds the same entries.
  EXPECT_EQ(equal("YU", "ШЕЋЕР").at("words"), byWord.at("words"));
  EXPECT_EQ(equal("YU", "шећер").at("words"), byWord.at("words"));
  // A normalised text that is no key goes through the key rule.
  EXPECT_EQ(equal("EN", "dog", true).at("words"), equal("EN", "DOG").at("words"));
}

// The tolerance applies to the lookup only: the entries come back in their own spelling, so
// "secer" answers with "šećer". Letters in the wrong order, as in "dgo", are not a matter of
// diacritics and find no entries.
TEST_F(ServiceTest, AWordTypedWithoutItsDiacriticsFindsTheEntriesOfItsWord) {
  const struct {
    const char *lang;
    const char *typed;
    const char *word; // the entries' own spelling, "" for none
  } cases[] = {
      {"YU", "secer", "\u0161e\u0107er"}, // šećer
      {"YU", "SECER", "\u0161e\u0107er"},
      {"YU", "\u0441\u0435\u0446\u0435\u0440", "\u0161e\u0107er"}, // сецер in Cyrillic
      {"DE", "Hundeanhaenger", "Hundeanh\u00e4nger"},
      {"DE", "Hundeanhanger", "Hundeanh\u00e4nger"}, // the key of ä is A already
      {"EN", "dgo", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    const json reply = equal(c.lang, c.typed);
    checkWordFile(reply, languageIndexOf(QString::fromLatin1(c.lang)));
    // A row without a word expects an ordinary reply with no entries; the shape of that reply has
    // already been checked above.
    if (!*c.word) {
      EXPECT_EQ(reply.at("count"), 0);
      continue;
    }
    ASSERT_GT(reply.at("count").get<int>(), 0);
    for (const auto &entry : reply.at("words"))
      EXPECT_EQ(entry.at("word"), c.word);
  }
}

// Keeps order and repetition, so a headword with three senses appears three times.
std::vector<std::string> wordsOf(const json &reply) {
  std::vector<std::string> words;
  for (const auto &entry : reply.at("words"))
    words.push_back(entry.at("word"));
  return words;
}

// The two halves of a reply are checked separately. "words" must hold the entries of one spelling,
// followed by those of a second one if the row names it; "starts" must begin with the given
// headword. A mistyped word thus has no entries but still has suggestions.
TEST_F(ServiceTest, AnInflectedFormFindsItsLemmaAndAMistypedWordSuggestsTheWordsSpelledLikeIt) {
  const struct {
    const char *lang;
    const char *typed;
    const char *word;     // every entry's spelling (any case), "" for no entries
    const char *leading;  // the first of "starts", "" for none
    // Rows that leave this out get the empty text, which below means that no second group of
    // entries is allowed.
    const char *own = ""; // the spelling of entries after those of word, if any
  } cases[] = {
      // Forms of the analysers' readings; Serbian lemmas ekavian and Serbian.
      {"EN", "women", "woman", "woman"},
      {"EN", "Ran", "run", "run"},
      {"EN", "better", "good", "good"},
      {"YU", "knjige", "knjiga", "knjiga"},
      {"YU", "КЊИГЕ", "knjiga", "knjiga"}, // КЊИГЕ
      {"YU", "mlijeka", "mleko", "mleko"},
      {"YU", "kruha", "hleb", "hleb"},
      {"FR", "chiens", "chien", "chien"},
      {"FR", "travaillé", "travailler", "travailler"},
      // A word only other languages' entries translate into has forms too.
      {"DE", "bewässert", "bewässern", "bewässern"},
      // Serbian's short and negated auxiliaries, from a table of our own.
      {"YU", "nije", "biti", "biti"},
      {"YU", "НЕЋЕ", "hteti", "hteti"},
      {"YU", "ga", "njega", "njega"}, // the short pronoun, as the long one
      {"YU", "njemu", "on", "on"},
      {"FR", "mieux", "bien", "bien"}, // a comparative of another stem
      // A form that is a headword too keeps its entries, and its lemma leads
      // the starts; the lemma's entries follow the form's own, or where it is
      // far better known (twice the translations) lead them (are: be).
      {"EN", "hearts", "heart", "heart", "hearts"},
      {"EN", "worked", "work", "work", "worked"},
      {"DE", "Häuser", "Haus", "Haus", "Häuser"},
      {"DE", "gearbeitet", "arbeiten", "arbeiten", "gearbeitet"},
      {"DE", "Hunde", "Hunde", "Hund", "Hund"}, // Hund: 18 translations, Hunde: 10
      // A form whose lemma is no headword finds nothing.
      {"EN", "mice", "", ""},
      // Mistyped: the nearest headwords; none within two edits, none at all.
      {"EN", "beatiful", "", "beautiful"},
      {"DE", "Hudn", "", "Hund"},
      {"FR", "maisson", "", "maison"},
      {"YU", "jabukka", "", "jabuka"},
      {"EN", "qqqqqxz", "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    const json reply = equal(c.lang, c.typed);
    checkWordFile(reply, languageIndexOf(QString::fromLatin1(c.lang)));
    const auto words = wordsOf(reply);
    if (*c.word) {
      ASSERT_FALSE(words.empty());
      // The entries of word, then those of own.
      const QString own = QString::fromUtf8(c.own).toLower();
      // Counts the entries at the front that are spelled like word. For "hearts" these are the
      // entries of heart, and what follows must be hearts; for "Hunde" the groups come the other
      // way round. QString does the lower-casing because it handles letters beyond ASCII.
      size_t i = 0;
      while (i < words.size() &&
             QString::fromStdString(words[i]).toLower() == QString::fromUtf8(c.word).toLower())
        ++i;
      EXPECT_GT(i, 0u);
      // Both directions matter: entries left over need a second spelling in the row, and a second
      // spelling in the row needs entries left over.
      EXPECT_EQ(i < words.size(), !own.isEmpty());
      for (; i < words.size(); ++i)
        EXPECT_EQ(QString::fromStdString(words[i]).toLower(), own);
    } else {
      EXPECT_TRUE(words.empty());
    }
    const auto &starts = reply.at("starts");
    // The first suggestion is compared exactly, capitals included, unlike the entries above.
    if (*c.leading) {
      ASSERT_FALSE(starts.empty());
      EXPECT_EQ(starts.at(0), c.leading);
    } else {
      EXPECT_TRUE(starts.empty()) << starts.dump();
    }
  }
}

TEST_F(ServiceTest, AContractionFindsTheWordsItJoins) {
  const struct {
    const char *typed;
    std::set<std::string> words; // the spellings of its entries, lower-cased
  } cases[] = {
      {"don't", {"do", "not"}},
      {"Don\u2019t", {"do", "not"}}, // a typographic apostrophe, a capital
      {"I'm", {"i", "be"}},
      {"it's", {"it", "be"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    // A set drops order and repeated senses. Comparing whole sets then also fails on an entry of a
    // third word.
    std::set<std::string> words;
    for (const std::string &word : wordsOf(equal("EN", QString(c.typed).toStdString())))
      words.insert(QString::fromStdString(word).toLower().toStdString());
    EXPECT_EQ(words, c.words);
  }
}

// The Serbian Cyrillic alphabet, written here independently of the service.
int serbianRank(char16_t c) {
  static const std::u16string alphabet = u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ";
  // A character outside the alphabet is not found, and the result becomes -1, which places it
  // before А.
  return int(alphabet.find(c));
}

// The first differing letter decides, and if there is none the shorter word comes first. ЛЕП is
// less than ЉУБАВ because Л has rank 12 and Љ rank 13, although the code point of Љ is the lower
// one.
bool serbianLess(const QString &a, const QString &b) {
  for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i])
      return serbianRank(a[i].unicode()) < serbianRank(b[i].unicode());
  return a.size() < b.size();
}

// Follows the chain of "next" links from one end and checks three things about it: each link back
// agrees with the step just made, the order is that of the alphabet, and no key comes twice.
TEST_F(ServiceTest, SerbianNeighboursFollowTheSerbianCyrillicAlphabet) {
  // From before the first key, "next" walks every Serbian headword key.
  std::vector<QString> walked;
  // An empty word has no entries but still has a neighbour: its "next" is the first key of the
  // language.
  std::string next = equal("YU", "").at("next");
  // An empty "next" ends the walk. The limit of 500 is there so that links running in a circle
  // cannot keep the test going for ever.
  while (!next.empty() && walked.size() < 500) {
    walked.push_back(QString::fromStdString(next));
    const json reply = equal("YU", next, true);
    EXPECT_GT(reply.at("count").get<int>(), 0) << next;
    // The current key has already been added, so the one before it is second from the end. The
    // first key has no predecessor and must report an empty one.
    EXPECT_EQ(reply.at("previous").get<std::string>(),
              walked.size() > 1 ? walked[walked.size() - 2].toStdString() : std::string());
    next = reply.at("next");
  }
  ASSERT_GT(walked.size(), 20u);
  EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end(), serbianLess));
  // The list is known to be sorted at this point, so equal keys would stand side by side and
  // looking at neighbours is enough.
  EXPECT_EQ(std::adjacent_find(walked.begin(), walked.end()), walked.end());
  // Not code-point order: Ђ, Ћ, Џ, Љ and Њ stand where the alphabet puts them.
  EXPECT_FALSE(std::is_sorted(walked.begin(), walked.end()));
  // Gives the position of a key in the walk, or walked.size() if the walk did not meet it.
  const auto at = [&](const char *key) {
    return std::find(walked.begin(), walked.end(), QString::fromUtf8(key)) - walked.begin();
  };
  EXPECT_LT(at("ДОБАР"), at("ЂАК"));
  EXPECT_LT(at("ЂАК"), at("ЖАБА"));
  EXPECT_LT(at("ЧАША"), at("ЏЕМ"));
  EXPECT_LT(at("ЏЕМ"), at("ШЕЋЕР"));
  EXPECT_LT(at("ЛЕП"), at("ЉУБАВ"));
  EXPECT_LT(at("ЉУБАВ"), at("МАЧКА"));
}

// An id selects a headword, not a single sense: the reply must equal that of a lookup by the word,
// neighbours and suggestions included.
TEST_F(ServiceTest, SearchByIdAnswersTheWordFileOfTheEntrysHeadword) {
  const json hund = equal("DE", "Hund");
  const std::int64_t id = hund.at("words").at(0).at("id");
  const json byId = post(with(form("search", "DE"), {"wid", std::to_string(id)}));
  checkWordFile(byId, German);
  EXPECT_EQ(byId, hund);
  // Without "wid", or an id of another language or of no entry: no entries.
  for (const auto &parts : {form("search", "DE"), with(form("search", "EN"), {"wid", std::to_string(id)}),
                            with(form("search", "DE"), {"wid", "1234567890"})}) {
    // These requests are well-formed, so they are answered with status 200 and an empty list. An
    // id that is not a number is another matter and gets a 400 in the test of bad requests.
    const json reply = post(parts);
    checkWordFile(reply, German);
    EXPECT_EQ(reply.at("count"), 0);
    EXPECT_EQ(reply.at("words"), json::array());
  }
}

// Serves two tests: "up" is sent as the field "up" by the one for "contains" and as the field
// "word" by the one for "fulltext".
struct TermCase {
  const char *lang;
  std::string up;
  const char *expected;
};

// The text may stand anywhere in a headword's key, so UNDEHALS finds Hundehalsband. Each word
// returned must hold the text, and the expected one must be among them.
TEST_F(ServiceTest, ContainsListsHeadwordsWhoseKeyHoldsTheText) {
  const TermCase cases[] = {
      {"EN", "HOUSE", "build a house"}, // trigram index
      {"EN", "OG", "dog"},              // shorter than a trigram
      {"DE", "UNDEHALS", "Hundehalsband"},
      {"YU", "ЂА", "đak"},
      {"YU", "ЋЕР", "šećer"},
      {"YU", "šećer", "šećer"}, // not a key: keyed by the service
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.up);
    const int language = languageIndexOf(QString::fromLatin1(c.lang));
    const json reply = post(with(form("contains", c.lang), {"up", c.up, true}));
    ASSERT_TRUE(reply.at("count").is_number_integer());
    ASSERT_TRUE(reply.at("word").is_array());
    EXPECT_EQ(reply.at("count").get<size_t>(), reply.at("word").size());
    EXPECT_GT(reply.at("count").get<int>(), 0);
    // The text the keys should contain if the row does not already give a key. For "šećer" this is
    // ШЕЋЕР; the text itself is the fallback where no key can be made of it.
    const QString up = keyOf(language, c.up).isEmpty() ? QString::fromStdString(c.up) : keyOf(language, c.up);
    // A row that already is key text, such as "OG", is searched for unchanged; any other is
    // replaced by the key worked out above.
    for (const auto &word : reply.at("word"))
      EXPECT_TRUE(keyOf(language, word)
                      .contains(isKeyText(language, QString::fromStdString(c.up))
                                    ? QString::fromStdString(c.up)
                                    : up))
          << word;
    const auto &words = reply.at("word");
    EXPECT_NE(std::find(words.begin(), words.end(), c.expected), words.end());
  }
  // No match, and an empty text, both give a count of 0 with status 200. An empty text does not
  // mean all headwords.
  EXPECT_EQ(post(with(form("contains", "EN"), {"up", "QQQQQ", true})).at("count"), 0);
  EXPECT_EQ(post(with(form("contains", "EN"), {"up", "", true})).at("count"), 0);
}

// The text is matched against more than the headword: a word from a definition or a note must lead
// to the headword it belongs to. Quotes and an asterisk are typed text here and must not change
// how the search works.
TEST_F(ServiceTest, FulltextFindsWordsNotesAndExplanations) {
  const TermCase cases[] = {
      {"DE", "Wolf", "Hund"},         // a WikDict definition
      {"EN", "barrel-making", "dog"}, // a note
      {"FR", "chien", "chien"},       // the word itself
      {"EN", "\"dog\"*", "dog"},      // query syntax stays text
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.up);
    const json reply = post(with(form("fulltext", c.lang), {"word", c.up, true}));
    ASSERT_TRUE(reply.at("count").is_number_integer());
    EXPECT_EQ(reply.at("count").get<size_t>(), reply.at("word").size());
    const auto &words = reply.at("word");
    EXPECT_NE(std::find(words.begin(), words.end(), c.expected), words.end()) << reply.dump();
  }
  // Marks alone leave no word to search for, and the answer is an empty list instead of an error.
  EXPECT_EQ(post(with(form("fulltext", "EN"), {"word", "?!", true})).at("count"), 0);
  // Every word is required; OR is a word like any other.
  EXPECT_EQ(post(with(form("fulltext", "EN"), {"word", "dog OR xyzzy", true})).at("count"), 0);
}

// Written out in full, without formBody, so that a mistake in that helper cannot go unnoticed by
// being made in all requests alike.
TEST_F(ServiceTest, ALiteralRequestAsTheClientWritesIt) {
  // In the word's bytes the letter e is written as \x65, because a plain e after \xa1 or \x87
  // would be read as another digit of the escape.
  const std::string body = "----------121620231455123\r\n"
                           "Content-Disposition: form-data; name=\"action\"\r\n"
                           "Content-Type: text/plain\r\n"
                           "Content-Transfer-Encoding: quoted-printable\r\n"
                           "\r\n"
                           "equal\r\n"
                           "----------121620231455123\r\n"
                           "Content-Disposition: form-data; name=\"user\"\r\n"
                           "Content-Type: text/plain\r\n"
                           "Content-Transfer-Encoding: quoted-printable\r\n"
                           "\r\n"
                           "guest@lumio.local\r\n"
                           "----------121620231455123\r\n"
                           "Content-Disposition: form-data; name=\"passmd5\"\r\n"
                           "Content-Type: text/plain\r\n"
                           "Content-Transfer-Encoding: quoted-printable\r\n"
                           "\r\n"
                           "06fcb407b8d7586c216857eaae12b504\r\n"
                           "----------121620231455123\r\n"
                           "Content-Disposition: form-data; name=\"lang\"\r\n"
                           "Content-Type: text/plain\r\n"
                           "Content-Transfer-Encoding: quoted-printable\r\n"
                           "\r\n"
                           "YU\r\n"
                           "----------121620231455123\r\n"
                           "Content-Disposition: form-data; name=\"word\"\r\n"
                           "Content-Type: text; charset=\"utf-8\"\r\n"
                           "Content-Transfer-Encoding: binary\r\n"
                           "\r\n"
                           "\xc5\xa1\x65\xc4\x87\x65r\r\n" // šećer
                           "----------121620231455123--\r\n";
  // The boundary in the header has eight hyphens; the delimiters in the body have ten, two of them
  // being part of the multipart syntax.
  const auto res = postRaw(body, "multipart/form-data; boundary=--------121620231455123");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  const json reply = json::parse(res->body);
  checkWordFile(reply, Serbian);
  ASSERT_GT(reply.at("count").get<int>(), 0);
  EXPECT_EQ(reply.at("words").at(0).at("word"), "šećer");
  EXPECT_NE(res->body.find("\\u0161e\\u0107er"), std::string::npos);
}

// Body and type are separate because some rows send a good form under a wrong type and others a
// broken form under the right one.
struct BadRequestCase {
  const char *what;
  std::string body;
  std::string contentType;
  int status;
};

// An error is answered in JSON too, with "result" set to "error" and a message, so a client can
// parse replies of either kind alike. postRaw is used because post() insists on status 200.
TEST_F(ServiceTest, BadRequestsGetAClearErrorReplyAndTheServiceGoesOn) {
  const std::string multipart = "multipart/form-data; boundary=" + Boundary;
  // A missing field counts as an error where an empty one does not: "no user" has no such part at
  // all, while form() sends an empty one and is served. The last row sends 70 * 1024 = 71,680
  // letters, more than the 65,536 bytes allowed, and gets a status of its own.
  const BadRequestCase cases[] = {
      {"no action", formBody({{"user", ""}, {"passmd5", ""}}), multipart, 400},
      {"unknown action", formBody(form("translate", "EN")), multipart, 400},
      {"no user", formBody({{"action", "glyphs"}, {"passmd5", ""}}), multipart, 400},
      {"no lang", formBody(with(form("equal"), {"word", "dog", true})), multipart, 400},
      {"unknown lang", formBody(with(form("equal", "XX"), {"word", "dog", true})), multipart, 400},
      {"no word", formBody(form("equal", "EN")), multipart, 400},
      {"no up", formBody(form("contains", "EN")), multipart, 400},
      {"wid not a number", formBody(with(form("search", "EN"), {"wid", "12abc"})), multipart, 400},
      {"negative wid", formBody(with(form("search", "EN"), {"wid", "-5"})), multipart, 400},
      {"not a form", "action=glyphs&user=&passmd5=", "application/x-www-form-urlencoded", 400},
      {"malformed multipart", "this is not a form", multipart, 400},
      {"unterminated part",
       "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nequ", multipart, 400},
      {"no boundary", formBody(form("glyphs")), "multipart/form-data", 400},
      {"another boundary", formBody(form("glyphs")), "multipart/form-data; boundary=other", 400},
      {"a part without a name",
       "--" + Boundary + "\r\nContent-Type: text/plain\r\n\r\nequal\r\n--" + Boundary + "--\r\n", multipart,
       400},
      {"body over 64 KiB", formBody(with(form("equal", "EN"), {"word", std::string(70 * 1024, 'a'), true})),
       multipart, 413},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const auto res = postRaw(c.body, c.contentType);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status);
    const json reply = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << res->body;
    EXPECT_EQ(reply.at("result"), "error");
    EXPECT_TRUE(reply.at("message").is_string());
  }
  // An ordinary request afterwards shows that none of the broken ones has stopped the service.
  EXPECT_EQ(post(form("glyphs")).at("result"), "ok");
}

// Variants that the multipart rules allow although formBody does not write them: text before the
// first delimiter, a quoted boundary, a further parameter ahead of it, and a name without quotes.
TEST_F(ServiceTest, FormsWithAPreambleQuotedBoundaryOrTokenNamesAreRead) {
  const std::string glyphs = formBody(form("glyphs"));
  // One part is written by hand, with an unquoted name and no headers beyond its disposition. It
  // ends in a line break, so the output of formBody can follow directly with its own delimiter.
  const std::string tokenName = "--" + Boundary +
                                "\r\nContent-Disposition: form-data; name=action\r\n\r\nglyphs\r\n" +
                                formBody({{"user", ""}, {"passmd5", ""}});
  for (const auto &[body, type] : std::vector<std::pair<std::string, std::string>>{
           {"a preamble\r\n" + glyphs, "multipart/form-data; boundary=" + Boundary},
           {glyphs, "multipart/form-data; boundary=\"" + Boundary + "\""},
           {glyphs, "multipart/form-data; charset=utf-8; boundary=" + Boundary},
           {tokenName, "multipart/form-data; boundary=" + Boundary}}) {
    SCOPED_TRACE(type);
    const auto res = postRaw(body, type);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    // value() gives "" if the member is missing but throws if the reply is not an object, so a
    // reply that is not JSON fails the test as well.
    EXPECT_EQ(json::parse(res->body, nullptr, false).value("result", ""), "ok");
  }
}

// The body is a good form, so the 400 can only come from its declared type: the real Content-Type
// decides, even when this header names a fitting type and boundary.
TEST_F(ServiceTest, AFormTypeHeaderFromTheClientIsNotTakenForTheForm) {
  // The service keeps a form's own type under this name while the body is
  // read; a client that sends the name itself gains nothing by it.
  auto c = client();
  const auto res =
      c.Post("/lumio/json.php", {{"Lumio-Form-Type", "multipart/form-data; boundary=" + Boundary}},
             formBody(form("glyphs")), "application/octet-stream");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);
  EXPECT_EQ(json::parse(res->body, nullptr, false).value("result", ""), "error");
}

TEST_F(ServiceTest, ACompressedFormIsRefusedWithoutBeingDecompressed) {
  // Decompressed, 64 KiB of zeros in gzip would be 64 MiB; the size limit
  // holds for the body as it arrives, so no compressed body is opened.
  auto c = client();
  // Makes the client send the body gzip-compressed with a matching Content-Encoding. httplib does
  // so only when it is built with compression support; without that the form would go out as it is
  // and the expected 415 would not come.
  c.set_compress(true);
  const auto res = c.Post("/lumio/json.php", formBody(form("glyphs")),
                          ("multipart/form-data; boundary=" + Boundary).c_str());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 415);
  EXPECT_EQ(json::parse(res->body, nullptr, false).value("result", ""), "error");
  // The same form sent uncompressed is served, so it was the encoding that was refused and not the
  // content.
  EXPECT_EQ(post(form("glyphs")).at("result"), "ok");
}

// Tells two failures apart: a number that belongs to no picture is a 404, while a missing id or
// one that is not a number is a 400. The path of the forms answers POST only, so a GET there
// counts as an unknown page.
TEST_F(ServiceTest, UnknownPathsAndPicturesAreAnsweredWithErrors) {
  for (const auto &[path, status] :
       std::vector<std::pair<std::string, int>>{{"/images/picture/?id=999999", 404},
                                                {"/images/picture/?id=abc", 400},
                                                {"/images/picture/", 400},
                                                {"/no/such/page", 404},
                                                {"/lumio/json.php", 404}}) {
    SCOPED_TRACE(path);
    const auto res = get(path);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, status);
    const json reply = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << res->body;
    EXPECT_EQ(reply.at("result"), "error");
  }
}

TEST_F(ServiceTest, PicturesOfIllustratedEntriesArePngs) {
  const json reply = equal("EN", "dog");
  const json *illustrated = nullptr;
  // Takes the last illustrated entry. The pointer refers into reply, which stays alive until the
  // end of the test.
  for (const auto &entry : reply.at("words"))
    if (!entry.at("pict").is_null())
      illustrated = &entry;
  ASSERT_NE(illustrated, nullptr);
  const auto res = get("/images/picture/?id=" + std::to_string(illustrated->at("pict").get<int>()));
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
  QImage picture;
  ASSERT_TRUE(
      picture.loadFromData(reinterpret_cast<const uchar *>(res->body.data()), int(res->body.size()), "PNG"));
  // The size reported with the entry must be that of the picture actually served, because a client
  // can lay out its page from the reply before it loads the picture.
  EXPECT_EQ(picture.width(), illustrated->at("width").get<int>());
  EXPECT_EQ(picture.height(), illustrated->at("height").get<int>());
}

// Reads a number of up to four bytes, going from the last byte to the first because the last is
// the most significant. The bytes 22 56 00 00 in hex give 0x5622, which is 22050. The caller makes
// sure that the range lies within the text.
std::uint32_t littleEndian(const std::string &bytes, size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
  return value;
}

// The texts cover what a query string can bring: a plain word, blanks with umlauts, %26 as an
// ampersand that must not end the parameter, and typographic quotes with a euro sign.
TEST_F(ServiceTest, SpeakAnswersAWaveFileWithSound) {
  for (const char *path :
       {"/v2/Http.svc/Speak?appId=lumio-local&text=work&language=en",
        "/v2/Http.svc/Speak?appId=lumio-local&text=Gr%C3%BC%C3%9F%20Gott%20%26%20mehr&language=de",
        "/v2/Http.svc/Speak?appId=lumio-local&text=c%C5%93ur&language=fr",
        "/v2/Http.svc/"
        "Speak?appId=lumio-local&text=%E2%80%9Eth%E1%BA%BF%E2%80%9C%20%C3%A0%20%E2%82%AC5&language=fr"}) {
    SCOPED_TRACE(path);
    const auto res = get(path);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(res->get_header_value("Content-Type"), "audio/wav");
    const std::string &wav = res->body;
    // With a 16-byte format chunk and no other chunks the sound data begin at byte 44. Beyond
    // asking for at least some data, this makes the fixed offsets below valid to read.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The size in a RIFF header leaves out the first eight bytes, the tag and the size field
    // itself.
    EXPECT_EQ(littleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(littleEndian(wav, 16, 4), 16u); // format chunk size
    EXPECT_EQ(littleEndian(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(littleEndian(wav, 22, 2), 1u);  // mono
    const std::uint32_t rate = littleEndian(wav, 24, 4);
    EXPECT_EQ(rate, 22050u);
    // Bytes per second: 22050 samples of two bytes each on one channel make 44100.
    EXPECT_EQ(littleEndian(wav, 28, 4), rate * 2);
    EXPECT_EQ(littleEndian(wav, 32, 2), 2u);
    EXPECT_EQ(littleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(littleEndian(wav, 40, 4), wav.size() - 44);
    int loudest = 0;
    // Reads one 16-bit sample per step; the condition i + 1 keeps an odd last byte from being read
    // past the end. The cast restores the sign, so 0xFC18 becomes -1000, and the absolute value is
    // taken as int, where -32768 has a positive counterpart.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
      loudest = std::max(loudest, std::abs(int(std::int16_t(littleEndian(wav, i, 2)))));
    // A correct header could still precede nothing but zeros. The threshold asks for at least one
    // sample clearly above silence, out of a possible 32767.
    EXPECT_GT(loudest, 1000) << "silent";
  }
}

// A wrong or missing application id gives 403; with the right id, a request that cannot be spoken
// gives 400.
TEST_F(ServiceTest, SpeakRefusesAForeignAppIdAndUnsupportedRequests) {
  // The broken UTF-8 comes in three kinds: B7 B7 are continuation bytes without a first byte, C0
  // AF is an overlong form, and ED A0 80 encodes a surrogate. Greek is well-formed but outside the
  // scripts accepted here, and %10 is a control character.
  for (const auto &[path, status] : std::vector<std::pair<std::string, int>>{
           {"/v2/Http.svc/Speak?appId=other&text=work&language=en", 403},
           {"/v2/Http.svc/Speak?text=work&language=en", 403},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=rad&language=sr", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=&language=en", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=" + std::string(600, 'a') + "&language=en", 400},
           // Other scripts, which espeak-ng mishandles (U+0DF7 made it read
           // freed memory), broken UTF-8 and control characters.
           {"/v2/Http.svc/Speak?appId=lumio-local&text=hous%E0%B7%B7e&language=en", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=%CE%BB%CF%8C%CE%B3%CE%BF%CF%82&language=de", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=hous%B7%B7e&language=en", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=%C0%AF&language=en", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=%ED%A0%80&language=fr", 400},
           {"/v2/Http.svc/Speak?appId=lumio-local&text=HTT%10P&language=en", 400}}) {
    // Shortened because one of the paths carries 600 letters.
    SCOPED_TRACE(path.substr(0, 80));
    const auto res = get(path);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, status);
    EXPECT_EQ(json::parse(res->body, nullptr, false).value("result", ""), "error");
  }
}

TEST_F(ServiceTest, ManualPageNamesTheCommandsAndTheSourcesWithLicences) {
  const auto res = get("/lumio/man");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // Samples of what the page must mention: commands, keys, data sources and licences. They may
  // stand anywhere in it, so the layout can change freely.
  for (const char *text : {"<!DOCTYPE html>", "Search containing", "F7", "Ctrl+Q", "Reverse translation",
                           "freedict-eng-deu", "GPL-3.0", "CC-BY-SA-3.0", "apertium-hbs-eng", "Unicode"})
    EXPECT_NE(res->body.find(text), std::string::npos) << text;
}

// Uses plain sockets, since an HTTP client would send its request to the end.
TEST_F(ServiceTest, StalledConnectionsDoNotKeepOthersWaiting) {
  // More silent connections than worker threads; each is dropped when its
  // read times out, and requests meanwhile are still answered.
  std::vector<int> sockets;
  // Six connections against the four threads set in SetUpTestSuite, so each worker can be held by
  // a silent one with some still queueing.
  for (int i = 0; i < 6; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    // The blank line that ends the headers is missing, so the service has to go on waiting for
    // more. The send below leaves out the terminating zero of the literal, which is not part of
    // the request.
    const char partial[] = "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\n";
    ASSERT_GT(::send(fd, partial, sizeof partial - 1, 0), 0);
    sockets.push_back(fd);
  }
  // The answer has to come within the 20 seconds that client() waits for a reply, so a service
  // that let silent connections hold its workers for longer would fail here.
  EXPECT_EQ(post(form("glyphs")).at("result"), "ok");
  for (int fd : sockets)
    ::close(fd);
}

// Eight threads send ten lookups each at the same moment, more than the service has workers, while
// the store is read from several threads.
TEST_F(ServiceTest, ConcurrentClientsGetCompleteReplies) {
  std::vector<std::thread> clients;
  // Counted by all the threads at once, hence atomic. The threads only count; the one check is
  // made on the test's own thread after they have ended.
  std::atomic<int> good{0};
  // Each thread gets its own copy of t, which changes as the loop goes on. The counter is shared
  // by reference and outlives the threads because they are joined below.
  for (int t = 0; t < 8; ++t)
    clients.emplace_back([&good, t] {
      for (int i = 0; i < 10; ++i) {
        // Odd threads ask for an English word and even ones for a German word, so lookups in two
        // languages overlap.
        const auto res = postRaw(
            formBody(with(form("equal", t % 2 ? "EN" : "DE"), {"word", t % 2 ? "dog" : "Hund", true})));
        if (res && res->status == 200 && json::parse(res->body, nullptr, false).value("result", "") == "ok")
          ++good;
      }
    });
  for (auto &c : clients)
    c.join();
  // Eight threads times ten requests; a single lost, refused or damaged reply makes the sum fall
  // short.
  EXPECT_EQ(good.load(), 80);
}

} // namespace
} // namespace lumio::server
