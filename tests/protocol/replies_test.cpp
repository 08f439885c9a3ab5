// Reading replies: strict and lenient JSON, the reply check, and the readers
// of the login, glyph list and search replies.
#include "protocol/jsonparse.h"
#include "protocol/replies.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

TEST(JsonParse, StrictAndLenient) {
  struct Case {
    const char *text;
    bool strictOk;
    bool lenientOk;
  };
  // Both parsers stop after the first value and ignore the rest. They differ in comments, which
  // only the lenient one accepts. Its leniency does not extend to single quotes or to a value cut
  // off in the middle.
  const Case cases[] = {
      {R"({"result":"ok"})", true, true},
      {R"({"result":"ok"} trailing <html>)", true, true}, // the first value only
      {R"({"a":1}{"b":2})", true, true},
      {R"(// note
{"result":"ok"})",
       false, true},
      {R"({"result": /* inline */ "ok"})", false, true},
      {"<html><body>500 Internal Server Error</body></html>", false, false},
      {"", false, false},
      {R"({"result":)", false, false},
      {R"({'result':'ok'})", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const JsonParse strict = parseStrictJson(QString::fromUtf8(c.text));
    const JsonParse lenient = parseLenientJson(QString::fromUtf8(c.text));
    EXPECT_EQ(strict.ok(), c.strictOk) << strict.error.toStdString();
    EXPECT_EQ(lenient.ok(), c.lenientOk) << lenient.error.toStdString();
  }
  // The value is the first object alone; the second is dropped and not merged in.
  EXPECT_EQ(parseStrictJson(R"({"a":1}{"b":2})").value, nlohmann::json::parse(R"({"a":1})"));
  // Text goes in as a QString and comes out as a UTF-8 std::string, so it has to be read back with
  // fromStdString.
  const JsonParse utf8 = parseStrictJson(QString::fromUtf8(R"({"w":"šećer"})"));
  EXPECT_EQ(QString::fromStdString(utf8.value["w"].get<std::string>()), QString::fromUtf8("šećer"));
}

TEST(JsonParse, checkReplyText) {
  // What counts is that the text begins with "{": a lone brace passes although it is no complete
  // JSON, while a leading blank or an array fails. A true result therefore does not promise that
  // the reply will parse.
  EXPECT_TRUE(checkReplyText(R"({"result":"ok"})"));
  EXPECT_TRUE(checkReplyText("{"));
  EXPECT_FALSE(checkReplyText(""));
  EXPECT_FALSE(checkReplyText(" {}"));
  EXPECT_FALSE(checkReplyText("[]"));
  EXPECT_FALSE(checkReplyText("<html>"));
}

TEST(Replies, Login) {
  struct Case {
    const char *text;
    bool ok;
    bool accepted;
    bool authorized;
    const char *errorPart;
  };
  // ok means that the reply could be read, accepted that result is exactly "ok", and authorized is
  // the server's own answer. The authorized member is needed only once result is "ok":
  // {"result":"denied"} reads without it, {"result":"ok"} is an error.
  const Case cases[] = {
      {R"({"result":"ok","authorized":true})", true, true, true, ""},
      {R"({"result":"ok","authorized":false})", true, true, false, ""},
      {R"({"result":"OK","authorized":true})", true, false, false, ""}, // compared exactly
      {R"({"result":"denied"})", true, false, false, ""},
      {R"({"result":"ok"})", false, false, false, "\"authorized\" is missing"},
      {R"({"result":"ok","authorized":"yes"})", false, false, false, "\"authorized\" is not a Boolean"},
      {R"({"authorized":true})", false, false, false, "\"result\" is missing"},
      {R"({"result":1})", false, false, false, "\"result\" is not a string"},
      {R"(["ok"])", false, false, false, "not a JSON object"},
      {"<html>Service Unavailable</html>", false, false, false, "parse error"},
      {R"(/* c */ {"result":"ok","authorized":true})", false, false, false, "parse error"}, // strict
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const LoginReply reply = readLoginReply(QString::fromUtf8(c.text));
    EXPECT_EQ(reply.ok(), c.ok);
    EXPECT_EQ(reply.accepted, c.accepted);
    EXPECT_EQ(reply.authorized, c.authorized);
    EXPECT_TRUE(reply.error.contains(QLatin1String(c.errorPart))) << reply.error.toStdString();
  }
}

