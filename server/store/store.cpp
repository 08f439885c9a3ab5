#include "store.h"

#include "foldedkey.h"
#include "schema.h"
#include "typecodes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <sys/stat.h>

namespace lumio::server {

namespace {

constexpr std::int64_t MappedBytes = std::int64_t(1) << 31;

constexpr std::string_view EntryColumns =
    "e.id, e.lang, e.word, e.type, e.notes, e.explanation, e.glyphs, e.picture_id, p.width, p.height, p.ext";
// The column after them that some queries add: what their rows are ordered by.
constexpr int OrderColumn = 11;

std::string entrySelect(std::string_view rest, std::string_view orderColumn = {}) {
  std::string sql = "SELECT ";
  sql += EntryColumns;
  if (!orderColumn.empty()) {
    sql += ", ";
    sql += orderColumn;
  }
  sql += ' ';
  sql += rest;
  return sql;
}

EntryRow readEntry(const Statement &s) {
  EntryRow row;
  row.id = s.integer(0);
  row.language = int(s.integer(1));
  row.word = s.text(2);
  row.type = s.text(3);
  row.notes = s.text(4);
  row.explanation = s.text(5);
  row.glyphs = s.text(6);
  if (!s.isNull(7) && !s.isNull(8)) {
    row.pictureId = s.integer(7);
    row.pictureWidth = int(s.integer(8));
    row.pictureHeight = int(s.integer(9));
    row.pictureExt = s.text(10);
  }
  return row;
}

std::vector<std::string> readWords(Statement &s) {
  std::vector<std::string> words;
  while (s.step())
    words.push_back(s.text(0));
  s.reset();
  return words;
}

// Rows in the order of their order column, rows of equal value in the order
// read. Queries whose rows arrive in the order of an index are ordered here
// rather than in SQL: for that SQLite would set up a sorter or a temporary
// index at every run, which costs more than the query itself.
std::vector<EntryRow> readOrderedEntries(Statement &s) {
  std::vector<std::pair<std::int64_t, EntryRow>> keyed;
  while (s.step())
    keyed.emplace_back(s.integer(OrderColumn), readEntry(s));
  s.reset();
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<EntryRow> rows;
  rows.reserve(keyed.size());
  for (auto &row : keyed)
    rows.push_back(std::move(row.second));
  return rows;
}

} // namespace

StoreSession::StoreSession(const std::string &path, std::shared_ptr<SharedIndexes> shared)
    : db_(path, Database::Mode::ReadOnly), begin_(db_.prepare("BEGIN")), commit_(db_.prepare("COMMIT")),
      // In id order, the order of the key's index; readOrderedEntries puts
      // stubs after the real entries, and parts of compounds ("Wasser-")
      // after both.
      entriesOfKey_(db_.prepare(entrySelect("FROM entry e LEFT JOIN picture p ON p.id = e.picture_id "
                                            "WHERE e.lang = ? AND e.key = ? ORDER BY e.id",
                                            "(e.type = '-') * 2 + e.is_stub"))),
      entry_(
          db_.prepare(entrySelect("FROM entry e LEFT JOIN picture p ON p.id = e.picture_id WHERE e.id = ?"))),
      // In to_id order, the order of the primary key; ranked in readOrderedEntries.
      translations_(db_.prepare(entrySelect("FROM translation t JOIN entry e ON e.id = t.to_id "
                                            "LEFT JOIN picture p ON p.id = e.picture_id "
                                            "WHERE t.from_id = ? ORDER BY t.to_id",
                                            "t.rank"))),
      previous_(db_.prepare("SELECT key FROM headword WHERE lang = ? AND sort_key < ? "
                            "ORDER BY sort_key DESC LIMIT 1")),
      next_(
          db_.prepare("SELECT key FROM headword WHERE lang = ? AND sort_key > ? ORDER BY sort_key LIMIT 1")),
      starting_(db_.prepare("SELECT word, sort_key FROM headword WHERE lang = ? AND sort_key >= ? "
                            "AND sort_key < ? ORDER BY sort_key, word LIMIT ?")),
      folded_(db_.prepare("SELECT DISTINCT key FROM headword WHERE lang = ? AND folded = ? LIMIT ?")),
      lemmas_(db_.prepare("SELECT lemma_key, lemma FROM form WHERE lang = ? AND key = ? LIMIT ?")),
      // Through the folded key's index: a few rows, where counting the
      // translations of the key's entries read hundreds.
      known_(db_.prepare("SELECT total(known) FROM headword WHERE lang = ? AND folded = ? AND key = ?")),
      // One word a key, the best known; no phrases, no parts of compounds
      // ("Wasser-", "Haus…"). SQLite takes the other columns from the row
      // of the maximum.
      spelling_(
          db_.prepare("SELECT id, key, max(known) FROM headword WHERE lang = ? AND instr(word, ' ') = 0 "
                      "AND word NOT LIKE '%-' AND word NOT LIKE '-%' AND word NOT LIKE '%…' "
                      "GROUP BY key")),
      headwordById_(db_.prepare("SELECT word FROM headword WHERE id = ?")),
      containingShort_(db_.prepare("SELECT word FROM headword WHERE lang = ? AND instr(key, ?) > 0 "
                                   "ORDER BY sort_key, word LIMIT ?")),
      containingTrigram_(
          db_.prepare("SELECT h.word FROM headword_trigram t JOIN headword h ON h.id = t.rowid "
                      "WHERE headword_trigram MATCH ? AND h.lang = ? "
                      "ORDER BY h.sort_key, h.word LIMIT ?")),
      matching_(db_.prepare("SELECT word FROM (SELECT e.word AS word, f.rank AS score FROM entry_fts f "
                            "JOIN entry e ON e.id = f.rowid WHERE entry_fts MATCH ? AND e.lang = ?) "
                            "GROUP BY word ORDER BY min(score), word LIMIT ?")),
      picture_(db_.prepare("SELECT mime, data FROM picture WHERE id = ?")),
      asset_(db_.prepare("SELECT mime, data FROM asset WHERE name = ?")),
      account_(db_.prepare("SELECT passmd5 FROM account WHERE user = ?")), shared_(std::move(shared)) {
  // Pages are read from a mapping of the file (shared by every session
  // through the system's page cache) instead of being copied in with a
  // system call each. SQLite caps the size at its own limit.
  db_.exec("PRAGMA mmap_size = " + std::to_string(MappedBytes));
  // The shared lock taken at the first read is kept until the session
  // closes, so SQLite neither locks and unlocks the file nor checks it for
  // changes (seven system calls) at every transaction. No other process
  // can write to the database while the service has it open: the importer
  // writes a new file and renames it into place, which the lock does not
  // stop.
  db_.exec("PRAGMA locking_mode = EXCLUSIVE");
}

void StoreSession::beginRead() { begin_.run(); }

bool StoreSession::endRead() noexcept {
  try {
    commit_.run();
    return true;
  } catch (const SqliteError &) {
    return false;
  }
}

std::vector<EntryRow> StoreSession::entriesOfKey(int language, std::string_view key, int limit) {
  entriesOfKey_.bind(1, language).bind(2, key);
  std::vector<EntryRow> rows = readOrderedEntries(entriesOfKey_);
  if (rows.size() > size_t(std::max(limit, 0)))
    rows.resize(size_t(std::max(limit, 0)));
  return rows;
}

std::optional<EntryRow> StoreSession::entry(std::int64_t id) {
  std::optional<EntryRow> row;
  entry_.bind(1, id);
  if (entry_.step())
    row = readEntry(entry_);
  entry_.reset();
  return row;
}

std::vector<EntryRow> StoreSession::translationsOf(std::int64_t id) {
  translations_.bind(1, id);
  return readOrderedEntries(translations_);
}

std::string StoreSession::previousKey(int language, std::string_view sortKey) {
  previous_.bind(1, language).bind(2, sortKey);
  std::string key = previous_.step() ? previous_.text(0) : std::string();
  previous_.reset();
  return key;
}

std::string StoreSession::nextKey(int language, std::string_view sortKey) {
  next_.bind(1, language).bind(2, sortKey);
  std::string key = next_.step() ? next_.text(0) : std::string();
  next_.reset();
  return key;
}

std::vector<std::string> StoreSession::wordsStartingWith(int language, std::string_view sortKeyPrefix,
                                                         int limit) {
  // Sort keys are ASCII, so every key that begins with the prefix sorts
  // below the prefix followed by DEL.
  const std::string end = std::string(sortKeyPrefix) + '\x7f';
  starting_.bind(1, language).bind(2, sortKeyPrefix).bind(3, end).bind(4, limit);
  std::vector<std::pair<std::string, std::string>> rows; // sort key, word
  while (starting_.step())
    rows.emplace_back(starting_.text(1), starting_.text(0));
  starting_.reset();
  // Among the words of one sort key, parts of compounds ("-wasser",
  // "Wasser-") come after the word itself.
  std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
    return a.first != b.first ? a.first < b.first : !isAffix(a.second) && isAffix(b.second);
  });
  std::vector<std::string> words;
  words.reserve(rows.size());
  for (auto &row : rows)
    words.push_back(std::move(row.second));
  return words;
}

