// Where the cache keeps a word's reply.
#include "service/datafolders.h"

#include "dictionary/languages.h"
#include "dictionary/wordkey.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

TEST(DataFolders, CacheFileUsesLowerCaseLanguageFolders) {
  EXPECT_EQ(wordCacheFile(QStringLiteral("/c/"), German, QStringLiteral("HAUS")),
            QStringLiteral("/c/json/de/HAUS"));
  EXPECT_EQ(wordCacheFile(QStringLiteral("/c/"), Serbian, serbianWordKey(u"rad")),
            QString::fromUtf8("/c/json/yu/РАД"));
  // A word of dropped characters names the language folder itself.
  EXPECT_EQ(wordCacheFile(QStringLiteral("/c/"), English, latinWordKey(u"--")),
            QStringLiteral("/c/json/en/"));
}

} // namespace
} // namespace lumio