TEST(Replies, GlyphList) {
  // count limits the reading: with count 2 the third entry, which lacks grp and dsc, causes no
  // error.
  const GlyphListReply full = readGlyphListReply(QString::fromUtf8(
      R"({"result":"ok","count":2,"glyphs":[{"idg":38,"grp":"num","dsc":"broj"},{"idg":2,"grp":"é","dsc":"x"},{"idg":9}]})"
      " trailing text"));
  ASSERT_TRUE(full.ok()) << full.error.toStdString();
  EXPECT_TRUE(full.listed);
  ASSERT_EQ(full.glyphs.size(), 2u); // "count" of them, in reply order
  EXPECT_EQ(full.glyphs[0].idg, 38);
  EXPECT_EQ(full.glyphs[0].grp, "num");
  EXPECT_EQ(full.glyphs[0].dsc, "broj");
  EXPECT_EQ(full.glyphs[1].idg, 2);
  EXPECT_EQ(full.glyphs[1].grp, QString::fromUtf8("é"));
  // lastIdg is the idg of the last glyph read, not the highest: 2 here, although 38 came before.
  EXPECT_EQ(full.lastIdg, 2);

  struct Case {
    const char *text;
    bool ok;
    bool listed;
    size_t glyphs;
    int lastIdg;
    const char *errorPart;
  };
  // listed follows result and stays true when a later member fails. A count above the length of
  // the array fails before a glyph is read, but a bad entry keeps the glyphs before it: with dsc
  // missing at index 1, glyph 0 and its idg 7 remain. 4294967296 is 2^32 and too large for a
  // 32-bit int.
  const Case cases[] = {
      {R"({"result":"ok","count":0,"glyphs":[]})", true, true, 0, 0, ""},
      {R"({"result":"no"})", true, false, 0, 0, ""},
      {R"({"result":"ok","count":3,"glyphs":[{"idg":1,"grp":"a","dsc":"b"}]})", false, true, 0, 0, "larger"},
      {R"({"result":"ok","count":2000000000,"glyphs":[]})", false, true, 0, 0, "larger"},
      {R"({"result":"ok","count":-1,"glyphs":[]})", false, true, 0, 0, "\"count\""},
      {R"({"result":"ok","count":1.5,"glyphs":[]})", false, true, 0, 0, "\"count\" is not an integer"},
      {R"({"result":"ok","glyphs":[]})", false, true, 0, 0, "\"count\" is missing"},
      {R"({"result":"ok","count":1})", false, true, 0, 0, "\"glyphs\" is missing"},
      {R"({"result":"ok","count":2,"glyphs":[{"idg":7,"grp":"a","dsc":"b"},{"idg":8,"grp":"a"}]})", false,
       true, 1, 7, "glyph 1: member \"dsc\" is missing"},
      {R"({"result":"ok","count":1,"glyphs":[{"idg":"7","grp":"a","dsc":"b"}]})", false, true, 0, 0,
       "\"idg\""},
      {R"({"result":"ok","count":1,"glyphs":[{"idg":4294967296,"grp":"a","dsc":"b"}]})", false, true, 0, 0,
       "\"idg\""},
      {"<html>", false, false, 0, 0, "parse error"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const GlyphListReply reply = readGlyphListReply(QString::fromUtf8(c.text));
    EXPECT_EQ(reply.ok(), c.ok);
    EXPECT_EQ(reply.listed, c.listed);
    EXPECT_EQ(reply.glyphs.size(), c.glyphs);
    EXPECT_EQ(reply.lastIdg, c.lastIdg);
    EXPECT_TRUE(reply.error.contains(QLatin1String(c.errorPart))) << reply.error.toStdString();
  }
}

TEST(Replies, Search) {
  struct Case {
    const char *text;
    bool ok;
    QStringList words;
  };
  // The reader accepts comments and does not let result decide: "no" with a count of 0 is still a
  // valid, empty answer. A count of 0 or less needs no word member. With count 2 a third word is
  // ignored, while a number as the second entry is an error that leaves "a" in words.
  const Case cases[] = {
      {R"({"count":2,"word":["Haus","Haustür","extra"]})", true, {"Haus", QString::fromUtf8("Haustür")}},
      {R"(// found
{"count":1,"word":["a"]} and more)",
       true,
       {"a"}},
      {R"({"count":0})", true, {}},
      {R"({"count":-3,"word":["a"]})", true, {}},
      {R"({"result":"no","count":0,"word":[]})", true, {}},
      {R"({"count":4,"word":["a"]})", false, {}}, // rejected before anything is read
      {R"({"count":2,"word":["a",3]})", false, {"a"}},
      {R"({"count":1})", false, {}},
      {R"({"word":["a"]})", false, {}},
      {"", false, {}},
      {"Error: database locked", false, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const SearchReply reply = readSearchReply(QString::fromUtf8(c.text));
    EXPECT_EQ(reply.ok(), c.ok) << reply.error.toStdString();
    // Words are compared for failed replies too: they can be partly filled while ok() is false.
    EXPECT_EQ(reply.words, c.words);
  }
}

} // namespace
