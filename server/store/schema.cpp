/*
 * Lays out the SQLite database and tells whether an existing file has the layout and data version
 * this program expects. Building takes two calls with the bulk load between them: the tables come
 * first, then the indexes, the full-text tables and, last, the two version rows in meta. The
 * checks open a read-only connection of their own and read those rows back, so they depend on
 * createIndexes having run to its end.
 */
#include "schema.h"

#include <string>

namespace lumio::server {

// The statements have no IF NOT EXISTS, so a second call on the same file throws SqliteError at
// the first table.
void createTables(Database &db) {
  db.exec(R"sql(
CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
-- Where rows come from, shown with its licence on the manual page.
CREATE TABLE source(id INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL,
                    licence TEXT NOT NULL, url TEXT NOT NULL);
-- One entry per sense. lang is the language index (0 YU, 1 EN, 2 DE, 3 FR);
-- key is the word's key as the client forms it; sort_key orders keys in the
-- language's alphabet. is_stub marks an entry made only as a translation target.
CREATE TABLE entry(id INTEGER PRIMARY KEY, lang INTEGER NOT NULL, word TEXT NOT NULL, key TEXT NOT NULL,
                   sort_key TEXT NOT NULL, type TEXT NOT NULL, notes TEXT, explanation TEXT, glyphs TEXT,
                   picture_id INTEGER, source_id INTEGER NOT NULL, is_stub INTEGER NOT NULL);
-- rank orders a list; via_lang is the language a pivoted translation went
-- through (NULL for a direct one); pivots rank after direct translations.
CREATE TABLE translation(from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, rank INTEGER NOT NULL,
                         via_lang INTEGER, source_id INTEGER NOT NULL,
                         PRIMARY KEY(from_id, to_id)) WITHOUT ROWID;
-- Distinct headwords with a non-empty key: prefixes, neighbours, "contains";
-- folded is the key without the distinctions often left out in typing.
-- known counts the direct translations of the word's entries: a well-known
-- word has many, and leads among suggestions alike in spelling.
CREATE TABLE headword(id INTEGER PRIMARY KEY, lang INTEGER NOT NULL, key TEXT NOT NULL,
                      sort_key TEXT NOT NULL, word TEXT NOT NULL, folded TEXT NOT NULL,
                      known INTEGER NOT NULL);
-- Inflected forms and the headwords they are forms of (WENT: GO, go).
CREATE TABLE form(lang INTEGER NOT NULL, key TEXT NOT NULL, lemma_key TEXT NOT NULL, lemma TEXT NOT NULL,
                  PRIMARY KEY(lang, key, lemma_key)) WITHOUT ROWID;
CREATE TABLE picture(id INTEGER PRIMARY KEY, mime TEXT NOT NULL, ext TEXT NOT NULL, width INTEGER NOT NULL,
                     height INTEGER NOT NULL, data BLOB NOT NULL, source_id INTEGER NOT NULL);
-- Files the service hands out as they are (the glyph sheet).
CREATE TABLE asset(name TEXT PRIMARY KEY, mime TEXT NOT NULL, data BLOB NOT NULL) WITHOUT ROWID;
-- User names and the MD5 digests of their passwords (never the passwords).
CREATE TABLE account(user TEXT PRIMARY KEY, passmd5 TEXT NOT NULL) WITHOUT ROWID;
)sql");
}

// Must run after the rows are loaded. Both full-text tables take their text from headword and
// entry by rowid, and no triggers keep them in step: 'rebuild' indexes the rows present now, and
// rows added later stay unfound until another rebuild. The unique index makes the call throw when
// two headwords share language, sort key and word.
void createIndexes(Database &db) {
  db.exec(R"sql(
CREATE INDEX entry_by_key ON entry(lang, key);
CREATE UNIQUE INDEX headword_by_sort_key ON headword(lang, sort_key, word);
CREATE INDEX headword_by_folded_key ON headword(lang, folded);
CREATE VIRTUAL TABLE headword_trigram USING fts5(key, content='headword', content_rowid='id',
                                                 tokenize='trigram');
INSERT INTO headword_trigram(headword_trigram) VALUES('rebuild');
CREATE VIRTUAL TABLE entry_fts USING fts5(word, notes, explanation, content='entry', content_rowid='id',
                                          tokenize='unicode61 remove_diacritics 2');
INSERT INTO entry_fts(entry_fts) VALUES('rebuild');
)sql");
  // Written last, so a build that stops earlier leaves no version rows, or only the first, and
  // does not pass isCurrentDatabase.
  db.exec("INSERT INTO meta(name, value) VALUES('schema', '" + std::to_string(SchemaVersion) + "')");
  db.exec("INSERT INTO meta(name, value) VALUES('data', '" + std::to_string(DataVersion) + "')");
}

namespace {

// Gives absent when meta has no row of that name. A file without a meta table throws SqliteError
// in prepare, and a value that does not begin with a number makes std::stoi throw. The name goes
// into the SQL as it stands; the callers pass fixed words.
int metaVersion(Database &db, const char *name, int absent) {
  Statement s = db.prepare(std::string("SELECT value FROM meta WHERE name = '") + name + "'");
  return s.step() ? std::stoi(s.text(0)) : absent;
}

} // namespace

// A path with no file throws as well, since a read-only open creates nothing.
int databaseLayout(const std::string &path) {
  Database db(path, Database::Mode::ReadOnly);
  return metaVersion(db, "schema", 0);
}

bool isCurrentDatabase(const std::string &path, std::string &reason) {
  try {
    Database db(path, Database::Mode::ReadOnly);
    const int schema = metaVersion(db, "schema", 0);
    // The two defaults differ: a missing layout counts as 0, which matches no current layout,
    // while a missing data version counts as 1. A file with layout 3 and no data row is thus
    // reported as layout 3, data 1, against 3 and 9 here.
    const int data = metaVersion(db, "data", 1);
    if (schema != SchemaVersion || data != DataVersion) {
      reason = "made by another version of lumio-service import (layout " + std::to_string(schema) +
               ", data " + std::to_string(data) + "; this one makes " + std::to_string(SchemaVersion) + ", " +
               std::to_string(DataVersion) + ")";
      return false;
    }
    return true;
  } catch (const std::exception &e) {
    // Also takes in the exceptions of std::stoi, so an unreadable version is answered with false
    // like a file that cannot be opened.
    reason = e.what();
    return false;
  }
}

} // namespace lumio::server
