// Deeply nested replies: refused while they are read, with their reason,
// instead of overflowing the stack when a value is written out again.
#include "dictionary/replyjson.h"
#include "dictionary/translationdocument.h"
#include "dictionary/wordreply.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

QString nested(int levels, char open, char close, const QString &inner = {}) {
  return QString(levels, QLatin1Char(open)) + inner + QString(levels, QLatin1Char(close));
}

// A word file with one entry (id 7) whose parts are given.
QString wordFile(const QString &previous, const QString &word, const QString &translations) {
  return QStringLiteral(R"({"result":"ok","previous":%1,"next":"","count":1,"start":0,"words":[)"
                        R"({"word":%2,"type":"n","notes":null,"id":7,"explanation":null,"glyphs":null,)"
                        R"("pict":null}],"7":%3})")
      .arg(previous, word, translations);
}

TEST(ReplyNesting, WordFiles) {
  // The document is one level; a value inside it with n levels reaches n + 1.
  const int fits = reply::MaxReplyNesting - 1;
  const QString emptyDocument = QStringLiteral(R"({"t1c":0,"t2c":0,"t3c":0})");
  struct Case {
    const char *name;
    QString text;
    bool readable;
  } cases[] = {
      {"previous at the limit", wordFile(nested(fits, '[', ']'), "\"a\"", emptyDocument), true},
      {"previous one deeper", wordFile(nested(fits + 1, '[', ']'), "\"a\"", emptyDocument), false},
      {"previous a million deep", wordFile(nested(1'000'000, '[', ']'), "\"a\"", emptyDocument), false},
      {"word of nested objects", wordFile("\"\"", nested(fits + 1, '[', ']', "{\"x\":1}"), emptyDocument),
       false},
      {"translations a million deep", wordFile("\"\"", "\"a\"", nested(1'000'000, '[', ']')), false},
      {"unclosed nesting", QStringLiteral("{\"result\":") + QString(1'000'000, QLatin1Char('{')), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const WordReply reply = parseWordReply(c.text);
    EXPECT_EQ(reply.valid, c.readable) << reply.failure.toStdString();
    if (!c.readable) {
      EXPECT_FALSE(reply.failure.isEmpty());
    }
  }
  EXPECT_TRUE(parseWordReply(wordFile(nested(fits + 1, '[', ']'), "\"a\"", emptyDocument))
                  .failure.contains(QLatin1String("nested deeper than 256 levels")));
}

TEST(ReplyNesting, TranslationDocuments) {
  std::array<WordList, 3> lists;
  QString failure;
  const QString deep = QStringLiteral(R"({"t1c":0,"t2c":0,"t3c":0,"x":%1})").arg(nested(1'000'000, '[', ']'));
  EXPECT_FALSE(readTranslationDocument(deep, 0, lists, &failure));
  EXPECT_FALSE(failure.isEmpty());
}

} // namespace