std::vector<std::string> StoreSession::keysFoldedAs(int language, std::string_view folded, int limit) {
  folded_.bind(1, language).bind(2, folded).bind(3, limit);
  return readWords(folded_);
}

std::vector<Lemma> StoreSession::lemmasOf(int language, std::string_view key, int limit) {
  if (!shared_->mayBeForm(language, key, *this))
    return {};
  lemmas_.bind(1, language).bind(2, key).bind(3, limit);
  std::vector<Lemma> lemmas;
  while (lemmas_.step())
    lemmas.push_back({lemmas_.text(0), lemmas_.text(1)});
  lemmas_.reset();
  return lemmas;
}

std::int64_t StoreSession::knownOfKey(int language, std::string_view key) {
  const std::string folded =
      foldedKey(language, QString::fromUtf8(key.data(), qsizetype(key.size()))).toStdString();
  known_.bind(1, language).bind(2, folded).bind(3, key);
  const std::int64_t known = known_.step() ? known_.integer(0) : 0;
  known_.reset();
  return known;
}

namespace {

std::uint64_t formKeyHash(int language, std::string_view key) {
  std::uint64_t hash = 14695981039346656037u ^ std::uint64_t(language); // FNV-1a
  for (char c : key)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

} // namespace

const SpellingIndex &SharedIndexes::spelling(int language, StoreSession &session) {
  const size_t l = size_t(language);
  std::call_once(spellingRead_.at(l), [&] {
    session.readSpellingIndex(language, spelling_[l]);
    spelling_[l].finish();
  });
  return spelling_[l];
}

void SharedIndexes::readAll(StoreSession &session) {
  mayBeForm(0, {}, session); // every request asks it
  for (int language = 0; language < int(spelling_.size()); ++language)
    spelling(language, session);
}

bool SharedIndexes::mayBeForm(int language, std::string_view key, StoreSession &session) {
  std::call_once(formKeysRead_, [&] {
    session.readFormKeys([this](int formLanguage, std::string_view formKey) {
      formKeys_.push_back(formKeyHash(formLanguage, formKey));
    });
    std::sort(formKeys_.begin(), formKeys_.end());
  });
  return std::binary_search(formKeys_.begin(), formKeys_.end(), formKeyHash(language, key));
}

void StoreSession::readFormKeys(const std::function<void(int, std::string_view)> &add) {
  Statement keys = db_.prepare("SELECT DISTINCT lang, key FROM form");
  while (keys.step())
    add(int(keys.integer(0)), keys.text(1));
}

void StoreSession::readSpellingIndex(int language, SpellingIndex &index) {
  spelling_.bind(1, language);
  while (spelling_.step())
    index.add(spelling_.text(1), spelling_.integer(0), std::uint32_t(spelling_.integer(2)));
  spelling_.reset();
}

std::vector<std::string> StoreSession::wordsSpelledLike(int language, std::string_view key, int limit) {
  std::vector<std::string> words;
  for (std::int64_t id : shared_->spelling(language, *this).closest(key, size_t(limit))) {
    headwordById_.bind(1, id);
    if (headwordById_.step())
      words.push_back(headwordById_.text(0));
    headwordById_.reset();
  }
  return words;
}

std::vector<std::string> StoreSession::wordsContaining(int language, std::string_view key, int limit) {
  if (key.empty())
    return {};
  // The trigram index needs three characters (Cyrillic letters are two bytes each).
  const bool shortKey = (key.size() < 3) || (static_cast<unsigned char>(key[0]) >= 0x80 && key.size() < 6);
  if (shortKey) {
    containingShort_.bind(1, language).bind(2, key).bind(3, limit);
    return readWords(containingShort_);
  }
  // A key holds only letters and digits, so as a quoted string it is one phrase.
  containingTrigram_.bind(1, "\"" + std::string(key) + "\"").bind(2, language).bind(3, limit);
  return readWords(containingTrigram_);
}

std::vector<std::string> StoreSession::wordsMatching(int language, std::string_view query, int limit) {
  matching_.bind(1, query).bind(2, language).bind(3, limit);
  return readWords(matching_);
}

std::optional<Blob> StoreSession::picture(std::int64_t id) {
  std::optional<Blob> blob;
  picture_.bind(1, id);
  if (picture_.step())
    blob = Blob{picture_.text(0), picture_.text(1)};
  picture_.reset();
  return blob;
}

std::optional<Blob> StoreSession::asset(std::string_view name) {
  std::optional<Blob> blob;
  asset_.bind(1, name);
  if (asset_.step())
    blob = Blob{asset_.text(0), asset_.text(1)};
  asset_.reset();
  return blob;
}

bool StoreSession::accountMatches(std::string_view user, std::string_view passmd5) {
  account_.bind(1, user);
  const bool matches = account_.step() && account_.text(0) == passmd5;
  account_.reset();
  return matches;
}

std::vector<SourceRow> StoreSession::sources() {
  Statement s = db_.prepare("SELECT name, description, licence, url FROM source ORDER BY id");
  std::vector<SourceRow> rows;
  while (s.step())
    rows.push_back({s.text(0), s.text(1), s.text(2), s.text(3)});
  return rows;
}

std::pair<int, int> StoreSession::versions() {
  Statement s = db_.prepare("SELECT (SELECT value FROM meta WHERE name = 'schema'), "
                            "(SELECT value FROM meta WHERE name = 'data')");
  if (!s.step())
    return {0, 0};
  // A database that names no data version is of the first.
  return {std::atoi(s.text(0).c_str()), s.text(1).empty() ? 1 : std::atoi(s.text(1).c_str())};
}

std::array<std::int64_t, 4> StoreSession::entryCounts() {
  std::array<std::int64_t, 4> counts{};
  Statement s = db_.prepare("SELECT lang, count(*) FROM entry GROUP BY lang");
  while (s.step()) {
    const std::int64_t language = s.integer(0);
    if (language >= 0 && language < std::int64_t(counts.size()))
      counts[std::size_t(language)] = s.integer(1);
  }
  return counts;
}

namespace {

bool identityOf(const std::string &path, std::uint64_t &device, std::uint64_t &inode) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return false;
  device = status.st_dev;
  inode = status.st_ino;
  return true;
}

} // namespace

