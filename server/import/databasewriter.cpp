/*
 * Writes the lexicon, its sources, accounts, pictures and word forms into a new SQLite file, with
 * the rows in one transaction. Sources, pictures and entries get their position plus one as id,
 * and the links are written with the entry ids they already hold, so the order of these lists must
 * not change before writing. The entries go in before the forms, because the entry loop fills the
 * two headword tables that the form loop looks lemmas up in. Indexes and statistics follow the
 * commit, and the finished file is then renamed to the target.
 */
#include "databasewriter.h"

#include "dictionary/wordkey.h"
#include "store/foldedkey.h"
#include "store/schema.h"
#include "store/serbianscript.h"
#include "store/sqlitedb.h"

#include <unordered_map>
#include <unordered_set>

namespace lumio::server {

namespace {

// How well known each word is, by language and word: the number of direct
// translations of its entries.
std::unordered_map<std::string, std::uint32_t> directTranslationCounts(const Lexicon &lexicon) {
  const auto &entries = lexicon.entries();
  // Entry ids start at 1, so there is one slot more than entries and slot 0 belongs to no entry.
  std::vector<std::uint32_t> ofEntry(entries.size() + 1, 0); // by entry id
  for (const Link &l : lexicon.links())
    if (l.via < 0 && l.from < ofEntry.size())
      ++ofEntry[l.from];
  std::unordered_map<std::string, std::uint32_t> ofWord;
  // Entries that share language and word add up: with 3 and 5 direct links the word gets 8. A word
  // without links still gets its key, with 0, so the lookup with at() in writeDatabase finds every
  // entry's word.
  for (size_t i = 0; i < entries.size(); ++i)
    ofWord[char('0' + entries[i].language) + entries[i].word] += ofEntry[i + 1];
  return ofWord;
}

} // namespace

WrittenCounts writeDatabase(const std::filesystem::path &target, const DatabaseContent &content) {
  const std::filesystem::path temporary = target.string() + ".part";
  // Clears what an interrupted run may have left, since the tables are created anew.
  std::filesystem::remove(temporary);
  WrittenCounts counts;
  {
    // The block makes the statements and the connection end before the file is renamed below.
    Database db(temporary.string(), Database::Mode::Create);
    // Without a journal or syncing, a crash can ruin the file; that is acceptable only because it
    // is still the temporary one. The journal mode has to be set before BEGIN, as SQLite does not
    // change it inside a transaction. A negative cache size counts KiB, here 256 MiB.
    db.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144; "
            "PRAGMA temp_store=MEMORY;");
    createTables(db);
    db.exec("BEGIN");

    Statement source =
        db.prepare("INSERT INTO source(id, name, description, licence, url) VALUES(?,?,?,?,?)");
    for (size_t i = 0; i < content.sources.size(); ++i) {
      const auto &s = content.sources[i];
      source.bind(1, std::int64_t(i + 1))
          .bind(2, s.name)
          .bind(3, s.description)
          .bind(4, s.licence)
          .bind(5, s.url);
      source.run();
    }

    Statement account = db.prepare("INSERT OR REPLACE INTO account(user, passmd5) VALUES(?, ?)");
    for (const auto &a : content.accounts) {
      account.bind(1, a.user).bind(2, a.passmd5);
      account.run();
    }

    Statement asset = db.prepare("INSERT INTO asset(name, mime, data) VALUES(?, ?, ?)");
    asset.bind(1, std::string_view("glyphs.png")).bind(2, std::string_view("image/png"));
    asset.bindBlob(3, std::string_view(content.glyphSheet.constData(), size_t(content.glyphSheet.size())));
    asset.run();

    if (content.pictures) {
      Statement picture = db.prepare(
          "INSERT INTO picture(id, mime, ext, width, height, data, source_id) VALUES(?,?,?,?,?,?,?)");
      for (size_t i = 0; i < content.pictures->size(); ++i) {
        const auto &p = (*content.pictures)[i];
        picture.bind(1, std::int64_t(i + 1))
            .bind(2, std::string_view("image/png"))
            .bind(3, std::string_view(".png"));
        picture.bind(4, p.png.width).bind(5, p.png.height);
        picture.bindBlob(6, std::string_view(p.png.data.constData(), size_t(p.png.data.size())));
        picture.bind(7, p.source);
        picture.run();
      }
    }

    Statement entry = db.prepare("INSERT INTO entry(id, lang, word, key, sort_key, type, notes, explanation, "
                                 "glyphs, picture_id, source_id, is_stub) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
    Statement headword =
        db.prepare("INSERT INTO headword(lang, key, sort_key, word, folded, known) VALUES(?,?,?,?,?,?)");
    std::unordered_set<std::string> headwords;
    std::unordered_map<std::string, std::string> headwordOfKey; // language and key: the first word
    const auto &entries = content.lexicon->entries();
    const auto known = directTranslationCounts(*content.lexicon);
    for (size_t i = 0; i < entries.size(); ++i) {
      const LexEntry &e = entries[i];
      const QString key = wordKeyFor(e.language, QString::fromStdString(e.word));
      const std::string keyText = key.toStdString();
      const std::string sortKey = sortKeyFor(e.language, key);
      entry.bind(1, std::int64_t(i + 1))
          .bind(2, e.language)
          .bind(3, e.word)
          .bind(4, keyText)
          .bind(5, sortKey);
      // The type is a single char with no terminating zero, so its length is given.
      entry.bind(6, std::string_view(&e.type, 1));
      entry.bindTextOrNull(7, e.notes).bindTextOrNull(8, e.explanation).bindTextOrNull(9, e.glyphs);
      // A picture id of 0 means no picture; real ids start at 1.
      if (e.pictureId)
        entry.bind(10, std::int64_t(e.pictureId));
      else
        entry.bindNull(10);
      entry.bind(11, e.source).bind(12, e.stub ? 1 : 0);
      entry.run();
      std::string languageAndWord = char('0' + e.language) + e.word;
      // Read before the insert below, which may move the string away.
      const std::uint32_t knownFor = known.at(languageAndWord);
      // Only the first entry of a word in a language adds a headword row; its later entries, of
      // other types for instance, add entry rows alone. A word whose key is empty gets an entry
      // but no headword.
      if (!keyText.empty() && headwords.insert(std::move(languageAndWord)).second) {
        headword.bind(1, e.language).bind(2, keyText).bind(3, sortKey).bind(4, e.word);
        headword.bind(5, foldedKey(e.language, key).toStdString());
        headword.bind(6, std::int64_t(knownFor));
        headword.run();
        // Different spellings can share a key. Each has its own headword row, but the first one
        // stands for the key when a form's lemma is not itself spelled as a headword.
        headwordOfKey.try_emplace(char('0' + e.language) + keyText, e.word);
        counts.headwords[e.language]++;
      }
    }

    Statement translation =
        db.prepare("INSERT INTO translation(from_id, to_id, rank, via_lang, source_id) VALUES(?,?,?,?,?)");
    for (const Link &l : content.lexicon->links()) {
      translation.bind(1, std::int64_t(l.from)).bind(2, std::int64_t(l.to)).bind(3, l.rank);
      // A via below zero marks a direct link, the same test directTranslationCounts uses, and is
      // stored as null.
      if (l.via >= 0)
        translation.bind(4, l.via);
      else
        translation.bindNull(4);
      translation.bind(5, l.source);
      translation.run();
    }
    if (content.forms) {
      Statement form = db.prepare("INSERT OR IGNORE INTO form(lang, key, lemma_key, lemma) VALUES(?,?,?,?)");
      for (std::uint8_t language = 0; language < 4; ++language)
        for (const WordForm &f : (*content.forms)[language]) {
          const std::string formKey = wordKeyFor(language, QString::fromStdString(f.form)).toStdString();
          const std::string lemmaKey = wordKeyFor(language, QString::fromStdString(f.lemma)).toStdString();
          const auto lemma = headwordOfKey.find(char('0' + language) + lemmaKey);
          // A form is left out when it has no key, when its key is already that of its lemma, or
          // when no headword has the lemma's key.
          if (formKey.empty() || formKey == lemmaKey || lemma == headwordOfKey.end())
            continue;
          // The lemma as the analyser spells it where that is a headword (gehen, not Gehen).
          const bool spelledAlike = headwords.count(char('0' + language) + f.lemma) > 0;
          form.bind(1, language).bind(2, formKey).bind(3, lemmaKey);
          form.bind(4, spelledAlike ? f.lemma : lemma->second);
          // OR IGNORE passes over a row that breaks a uniqueness rule, so the count takes run's
          // result instead of adding one.
          counts.forms[language] += std::uint64_t(form.run());
        }
    }
    db.exec("COMMIT");
    // Building the indexes once over the full tables costs less than updating them with each
    // insert. ANALYZE comes after, so that its statistics cover them.
    createIndexes(db);
    db.exec("ANALYZE");
  }
  // Replaces an earlier target in one step. When anything above throws, this is not reached and
  // the earlier target stays as it was.
  std::filesystem::rename(temporary, target);
  return counts;
}

} // namespace lumio::server
