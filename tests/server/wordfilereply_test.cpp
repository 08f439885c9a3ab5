// What a typed key finds, on a copy of the fixture database with a few rows
// of the case added where the fixture sources have none.
#include "dictionary/wordkey.h"
#include "http/replies.h"
#include "store/sqlitedb.h"
#include "store/store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace lumio::server {
namespace {

constexpr int Serbian = 0;

TEST(WordFileReplyTest, AFormTypedWithoutDiacriticsShowsTheWordsThatFoldAlikeToo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("lumio.db").toStdString();
  // kuća (a house, 5 translations in the fixture) and kucati (to knock),
  // whose form kuca is: typed on a keyboard without ć, kuca means either.
  const struct {
    int kucatiKnown;
    std::vector<std::string> words; // the entries' spellings, in order
  } cases[] = {
      {3, {"kuća", "kuća", "kucati"}},
      {9, {"kucati", "kuća", "kuća"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kucatiKnown);
    std::filesystem::remove(path);
    std::filesystem::copy_file(LUMIO_BINARY_DIR "/server/lumio-fixture.db", path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    {
      Database writer(path, Database::Mode::Create);
      writer.exec(
          "INSERT INTO entry SELECT 900001, lang, 'kucati', 'КУЦАТИ', sort_key, 'v', NULL, NULL, NULL, "
          "NULL, source_id, 0 FROM entry WHERE lang = 0 AND key = 'КУЋА' LIMIT 1");
      writer.exec(
          "INSERT INTO headword SELECT 900001, lang, 'КУЦАТИ', sort_key || 'x', 'kucati', 'КУЦАТИ', " +
          std::to_string(c.kucatiKnown) + " FROM headword WHERE lang = 0 AND key = 'КУЋА'");
      writer.exec("INSERT INTO form VALUES(0, 'КУЦА', 'КУЦАТИ', 'kucati')");
    }
    Store store(path);
    const Json reply = wordFileReply(*store.lease(), Serbian, wordKeyFor(Serbian, u"kuca"));
    std::vector<std::string> words;
    for (const auto &entry : reply.at("words"))
      words.push_back(entry.at("word"));
    EXPECT_EQ(words, c.words);
    // A form written with its diacritics means the form only.
    EXPECT_EQ(wordFileReply(*store.lease(), Serbian, wordKeyFor(Serbian, u"kuća")).at("words").size(), 2u);
  }
}

} // namespace
} // namespace lumio::server