Store::Store(std::string path) : path_(std::move(path)) {
  // Checked before a session prepares its queries, which another layout may fail.
  if (databaseLayout(path_) != SchemaVersion)
    throw std::runtime_error(path_ +
                             " is not a database of this version of lumio-service: build it anew with "
                             "lumio-service import");
  identityOf(path_, served_.device, served_.inode);
  idle_.push_back(std::make_unique<StoreSession>(path_, shared_));
}

Store::~Store() {
  for (std::thread &reader : readers_)
    reader.join();
}

void Store::readIndexesInBackground() {
  std::lock_guard lock(mutex_);
  if (readingAhead_)
    return;
  readingAhead_ = true;
  startReadingIndexes();
}

void Store::startReadingIndexes() {
  readers_.emplace_back([path = path_, shared = shared_] {
    try {
      StoreSession session(path, shared);
      session.beginRead();
      shared->readAll(session);
      session.endRead();
    } catch (const std::exception &e) {
      // A request that needs an index reads it itself, and fails as requests do.
      std::fprintf(stderr, "lumio-service: the in-memory indexes were not read ahead: %s\n", e.what());
    }
  });
}

void Store::reopen() {
  std::lock_guard lock(mutex_);
  followPath(true);
}

void Store::followPath(bool force) {
  FileIdentity found;
  if (!identityOf(path_, found.device, found.inode))
    return; // nothing there (yet): the served file stays
  if (!force && (found == served_ || found == refused_))
    return;
  // A session of the new file is opened first: a file that is no database
  // of this layout, or lacks a table, is refused and the served one stays.
  auto shared = std::make_shared<SharedIndexes>();
  std::unique_ptr<StoreSession> session;
  try {
    if (databaseLayout(path_) != SchemaVersion)
      throw std::runtime_error("it is not a database of this version of lumio-service");
    session = std::make_unique<StoreSession>(path_, shared);
  } catch (const std::exception &e) {
    if (!(found == refused_))
      std::fprintf(stderr, "lumio-service: the new file at %s is not served: %s\n", path_.c_str(), e.what());
    refused_ = found;
    return;
  }
  served_ = found;
  refused_ = {};
  ++generation_;
  shared_ = std::move(shared);
  idle_.clear();
  idle_.push_back(std::move(session));
  entryCounts_.reset();
  if (readingAhead_)
    startReadingIndexes();
  std::fprintf(stderr, "lumio-service: serving the database now at %s\n", path_.c_str());
}

