#pragma once

#include "spellingindex.h"
#include "sqlitedb.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lumio::server {

// An entry as the replies show it. Empty texts stand for database NULLs.
struct EntryRow {
  std::int64_t id = 0;
  int language = 0;
  std::string word;
  std::string type;
  std::string notes;
  std::string explanation;
  std::string glyphs;
  std::int64_t pictureId = 0; // 0: no picture
  int pictureWidth = 0;
  int pictureHeight = 0;
  std::string pictureExt;
};

struct Blob {
  std::string mime;
  std::string data;
};

struct SourceRow {
  std::string name;
  std::string description;
  std::string licence;
  std::string url;
};

// An inflected form's lemma: its key and its word.
struct Lemma {
  std::string key;
  std::string word;
};

class StoreSession;

// What the sessions share: indexes kept in memory, each read from the
// database at its first use.
class SharedIndexes {
public:
  // Reads every index now.
  void readAll(StoreSession &session);
  // The language's headwords by spelling.
  const SpellingIndex &spelling(int language, StoreSession &session);
  // False for a key that is no inflected form. Most keys asked for are
  // none, and are told so without a query.
  bool mayBeForm(int language, std::string_view key, StoreSession &session);

private:
  std::array<std::once_flag, 4> spellingRead_;
  std::array<SpellingIndex, 4> spelling_;
  std::once_flag formKeysRead_;
  std::vector<std::uint64_t> formKeys_; // sorted hashes of language and key
};

// One read-only connection to the database with its prepared statements;
// used by one thread at a time.
class StoreSession {
public:
  explicit StoreSession(const std::string &path,
                        std::shared_ptr<SharedIndexes> shared = std::make_shared<SharedIndexes>());

  // A read transaction around the queries of one request: they see one
  // state of the file. endRead() is false when the session cannot be used
  // again.
  void beginRead();
  bool endRead() noexcept;

  // The entries whose key is key, real entries before stubs, in import order.
  std::vector<EntryRow> entriesOfKey(int language, std::string_view key, int limit);
  std::optional<EntryRow> entry(std::int64_t id);
  // The translations of an entry in all languages, best first.
  std::vector<EntryRow> translationsOf(std::int64_t id);

  // The keys before and after a sort key in the language's order ("" at the ends).
  std::string previousKey(int language, std::string_view sortKey);
  std::string nextKey(int language, std::string_view sortKey);
  // The keys whose folded key (see foldedKey) is folded, at most limit.
  std::vector<std::string> keysFoldedAs(int language, std::string_view folded, int limit);
  // The lemmas of which key is an inflected form (WENT: GO).
  std::vector<Lemma> lemmasOf(int language, std::string_view key, int limit);
  // How well known the words of a key are: the direct translations of its
  // entries (the headwords' known, summed).
  std::int64_t knownOfKey(int language, std::string_view key);
  // The single-word headwords whose keys are within two edits of key, the
  // nearest first, among them the best known.
  std::vector<std::string> wordsSpelledLike(int language, std::string_view key, int limit);
  // Fills index with the language's single-word headwords.
  void readSpellingIndex(int language, SpellingIndex &index);
  // Calls add(language, key) for every key of the forms table.
  void readFormKeys(const std::function<void(int language, std::string_view key)> &add);
  // Headwords whose sort key begins with prefix, in alphabetical order.
  std::vector<std::string> wordsStartingWith(int language, std::string_view sortKeyPrefix, int limit);
  // Headwords whose key contains key (a trigram index for three letters and more).
  std::vector<std::string> wordsContaining(int language, std::string_view key, int limit);
  // Headwords of the entries that match a full-text query (FTS5 syntax), best first.
  std::vector<std::string> wordsMatching(int language, std::string_view query, int limit);

  std::optional<Blob> picture(std::int64_t id);
  std::optional<Blob> asset(std::string_view name);
  bool accountMatches(std::string_view user, std::string_view passmd5);
  std::vector<SourceRow> sources();
  // The database's layout and data versions (meta), and its entries by language.
  std::pair<int, int> versions();
  std::array<std::int64_t, 4> entryCounts();

private:
  Database db_;
  Statement begin_;
  Statement commit_;
  Statement entriesOfKey_;
  Statement entry_;
  Statement translations_;
  Statement previous_;
  Statement next_;
  Statement starting_;
  Statement folded_;
  Statement lemmas_;
  Statement known_;
  Statement spelling_;
  Statement headwordById_;
  Statement containingShort_;
  Statement containingTrigram_;
  Statement matching_;
  Statement picture_;
  Statement asset_;
  Statement account_;
  std::shared_ptr<SharedIndexes> shared_;
};

// What the service tells a balancer about its database.
struct DatabaseFacts {
  int schema = 0;
  int data = 0;
  std::array<std::int64_t, 4> entries{}; // by language index
};

// The database of the service: a pool of read-only sessions, one per worker
// thread that needs one at a time.
//
// A new database replaces the served one by a rename over its path: the
// next request sees the new file and is served from it, while requests
// already running finish on the old one. reopen() (on SIGHUP) does the same
// for whatever file is at the path, renamed or not.
class Store {
public:
  // Opens the database and checks its layout; throws SqliteError or
  // std::runtime_error for a missing or foreign file.
  explicit Store(std::string path);
  // Waits for the reading started by readIndexesInBackground.
  ~Store();
  Store(const Store &) = delete;
  Store &operator=(const Store &) = delete;

  // Reads the shared in-memory indexes on a thread of their own, so that
  // the first mistyped word of a language does not wait for them (about a
  // second on the full database). Requests that need one meanwhile wait.
  void readIndexesInBackground();

  // Serves the file now at the path to new requests, with indexes read
  // anew. A file of another layout is refused (and said so on stderr); the
  // served one stays.
  void reopen();

  // A session for one request, inside a read transaction. It goes back to
  // the pool when the request is done, unless the request failed with an
  // exception (a session left in an unknown state is closed instead) or
  // another database is served by then.
  class Lease {
  public:
    Lease(Store &store, std::unique_ptr<StoreSession> session, std::uint64_t generation);
    ~Lease();
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;
    StoreSession *operator->() const { return session_.get(); }
    StoreSession &operator*() const { return *session_; }
    std::uint64_t generation() const { return generation_; }

  private:
    Store &store_;
    std::unique_ptr<StoreSession> session_;
    std::uint64_t generation_;
    int exceptions_;
  };
  Lease lease();

  // The served database's versions, read now, and its entry counts (read
  // once per database). Throws when the database cannot be read.
  DatabaseFacts facts();

private:
  struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
  };
  // Under mutex_: switches to the file at the path if it is another one
  // than the served (or always, when forced) and of this layout.
  void followPath(bool force);
  void startReadingIndexes();

  std::string path_;
  std::mutex mutex_;
  std::shared_ptr<SharedIndexes> shared_ = std::make_shared<SharedIndexes>();
  std::vector<std::unique_ptr<StoreSession>> idle_;
  std::uint64_t generation_ = 0;
  FileIdentity served_;
  FileIdentity refused_;
  bool readingAhead_ = false;
  std::optional<std::array<std::int64_t, 4>> entryCounts_;
  std::vector<std::thread> readers_;
};

} // namespace lumio::server
