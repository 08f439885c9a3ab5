// What a killed run leaves half-done in the caches goes at the next start;
// every cache file stays.
#include "service/datafolders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

// Fills the cache folders with finished files and with names that carry an extra suffix, runs the
// clean-up and compares what is left with the table. Both folder-creating calls must come first,
// because the files are opened inside those folders. A second run has to find nothing.
TEST(Leftovers, OnlyNamesNoCacheFileCanHaveGo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path() + u'/';
  createStartupFolders(root);
  createWindowFolders(root);
  struct Case {
    const char *file;
    bool kept;
  };
  const Case cases[] = {
      {"json/en/LIGHT", true},
      {"json/en/1234", true},
      {"json/yu/\xd0\x9a\xd0\xa3\xd0\x8b\xd0\x90", true}, // a Serbian key
      {"json/en/LIGHT.part", false},
      {"json/de/HAUS.part.a1B2c3", false},
      {"json/fr/ROUGE.Xy12Zq", false},
      {"wav/en/WORK", true},
      {"wav/en/WORK.k9Lm0p", false},
      {"pict/1207.jpg", true},
      {"pict/7.jpeg", true},
      {"pict/1207.jpg.Qw3Er5", false},
      {"pict/notes.txt.bak", false},
      {"glyphs.png", true},
      {"glyphs.png.As4Df6", false},
  };
  for (const Case &c : cases) {
    QFile file(root + QString::fromUtf8(c.file));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.file;
    file.write("reply");
  }
  // The expected count is derived from the table, 7 of the 14 rows at present, so a new row needs
  // no other change.
  int gone = 0;
  for (const Case &c : cases)
    gone += c.kept ? 0 : 1;

  EXPECT_EQ(removeLeftovers(root), gone);
  for (const Case &c : cases)
    EXPECT_EQ(QFile::exists(root + QString::fromUtf8(c.file)), c.kept) << c.file;
  EXPECT_EQ(removeLeftovers(root), 0) << "nothing is left to remove";
}

} // namespace
} // namespace lumio