Store::Lease Store::lease() {
  std::shared_ptr<SharedIndexes> shared;
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    followPath(false);
    if (!idle_.empty()) {
      auto session = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(session), generation_);
    }
    shared = shared_;
    generation = generation_;
  }
  return Lease(*this, std::make_unique<StoreSession>(path_, std::move(shared)), generation);
}

DatabaseFacts Store::facts() {
  Lease lease = this->lease();
  DatabaseFacts facts;
  std::tie(facts.schema, facts.data) = lease->versions();
  {
    std::lock_guard lock(mutex_);
    if (entryCounts_ && generation_ == lease.generation()) {
      facts.entries = *entryCounts_;
      return facts;
    }
  }
  facts.entries = lease->entryCounts();
  std::lock_guard lock(mutex_);
  if (generation_ == lease.generation())
    entryCounts_ = facts.entries;
  return facts;
}

Store::Lease::Lease(Store &store, std::unique_ptr<StoreSession> session, std::uint64_t generation)
    : store_(store), session_(std::move(session)), generation_(generation),
      exceptions_(std::uncaught_exceptions()) {
  session_->beginRead();
}

Store::Lease::~Lease() {
  if (!session_)
    return;
  const bool failed = std::uncaught_exceptions() > exceptions_;
  if (!session_->endRead() || failed)
    return; // the session closes with the lease
  std::lock_guard lock(store_.mutex_);
  if (generation_ == store_.generation_)
    store_.idle_.push_back(std::move(session_));
}

} // namespace lumio::server
