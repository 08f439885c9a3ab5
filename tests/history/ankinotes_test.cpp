// The file "Export for Anki..." writes, read line by line against Anki's
// documented format of text files with headers: "#key:value" lines first,
// then one note to a line, its columns split by the separator the header
// names; the columns named by "column:" headers hold the note type, the
// deck and the tags (space-separated), the others the note's fields in
// order.
#include "history/ankinotes.h"

#include "dictionary/languages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumio {
namespace {

const WordListEntry Haus{German,
                         QStringLiteral("Haus"),
                         QStringLiteral("n."),
                         QStringLiteral("Gebäude"),
                         QStringLiteral("YU: kuća, dom\nEN: house\nFR: maison"),
                         QStringLiteral("ein Gebäude, in dem Menschen wohnen"),
                         1};

// A file as Anki's importer reads it.
struct ReadFile {
  QMap<QString, QString> headers;
  QList<QStringList> rows;
};

ReadFile readAsAnki(const QByteArray &bytes) {
  ReadFile read;
  const QString text = QString::fromUtf8(bytes);
  EXPECT_EQ(text.toUtf8(), bytes) << "UTF-8 throughout";
  EXPECT_TRUE(text.endsWith(u'\n'));
  for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#') && read.rows.isEmpty()) {
      const qsizetype colon = line.indexOf(u':');
      read.headers.insert(line.mid(1, colon - 1), line.mid(colon + 1));
      continue;
    }
    EXPECT_FALSE(line.contains(u'\r'));
    read.rows.append(line.split(u'\t'));
  }
  return read;
}

TEST(AnkiFile, HeadersNameTheColumnsAndEachNoteIsOneLine) {
  WordListEntry tricky = Haus;
  tricky.word = QStringLiteral("a<b>\t\"c\"");
  tricky.notes.clear();
  tricky.translations = QStringLiteral("EN: one\ttwo");
  tricky.explanation = QStringLiteral("line one\nline two & three");
  const QByteArray bytes = ankiFileText(ankiNotesOf(QList<WordListEntry>{Haus, tricky}),
                                        {QStringLiteral("Mein Deck"), QStringLiteral("Basic")});

  const QList<QByteArray> lines = bytes.split('\n');
  EXPECT_EQ(lines.mid(0, 5), (QList<QByteArray>{"#separator:tab", "#html:true", "#notetype column:1",
                                                "#deck column:2", "#tags column:5"}));
  const ReadFile read = readAsAnki(bytes);
  ASSERT_EQ(read.rows.size(), 2);
  for (const QStringList &row : read.rows) {
    ASSERT_EQ(row.size(), 5) << row.join(u'|').toStdString();
    EXPECT_EQ(row[0], QStringLiteral("Basic"));
    EXPECT_EQ(row[1], QStringLiteral("Mein Deck"));
    EXPECT_FALSE(row[2].startsWith(u'"')) << "a leading quote would open a quoted field";
  }
  EXPECT_EQ(read.rows[0][2], QStringLiteral("Haus <i>n.</i> (Gebäude)"));
  EXPECT_EQ(read.rows[0][3],
            QStringLiteral("<b>SR</b> kuća, dom<br><b>EN</b> house<br><b>FR</b> maison<br><br>"
                           "ein Gebäude, in dem Menschen wohnen"));
  EXPECT_EQ(read.rows[0][4], QStringLiteral("lumio de-sr de-en de-fr")) << "tags naming the language pairs";

  // A word's own characters are shown, never read as HTML or as columns.
  EXPECT_EQ(read.rows[1][2], QStringLiteral("a&lt;b&gt; &quot;c&quot; <i>n.</i>"));
  EXPECT_EQ(read.rows[1][3], QStringLiteral("<b>EN</b> one two<br><br>line one<br>line two &amp; three"));
}

TEST(AnkiFile, TheHistoryGivesTheWordsAlone) {
  const QByteArray bytes =
      ankiFileText(ankiNotesOf(QList<HistoryEntry>{{French, QStringLiteral("maison"), 5, 2}}), AnkiDeck());
  const ReadFile read = readAsAnki(bytes);
  ASSERT_EQ(read.rows.size(), 1);
  EXPECT_EQ(read.rows[0], (QStringList{"Basic", "Lumio", "maison", "", "lumio fr"}));
}

TEST(AnkiFile, WrittenWholeOrNotAtAll) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("words.txt"));
  EXPECT_EQ(writeAnkiFile(file, ankiNotesOf(QList<WordListEntry>{Haus}), AnkiDeck()), QString());
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(readAsAnki(written.readAll()).rows.size(), 1);

  // A folder that is not there: the reason, and no file.
  const QString nowhere = folder.filePath(QStringLiteral("missing/words.txt"));
  EXPECT_FALSE(writeAnkiFile(nowhere, {}, AnkiDeck()).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

} // namespace
} // namespace lumio
