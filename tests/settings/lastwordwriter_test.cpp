#include "settings/lastwordwriter.h"
#include "settings/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

class LastWordWriterTest : public ::testing::Test {
protected:
  Settings stored() const {
    Settings settings(file_);
    settings.loadSettings();
    return settings;
  }

  QTemporaryDir folder_;
  const QString file_ = folder_.filePath(QStringLiteral("lumio.conf"));
};

TEST_F(LastWordWriterTest, EachLanguageKeepsItsNewestWord) {
  LastWordWriter writer(file_);
  // Many words in a row, as fast lookups give them: the newest of each
  // language is what the file holds once they are written.
  for (int i = 0; i < 200; ++i)
    writer.save(English, QStringLiteral("word%1").arg(i));
  writer.save(German, QStringLiteral("Haus"));
  writer.save(French, QString());      // nothing for an empty word
  writer.save(7, QStringLiteral("x")); // nor for a language that is none
  writer.flush();
  const Settings settings = stored();
  EXPECT_EQ(settings.lastWords[English], "word199");
  EXPECT_EQ(settings.lastWords[German], "Haus");
  EXPECT_EQ(settings.lastWords[French], "besogne") << "the default: nothing was written";
  EXPECT_EQ(settings.lastWords[Serbian], "rad");
  EXPECT_TRUE(writer.lastWriteSucceeded());
}

TEST_F(LastWordWriterTest, WordsGivenBeforeTheEndAreWritten) {
  {
    LastWordWriter writer(file_);
    writer.save(Serbian, QStringLiteral("kuća"));
  }
  EXPECT_EQ(stored().lastWords[Serbian], QStringLiteral("kuća"));

  // The other values of the file stay as they were.
  Settings settings = stored();
  settings.monitorClipboard = false;
  ASSERT_TRUE(settings.saveSettings());
  LastWordWriter writer(file_);
  writer.flush(); // nothing given: returns at once
  writer.save(English, QStringLiteral("house"));
  writer.flush();
  EXPECT_EQ(stored().lastWords[English], "house");
  EXPECT_FALSE(stored().monitorClipboard);
}

TEST_F(LastWordWriterTest, AFileThatCannotBeWrittenIsReported) {
  const QString blocked = folder_.filePath(QStringLiteral("blocked"));
  ASSERT_TRUE(QFile(blocked).open(QIODevice::WriteOnly)); // a file where the folder would be
  LastWordWriter writer(blocked + QStringLiteral("/lumio.conf"));
  writer.save(English, QStringLiteral("house"));
  writer.flush();
  EXPECT_FALSE(writer.lastWriteSucceeded());
}

} // namespace
} // namespace lumio
