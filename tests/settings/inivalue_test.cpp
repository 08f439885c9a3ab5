#include "settings/inivalue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

class IniValueTest : public ::testing::Test {
protected:
  // The file as QSettings writes it with this last word and a few other
  // values around it.
  void writeWithQSettings(const QString &path, const QString &word) {
    QSettings store(path, QSettings::IniFormat);
    store.setValue(QStringLiteral("Last/Deutsch"), QStringLiteral("Haus"));
    store.setValue(QStringLiteral("Last/English"), word);
    store.setValue(QStringLiteral("Last/Language"), 1);
    store.setValue(QStringLiteral("Service/ServiceUrl"),
                   QStringLiteral("http://127.0.0.1:8720/lumio/json.php"));
    store.setValue(QStringLiteral("Settings/Scale"), 150);
    // Forces the write now, because callers read the file's bytes right after this helper and
    // status() has to cover the write.
    store.sync();
    ASSERT_EQ(store.status(), QSettings::NoError);
  }

  static QByteArray contentOf(const QString &path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Must stay above the two paths: members are initialised in this order, and both paths are built
  // from the folder.
  QTemporaryDir folder_;
  const QString file_ = folder_.filePath(QStringLiteral("lumio.conf"));
  const QString expected_ = folder_.filePath(QStringLiteral("expected.conf"));
};

// Each word replaces the one stored before; the file is then byte for byte
// what QSettings writes for that word, and QSettings reads the word back.
TEST_F(IniValueTest, AReplacedWordIsWrittenAsQSettingsWritesIt) {
  const QString words[] = {
      QStringLiteral("house"),
      QStringLiteral("kuća"),
      QStringLiteral("кућа"),
      QStringLiteral("Straße"),
      QStringLiteral("two words"),
      QStringLiteral(" leading"),
      QStringLiteral("trailing "),
      QStringLiteral("a,b"),
      QStringLiteral("a;b"),
      QStringLiteral("a=b"),
      QStringLiteral("say \"hi\""),
      QStringLiteral("back\\slash"),
      QStringLiteral("@at"),
      QStringLiteral("@Variant(x)"),
      QStringLiteral("tab\there"),
      QStringLiteral("line\nbreak"),
      QString(QChar(0x1f)) + QStringLiteral("1f"),
      QStringLiteral("\u007f"),
      QStringLiteral("emoji \U0001F600"),
      QStringLiteral("[Last]"),
      QStringLiteral("#not a comment"),
  };
  writeWithQSettings(file_, QStringLiteral("work"));
  int readBacks = 0;
  for (const QString &word : words) {
    SCOPED_TRACE(word.toStdString());
    ASSERT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("English"), word),
              IniReplace::Replaced);
    writeWithQSettings(expected_, word);
    EXPECT_EQ(contentOf(file_), contentOf(expected_));
    // QSettings keeps what it read of a file while the file's size and time
    // stay the same, and "a;b" and "a=b" are one size, written within one
    // tick: each word is read back from a copy of its own.
    const QString readBack = folder_.filePath(QStringLiteral("read-%1.conf").arg(readBacks++));
    ASSERT_TRUE(QFile::copy(file_, readBack));
    QSettings read(readBack, QSettings::IniFormat);
    EXPECT_EQ(read.value(QStringLiteral("Last/English")).toString(), word);
    EXPECT_EQ(read.value(QStringLiteral("Last/Deutsch")).toString(), QStringLiteral("Haus"));
    EXPECT_EQ(read.value(QStringLiteral("Settings/Scale")).toInt(), 150);
  }
}

TEST_F(IniValueTest, AKeyFileOrSectionThatIsNotThereIsLeftToTheCaller) {
  // Nothing has been written yet, and the call must not create the file.
  EXPECT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("English"), QStringLiteral("x")),
            IniReplace::Missing);
  EXPECT_FALSE(QFile::exists(file_));

  writeWithQSettings(file_, QStringLiteral("work"));
  const QByteArray before = contentOf(file_);
  // "Français" is not stored; "Scale" is in another section; "Language" is
  // only the start of a key.
  EXPECT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("Francais"), QStringLiteral("x")),
            IniReplace::Missing);
  EXPECT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("Scale"), QStringLiteral("x")),
            IniReplace::Missing);
  EXPECT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("Lang"), QStringLiteral("x")),
            IniReplace::Missing);
  EXPECT_EQ(contentOf(file_), before);
}

// QSettings takes a file of the same size and time (to the millisecond) as
// the one it read for unchanged and keeps what it read; replacements of the
// same length within one millisecond must still be seen.
TEST_F(IniValueTest, QSettingsSeesEveryReplacementOfTheSameLength) {
  writeWithQSettings(file_, QStringLiteral("word100"));
  for (int i = 101; i < 140; ++i) {
    SCOPED_TRACE(i);
    {
      QSettings reader(file_, QSettings::IniFormat); // reads and caches the file
      ASSERT_EQ(reader.value(QStringLiteral("Last/English")).toString(), QStringLiteral("word%1").arg(i - 1));
    }
    ASSERT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("English"),
                              QStringLiteral("word%1").arg(i)),
              IniReplace::Replaced);
  }
  QSettings reader(file_, QSettings::IniFormat);
  EXPECT_EQ(reader.value(QStringLiteral("Last/English")).toString(), QStringLiteral("word139"));
}

TEST_F(IniValueTest, APathThatCannotBeReadIsAFailure) {
  // A folder under the file's name exists but cannot be read as a file, which tells Failed apart
  // from Missing without relying on permissions.
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("lumio.conf")));
  EXPECT_EQ(replaceIniValue(file_, QLatin1String("Last"), QLatin1String("English"), QStringLiteral("x")),
            IniReplace::Failed);
  EXPECT_TRUE(QFileInfo(file_).isDir());
}

} // namespace
} // namespace lumio
