/*
 * Checks how a translation document fills three lists of words. List 0 is read from the count
 * "t1c" and the array "t1", and the other two follow the same pattern; the number passed in is the
 * selected entry's picture, which decides the second letter of each word's detail. The lists are
 * read in order and replaced one at a time, so a failure leaves the earlier ones new and the later
 * ones old. The last test takes its document from a line of a parsed reply.
 */
#include "dictionary/translationdocument.h"
#include "dictionary/wordreply.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lumio;

namespace {

Word word(const char *w) {
  Word t;
  t.text = QString::fromUtf8(w);
  return t;
}

// Mixes the forms in which a value can be absent or numeric: null, the text "null", an empty text,
// and a picture id given both as 8 and as "8".
const char *TreeDocument =
    R"({"t1c":2,"t1":[{"word":"limeta","type":"f","notes":null,"id":9001,"e":"vo\u0107ka","pict":7,"glyphs":"105"},
  {"word":"lipa","type":"f","notes":"null","id":9002,"e":null,"pict":7,"glyphs":null}],
  "t2c":2,"t2":[{"word":"Limette","type":"f","notes":"","id":9101,"e":null,"pict":8,"glyphs":""},
  {"word":"Linde","type":"f","notes":"[bot.]","id":9102,"e":"Baum","pict":"8","glyphs":"105,1"}],
  "t3c":2,"t3":[{"word":"citron vert","type":"m","notes":null,"id":9201,"e":null,"pict":null,"glyphs":null},
  {"word":"tilleul","type":"m","notes":null,"id":9202,"e":"arbre","pict":"null","glyphs":null}]})";

TEST(readTranslationDocument, FieldsAndFlags) {
  std::array<WordList, 3> lists;
  QString failure;
  ASSERT_TRUE(readTranslationDocument(QString::fromUtf8(TreeDocument), 7, lists, &failure))
      << failure.toStdString();
  ASSERT_EQ(lists[0].size(), 2);
  ASSERT_EQ(lists[1].size(), 2);
  ASSERT_EQ(lists[2].size(), 2);
  const Word &limeta = lists[0][0];
  EXPECT_EQ(limeta.text, "limeta");
  EXPECT_EQ(limeta.type, u'f');
  EXPECT_TRUE(limeta.notes.isEmpty());
  EXPECT_EQ(limeta.id, 9001);
  EXPECT_EQ(limeta.glyphs, "105");
  EXPECT_EQ(lists[1][1].notes, "[bot.]");
  EXPECT_EQ(lists[1][1].glyphs, "105,1");
  EXPECT_TRUE(lists[0][1].notes.isEmpty()); // the text "null"

  // Explanation flag, then picture flag: the selected entry's picture (7)
  // gives Y, another picture y, none N.
  const char *flags[3][2] = {{"YY", "NY"}, {"Ny", "Yy"}, {"NN", "YN"}};
  // With 7 passed in, limeta has an explanation and picture 7, so YY; Linde has "Baum" and picture
  // "8", so Yy; citron vert has neither, so NN.
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 2; ++j) {
      SCOPED_TRACE(lists[k][j].text.toStdString());
      EXPECT_EQ(lists[k][j].detail, QLatin1String(flags[k][j]));
    }
  }
}

TEST(readTranslationDocument, AnEntryWithoutPictureMatchesPictureZero) {
  std::array<WordList, 3> lists;
  ASSERT_TRUE(readTranslationDocument(
      QStringLiteral(
          R"({"t1c":1,"t1":[{"word":"a","type":"n","notes":null,"id":1,"e":null,"pict":0,"glyphs":null}],
                        "t2c":0,"t3c":0})"),
      0, lists));
  // Equality with the selected picture wins over having none: 0 equals 0, so the flag is Y and not
  // N.
  EXPECT_EQ(lists[0][0].detail, "NY");
}

struct PartialCase {
  const char *name;
  const char *document;
  int sizes[3];        // list sizes after the failed read
  const char *kept[3]; // first word of each list afterwards (nullptr: empty word or none)
  const char *failure;
};

TEST(readTranslationDocument, FailuresKeepWhatWasRead) {
  // The rows show the order of steps. A count is checked against its array before the list is
  // touched, so "old1" survives a "t2c" of 5. The list then gets its full size before its items
  // are read, so a bad second item still leaves two, with "new" first. A count of 0 empties its
  // list without needing the array.
  const PartialCase cases[] = {
      {"second count over its array",
       R"({"t1c":1,"t1":[{"word":"new","type":"n","notes":null,"id":1,"e":null,"pict":null,"glyphs":null}],
           "t2c":5,"t2":[],"t3c":0})",
       {1, 1, 1},
       {"new", "old1", "old2"},
       "\"t2c\" is 5 but \"t2\" has 0 items"},
      {"item without type in the first list",
       R"({"t1c":2,"t1":[{"word":"new","type":"n","notes":null,"id":1,"e":null,"pict":null,"glyphs":null},
                        {"word":"bad","notes":null,"id":2,"e":null,"pict":null,"glyphs":null}],
           "t2c":0,"t3c":0})",
       {2, 1, 1},
       {"new", "old1", "old2"},
       "t1 item 1: member \"type\" is missing"},
      {"absurd count", R"({"t1c":2147483647000,"t1":[]})", {1, 1, 1}, {"old0", "old1", "old2"}, "\"t1c\" is"},
      {"negative count", R"({"t1c":-1,"t1":[]})", {1, 1, 1}, {"old0", "old1", "old2"}, "negative"},
      {"empty text", "", {1, 1, 1}, {"old0", "old1", "old2"}, "not JSON"},
      {"not an object", "null", {1, 1, 1}, {"old0", "old1", "old2"}, "not a JSON object"},
      {"missing third count",
       R"({"t1c":0,"t2c":0})",
       {0, 0, 1},
       {nullptr, nullptr, "old2"},
       "\"t3c\" is missing"},
  };
  for (const PartialCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each row; an "old" word found afterwards proves that its list was not
    // touched.
    std::array<WordList, 3> lists{WordList{word("old0")}, WordList{word("old1")}, WordList{word("old2")}};
    QString failure;
    EXPECT_FALSE(readTranslationDocument(QString::fromUtf8(c.document), 0, lists, &failure));
    EXPECT_TRUE(failure.contains(QLatin1String(c.failure))) << failure.toStdString();
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(lists[k].size(), c.sizes[k]) << k;
      // Null marks a list that ends up empty, where index 0 would be out of range.
      if (c.kept[k]) {
        EXPECT_EQ(lists[k][0].text, QLatin1String(c.kept[k])) << k;
      }
    }
  }
}

TEST(readTranslationDocument, ReadsTheDocumentsOfAReply) {
  QFile file(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/ok-entries.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const WordReply reply = readWordReply(file.readAll());
  ASSERT_TRUE(reply.isOk());
  std::array<WordList, 3> lists;
  const QString line = reply.translationTexts[1];
  // A line is the id, "=" and the document. The first "=" is the right one, because the id before
  // it is a plain number, while the document may hold more of them.
  ASSERT_TRUE(readTranslationDocument(line.mid(line.indexOf(u'=') + 1), 0, lists));
  EXPECT_EQ(lists[0].size(), 1);
  EXPECT_EQ(lists[0][0].text, QString::fromUtf8("kreč"));
  EXPECT_EQ(lists[1].size(), 1);
  EXPECT_EQ(lists[2].size(), 0);
}

} // namespace
