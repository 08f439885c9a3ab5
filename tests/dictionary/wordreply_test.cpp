// The word file reader on the fixture replies and on decoded bytes.
#include "dictionary/translationdocument.h"
#include "dictionary/wordreply.h"

#include <QFile>

#include <gtest/gtest.h>

#include <utility>

using namespace lumio;

namespace {

// Uses EXPECT because ASSERT needs a function that returns void. If the file cannot be opened, its
// name is reported and the result is an empty array.
QByteArray fixture(const char *name) {
  QFile file(QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

struct ReaderCase {
  const char *file;
  bool valid;
  const char *result;  // when valid
  // Also the number of translation texts, since each entry brings one document.
  int entries;         // when valid
  int starts;          // when valid
  // Independent of valid: leading blanks and comments make a text suspect though it can be read,
  // while a reply with a missing member is not suspect but fails.
  bool suspect;        // shown to the user before reading
  const char *failure; // part of the reason, when not valid
};

TEST(readWordReply, FixtureTable) {
  // The huge count guards against cutting to 32 bits: 4294967296000 is 1000 times 2^32, so its low
  // 32 bits are zero and it would pass as an empty reply. The counts are also checked against
  // their arrays, so 3 with two items is refused and not shortened to 2.
  const ReaderCase cases[] = {
      {"ok-entries.json", true, "ok", 2, 3, false, nullptr},
      {"count0-starts.json", true, "ok", 0, 2, false, nullptr},
      {"result-not-ok.json", true, "not found", 0, 0, false, nullptr},
      {"notes-null.json", true, "ok", 2, 0, false, nullptr},
      {"pict-null-no-size.json", true, "ok", 1, 0, false, nullptr},
      {"pict-without-ext.json", false, nullptr, 0, 0, false, "\"ext\" is missing"},
      {"count-over-array.json", false, nullptr, 0, 0, false, "\"count\" is 3 but \"words\" has 2 items"},
      {"empty-type.json", false, nullptr, 0, 0, false, "\"type\" is empty"},
      {"non-object.json", false, nullptr, 0, 0, true, "not a JSON object"},
      {"html-page.json", false, nullptr, 0, 0, true, "not JSON"},
      {"empty.json", false, nullptr, 0, 0, true, "not JSON"},
      {"huge-count.json", false, nullptr, 0, 0, false, "\"count\" is 4294967296000"},
      {"huge-start.json", false, nullptr, 0, 0, false, "\"start\" is 9223372036854775807"},
      {"negative-count.json", false, nullptr, 0, 0, false, "\"count\" is negative"},
      {"start-over-array.json", false, nullptr, 0, 0, false, "\"start\" is 3 but \"starts\" has 2"},
      {"trailing-text.json", true, "ok", 1, 0, false, nullptr},
      {"missing-translation.json", false, nullptr, 0, 0, false, "entry 0: member \"77\" is missing"},
      {"missing-member.json", false, nullptr, 0, 0, false, "member \"next\" is missing"},
      {"numbers-as-strings.json", true, "ok", 1, 0, false, nullptr},
      {"leading-blanks.json", true, "ok", 0, 0, true, nullptr},
      {"comments.json", true, "ok", 0, 0, true, nullptr},
      {"en-apple.json", true, "ok", 1, 5, false, nullptr},
      {"en-light.json", true, "ok", 10, 7, false, nullptr},
      {"en-run.json", true, "ok", 40, 10, false, nullptr},
  };
  for (const ReaderCase &c : cases) {
    SCOPED_TRACE(c.file);
    // Decoding and parsing are called separately, not through readWordReply, because
    // isSuspectReplyText needs the decoded text in between.
    const QString text = decodeReplyBytes(fixture(c.file));
    EXPECT_EQ(isSuspectReplyText(text), c.suspect);
    const WordReply reply = parseWordReply(text);
    // ASSERT, because the branch below picks its checks by the expected value and they make no
    // sense on a reply of the other kind.
    ASSERT_EQ(reply.valid, c.valid) << reply.failure.toStdString();
    if (c.valid) {
      EXPECT_EQ(reply.result, QLatin1String(c.result));
      EXPECT_EQ(reply.entries.size(), c.entries);
      EXPECT_EQ(reply.translationTexts.size(), c.entries);
      EXPECT_EQ(reply.starts.size(), c.starts);
    } else {
      EXPECT_TRUE(reply.failure.contains(QLatin1String(c.failure))) << reply.failure.toStdString();
      // A failed reply hands out no half-read entries, even if the fault lies in one entry, as
      // with the missing member "77".
      EXPECT_TRUE(reply.entries.isEmpty());
    }
  }
}

TEST(readWordReply, EntriesAndNeighbours) {
  const WordReply reply = readWordReply(fixture("ok-entries.json"));
  ASSERT_TRUE(reply.isOk()) << reply.failure.toStdString();
  EXPECT_EQ(reply.previous, "LILY");
  EXPECT_EQ(reply.next, "LIMERICK");
  EXPECT_EQ(reply.starts, QStringList({"lime", "limelight", "limestone"}));

  const WordEntry &tree = reply.entries[0];
  EXPECT_EQ(tree.word.text, "lime");
  EXPECT_EQ(tree.word.type, u'n');
  EXPECT_EQ(tree.word.notes, "[bot.] tree");
  EXPECT_EQ(tree.word.id, 501);
  // An explanation ends with an extra empty line, also when it has a single sense, as the second
  // entry shows.
  EXPECT_EQ(tree.word.detail, "1. a small citrus tree\r\n2. its sour green fruit\r\n\r\n");
  EXPECT_EQ(tree.word.glyphs, "105");
  EXPECT_EQ(tree.pictureId, 7);
  EXPECT_EQ(tree.pictureHeight, 120);
  EXPECT_EQ(tree.pictureWidth, 160);
  EXPECT_EQ(tree.pictureExtension, ".jpg");

  const WordEntry &chem = reply.entries[1];
  EXPECT_EQ(chem.word.detail, "calcium oxide\r\n\r\n");
  EXPECT_TRUE(chem.word.glyphs.isEmpty());
  EXPECT_EQ(chem.pictureId, 0);
  // No extension goes with picture id 0. A picture that lacks "ext" makes the whole reply invalid,
  // as the fixture table shows.
  EXPECT_TRUE(chem.pictureExtension.isEmpty());

  // Translation documents are one line each, non-ASCII as \u escapes.
  ASSERT_EQ(reply.translationTexts.size(), 2);
  EXPECT_TRUE(reply.translationTexts[0].startsWith("501={"));
  EXPECT_TRUE(reply.translationTexts[1].startsWith("502={"));
  // The backslash is doubled because the line holds the escape itself, six characters, and not the
  // letter. readTranslationDocument turns it back into č.
  EXPECT_TRUE(reply.translationTexts[1].contains(QLatin1String("kre\\u010d")));
  for (const QString &line : reply.translationTexts) {
    EXPECT_FALSE(line.contains(u'\n'));
    for (QChar c : line)
      EXPECT_LT(c.unicode(), 128);
  }
}

TEST(readWordReply, RealisticRepliesLoadEveryEntrysTranslations) {
  const std::pair<const char *, int> replies[] = {
      {"en-apple.json", 1}, {"en-light.json", 10}, {"en-run.json", 40}};
  for (const auto &[name, entries] : replies) {
    SCOPED_TRACE(name);
    const WordReply reply = readWordReply(fixture(name));
    ASSERT_TRUE(reply.isOk()) << reply.failure.toStdString();
    ASSERT_EQ(reply.entries.size(), entries);
    ASSERT_EQ(reply.translationTexts.size(), entries);
    // The two lists run in parallel: text k belongs to entry k and starts with its id, so one
    // index serves both.
    for (qsizetype k = 0; k < reply.entries.size(); ++k) {
      const QString &line = reply.translationTexts[k];
      ASSERT_TRUE(line.startsWith(QString::number(reply.entries[k].word.id) + u'='));
      // New lists for each entry, so that words left from the one before cannot hide a list that
      // stayed empty.
      std::array<WordList, 3> lists;
      QString failure;
      EXPECT_TRUE(readTranslationDocument(line.mid(line.indexOf(u'=') + 1), reply.entries[k].pictureId, lists,
                                          &failure))
          << failure.toStdString();
      for (const WordList &list : lists)
        EXPECT_FALSE(list.isEmpty());
    }
  }
}

TEST(readWordReply, NullAndTheTextNull) {
  const WordReply reply = readWordReply(fixture("notes-null.json"));
  ASSERT_TRUE(reply.isOk()) << reply.failure.toStdString();
  ASSERT_EQ(reply.entries.size(), 2);
  // The same checks run on both entries: an absent value ends as empty text or 0, never as the
  // word "null".
  for (const WordEntry &entry : reply.entries) {
    SCOPED_TRACE(entry.word.id);
    EXPECT_TRUE(entry.word.notes.isEmpty());
    EXPECT_TRUE(entry.word.detail.isEmpty());
    EXPECT_TRUE(entry.word.glyphs.isEmpty());
    EXPECT_EQ(entry.pictureId, 0);
    EXPECT_EQ(entry.pictureHeight, 0);
    EXPECT_EQ(entry.pictureWidth, 0);
  }
}

TEST(readWordReply, NumbersAsStrings) {
  const WordReply reply = readWordReply(fixture("numbers-as-strings.json"));
  ASSERT_TRUE(reply.isOk()) << reply.failure.toStdString();
  ASSERT_EQ(reply.entries.size(), 1);
  // A value that cannot be read as a number becomes 0 in this reply and does not fail it, unlike
  // an id or count that is a number but out of range.
  EXPECT_EQ(reply.entries[0].word.id, 301);
  EXPECT_EQ(reply.entries[0].pictureId, 12);
  EXPECT_EQ(reply.entries[0].pictureHeight, 90);
  EXPECT_EQ(reply.entries[0].pictureWidth, 0); // an array reads as 0
  EXPECT_TRUE(reply.starts.isEmpty());         // "start" "none" reads as 0
}

TEST(readWordReply, AResultOtherThanOkReadsNothingElse) {
  // The comparison with "ok" is exact, so "OK" gives a reply that is valid but not ok, and its
  // missing members do not matter. Without "result" the reply is invalid, whatever else it holds.
  const WordReply reply = parseWordReply(QStringLiteral(R"({"result":"OK"})"));
  EXPECT_TRUE(reply.valid);
  EXPECT_FALSE(reply.isOk());
  EXPECT_FALSE(parseWordReply(QStringLiteral(R"({"previous":""})")).valid);
}

TEST(readWordReply, IdsOutside32BitsFail) {
  // 4294967297 is 2^32 + 1, so cut to 32 bits it would be 1. The document has a member "1", so a
  // reader that cut the id would find a translation and accept the reply.
  const WordReply reply = parseWordReply(QStringLiteral(
      R"({"result":"ok","previous":"","next":"","count":1,"start":0,"starts":[],
          "words":[{"word":"w","type":"n","notes":null,"id":4294967297,"explanation":null,
                    "glyphs":null,"pict":null}],"1":{}})"));
  EXPECT_FALSE(reply.valid);
  EXPECT_TRUE(reply.failure.contains(QLatin1String("out of range"))) << reply.failure.toStdString();
}

TEST(decodeReplyBytes, Utf8WithLatin1ForInvalidBytes) {
  struct Case {
    QByteArray bytes;
    QString text;
  };
  // The fallback works byte by byte, not on the whole text: in the mixed row c5 a1 and c4 87 are
  // read as š and ć, and only the lone e6 between them becomes the Latin-1 æ. That literal is
  // split because the e after \xa1 would otherwise count as another hex digit. The overlong c0 af
  // must give two characters, not the "/" it would encode.
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xc3\xa9", QString::fromUtf8("café")},
      {"caf\xe9", QString::fromUtf8("café")}, // Latin-1 byte
      {"\xc5\xa1"
       "e\xe6"
       "\xc4\x87",
       QString::fromUtf8("šeæć")},                          // mixed
      {"\xc0\xaf", QString::fromUtf8("À¯")},                // overlong form
      {"\xed\xa0\x80", QString::fromUtf8("í\u00a0\u0080")}, // a surrogate
      {"\xf0\x9f\x98\x80", QString::fromUtf8("😀")},
      {"\xe2\x82", QString::fromUtf8("â\u0082")}, // cut short
      {"", ""},
  };
  for (const Case &c : cases) {
    // Traced as hex, because some of these bytes are not valid UTF-8 and would not print.
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(decodeReplyBytes(c.bytes), c.text);
  }
}

TEST(decodeReplyBytes, EscapedAndLatin1RepliesReadTheSame) {
  const WordReply escaped = parseWordReply(decodeReplyBytes(
      R"({"result":"ok","previous":"","next":"","count":1,"start":0,"starts":[],"words":[{"word":"caf\u00e9","type":"n","notes":null,"id":3,"explanation":null,"glyphs":null,"pict":null}],"3":{}})"));
  // In an ordinary string \xe9 is a single byte, invalid as UTF-8 before the quote, so
  // decodeReplyBytes must turn it into é before the parser sees it.
  const WordReply raw = parseWordReply(decodeReplyBytes(
      "{\"result\":\"ok\",\"previous\":\"\",\"next\":\"\",\"count\":1,\"start\":0,\"starts\":[],\"words\":[{"
      "\"word\":\"caf\xe9\",\"type\":\"n\",\"notes\":null,\"id\":3,\"explanation\":null,\"glyphs\":null,"
      "\"pict\":null}],\"3\":{}}"));
  ASSERT_TRUE(escaped.isOk());
  ASSERT_TRUE(raw.isOk());
  EXPECT_EQ(escaped.entries, raw.entries);
  // Equal entries could both be wrong in the same way, so the word itself is compared as well.
  EXPECT_EQ(raw.entries[0].word.text, QString::fromUtf8("café"));
}

} // namespace
