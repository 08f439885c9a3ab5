// Finding the text of each top-level member's value in a reply, which the
// reply reader keeps as the entries' translation lines.
#include "dictionary/replyjson.h"
#include "dictionary/wordreply.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumio {
namespace {

using reply::topLevelMemberSpans;

QByteArray valueOf(const QByteArray &text, const QByteArray &name) {
  const auto spans = topLevelMemberSpans(text);
  const auto span = spans.constFind(name);
  return span == spans.cend() ? QByteArray("<none>") : text.mid(span->first, span->second);
}

TEST(topLevelMemberSpans, ValuesAsWritten) {
  const struct {
    const char *text;
    const char *name;
    const char *value;
  } cases[] = {
      {R"({"a":1,"b":2})", "b", "2"},
      {R"( { "a" : [1, {"x": "}"}] , "b":null } trailing)", "a", R"([1, {"x": "}"}])"},
      {R"({"501":{"t1c":1,"t1":[{"w":"a\"}b","e":"Y"}]},"502":{}})", "501",
       R"({"t1c":1,"t1":[{"w":"a\"}b","e":"Y"}]})"},
      {R"({"s":"x,y\\","n":-1.5e3,"t":true})", "s", R"("x,y\\")"},
      {R"({"s":"x,y\\","n":-1.5e3,"t":true})", "n", "-1.5e3"},
      {R"({"s":"x,y\\","n":-1.5e3,"t":true})", "t", "true"},
      {R"({"k":1,"k":[2]})", "k", "[2]"},       // the last, as the parser keeps it
      {R"({"a":{"b":[[[]]]}})", "b", "<none>"}, // only the top level
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valueOf(c.text, c.name), QByteArray(c.value));
  }
}

TEST(topLevelMemberSpans, WhatTheScanDoesNotFollowGivesNone) {
  for (const char *text : {"", "[1,2]", "\"text\"", R"({"a":1 /* note */})", R"({"a\u0062":1})", R"({"a":1)",
                           R"({"a" 1})", R"({"a":1,,"b":2})", R"({"a":"open)"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(topLevelMemberSpans(text).isEmpty());
  }
}

// Members the reader takes from the text are read, and refused when they
// are no JSON, but stand as null in the document.
TEST(parseFirstValue, SkippedMembersAreReadNotBuilt) {
  const reply::MemberSkip digits = [](const std::string &name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
  };
  const struct {
    const char *text;
    const char *document; // empty: refused
  } cases[] = {
      {R"({"a":1,"7":{"x":[1,{"8":2}]},"b":"s"})", R"({"a":1,"7":null,"b":"s"})"},
      {R"({"7":"text","8":-2.5,"9":true,"a":[1]})", R"({"7":null,"8":null,"9":null,"a":[1]})"},
      {R"({"7":[[],[[]]],"a":{"7":3}})", R"({"7":null,"a":{"7":3}})"}, // only the top level
      {R"({"7":{"x":[1,2,]},"a":1})", ""},
      {R"({"7":{"x":tru},"a":1})", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    if (*c.document == '\0') {
      EXPECT_THROW(reply::parseFirstValue(QByteArray(c.text), digits), reply::ReplyError);
    } else {
      EXPECT_EQ(reply::parseFirstValue(QByteArray(c.text), digits), reply::Json::parse(c.document));
    }
  }
}

// The translation lines taken from the reply's own text read as the same
// documents as lines written out from the parsed reply would.
TEST(topLevelMemberSpans, TranslationLinesAreTheRepliesOwnDocuments) {
  for (const char *name : {"en-apple.json", "en-light.json", "en-run.json"}) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/") + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const WordReply reply = readWordReply(bytes);
    ASSERT_TRUE(reply.isOk());
    const reply::Json document = reply::parseFirstValue(bytes);
    for (const QString &line : reply.translationTexts) {
      const qsizetype equals = line.indexOf(u'=');
      const reply::Json &expected = document.at(line.left(equals).toStdString());
      EXPECT_EQ(reply::parseFirstValue(line.mid(equals + 1)), expected);
    }
  }
}

} // namespace
} // namespace lumio
