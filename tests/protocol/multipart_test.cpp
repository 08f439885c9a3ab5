// The request body, byte for byte: quoted-printable plain fields, UTF-8 text
// fields, the boundary and every action's form.
#include "protocol/multipart.h"
#include "protocol/quotedprintable.h"
#include "protocol/requests.h"

#include <gtest/gtest.h>

using namespace lumio;

namespace {

// After eight dashes come month, day, two-digit year, hour, minute, second and milliseconds: 12 16
// 26 11 55 55 123. The part helpers below spell the same digits out, so a change here has to be
// made in them too.
const QString Boundary = QStringLiteral("--------121626115555123");
const QString Digest = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// The expected parts, written out as the service reads them.
QByteArray plainPart(const char *name, const QByteArray &encoded) {
  // A delimiter line is two dashes plus the boundary, hence ten dashes here against eight in
  // Boundary. The value is inserted as it is, so the caller passes text that is already
  // quoted-printable.
  return "----------121626115555123\r\n"
         "Content-Disposition: form-data; name=\"" +
         QByteArray(name) +
         "\"\r\n"
         "Content-Type: text/plain\r\n"
         "Content-Transfer-Encoding: quoted-printable\r\n"
         "\r\n" +
         encoded + "\r\n";
}

QByteArray textPart(const char *name, const QByteArray &utf8) {
  // Text fields differ from plain ones in the content type and in the binary transfer encoding:
  // the value stands as raw UTF-8, with no escapes.
  return "----------121626115555123\r\n"
         "Content-Disposition: form-data; name=\"" +
         QByteArray(name) +
         "\"\r\n"
         "Content-Type: text; charset=\"utf-8\"\r\n"
         "Content-Transfer-Encoding: binary\r\n"
         "\r\n" +
         utf8 + "\r\n";
}

const QByteArray Closing = "----------121626115555123--\r\n";

TEST(quotedPrintable, EncodesPlainFieldValues) {
  struct Case {
    QString value;
    QByteArray encoded;
  };
  // A line holds at most 76 characters, counting the "=" of a soft break. So 77 letters become 75
  // plus "=" and then 2, while 76 need no break. An escape takes three characters: after 73
  // letters it ends at column 76, which is allowed only when nothing follows on that line.
  const Case cases[] = {
      {"", ""},
      {"authorize", "authorize"},
      {Digest, Digest.toLatin1()},
      {"a=b", "a=3Db"},
      {"guest@lumio.local", "guest@lumio.local"},
      {u("José"), "Jos=E9"},                   // below U+0100: its 8-bit code
      {u("Straße"), "Stra=DFe"},               //
      {u("šime"), "?ime"},                     // above U+00FF: "?"
      {u("a😀b"), "a?b"},                       // one "?" per character
      {"two words", "two words"},              // inner blanks stay
      {"trailing ", "trailing=20"},            // a blank at the end is escaped
      {"tab\t", "tab=09"},                     //
      {"one\r\ntwo ", "one\r\ntwo=20"},        // CR LF stays a line break
      {"lf\nonly\r", "lf=0Aonly=0D"},          // lone CR or LF are bytes
      {QString(76, 'a'), QByteArray(76, 'a')}, // fits on one line exactly
      {QString(77, 'a'), QByteArray(75, 'a') + "=\r\n" + "aa"},
      {QString(200, 'b'),
       QByteArray(75, 'b') + "=\r\n" + QByteArray(75, 'b') + "=\r\n" + QByteArray(50, 'b')},
      {QString(73, 'a') + u("é"), QByteArray(73, 'a') + "=E9"},        // last escape fits the 76
      {QString(74, 'a') + u("é"), QByteArray(74, 'a') + "=\r\n=E9"},   // an escape is never split
      {QString(73, 'a') + u("éb"), QByteArray(73, 'a') + "=\r\n=E9b"}, // room for the soft "="
      {QString(75, 'a') + " ", QByteArray(75, 'a') + "=\r\n=20"},      // final blank escaped
      {QString(80, 'c') + "\r\nshort", QByteArray(75, 'c') + "=\r\nccccc\r\nshort"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    // eightBit runs first, so escapes and line lengths concern its output and not UTF-8: "é" costs
    // one escape, =E9, instead of the two that C3 A9 would need.
    const QByteArray encoded = quotedPrintable(eightBit(c.value));
    EXPECT_EQ(encoded, c.encoded);
    for (const QByteArray &line : encoded.split('\n'))
      EXPECT_LE(line.size(), 77); // 76 and the CR
  }
}

TEST(Multipart, BoundaryIsTheLocalTime) {
  const QDateTime at(QDate(2026, 12, 16), QTime(11, 55, 55, 123));
  EXPECT_EQ(boundaryAt(at), Boundary);
  // Every field is padded with zeros: 2 January 2027, 03:04:05.006 gives 010227 030405 006, which
  // keeps the length constant.
  EXPECT_EQ(boundaryAt(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5, 6))), "--------010227030405006");
  // Position 14 follows the eight dashes and the six date digits, so the two characters taken are
  // the hour.
  EXPECT_EQ(boundaryAt(QDateTime(QDate(2027, 1, 2), QTime(23, 0, 0, 0))).mid(14, 2), "23"); // 24-hour
  EXPECT_EQ(newBoundary().size(), 23);
  EXPECT_EQ(multipartContentType(Boundary), "multipart/form-data; boundary=--------121626115555123");
}

TEST(Multipart, AuthorizeBodyByteForByte) {
  // In the user name é becomes =E9 and the literal "=" becomes =3D. The empty digest still gets
  // its own part, whose headers are followed by the blank line and an empty value line.
  const QByteArray expected = "----------121626115555123\r\n"
                              "Content-Disposition: form-data; name=\"action\"\r\n"
                              "Content-Type: text/plain\r\n"
                              "Content-Transfer-Encoding: quoted-printable\r\n"
                              "\r\n"
                              "authorize\r\n"
                              "----------121626115555123\r\n"
                              "Content-Disposition: form-data; name=\"user\"\r\n"
                              "Content-Type: text/plain\r\n"
                              "Content-Transfer-Encoding: quoted-printable\r\n"
                              "\r\n"
                              "Ren=E9e=3D@lumio.local\r\n"
                              "----------121626115555123\r\n"
                              "Content-Disposition: form-data; name=\"passmd5\"\r\n"
                              "Content-Type: text/plain\r\n"
                              "Content-Transfer-Encoding: quoted-printable\r\n"
                              "\r\n"
                              "\r\n"
                              "----------121626115555123--\r\n";
  EXPECT_EQ(encodeForm(authorizeRequest(u("Renée=@lumio.local"), ""), Boundary), expected);
}

TEST(Multipart, EveryActionsBody) {
  // Requests with the usual user and digest carry these two parts right after the action, in this
  // order.
  const QByteArray common = plainPart("user", "guest@lumio.local") + plainPart("passmd5", Digest.toLatin1());
  const QString user = QStringLiteral("guest@lumio.local");
  struct Case {
    const char *what;
    Form form;
    QByteArray body;
  };
  // An id of 0 leaves the wid part out instead of sending a zero. The exact word request has the
  // same action as equal and differs by the extra normalized part. Literals such as "Stra\xc3\x9f"
  // "e" are split because a hex escape takes in all hex digits that follow, and "e" is one.
  const Case cases[] = {
      {"authorize", authorizeRequest(user, Digest), plainPart("action", "authorize") + common + Closing},
      {"glyphs", glyphsRequest(user, Digest), plainPart("action", "glyphs") + common + Closing},
      {"authorize with an empty user and digest", authorizeRequest("", ""),
       plainPart("action", "authorize") + plainPart("user", "") + plainPart("passmd5", "") + Closing},
      {"glyphs by a user with a letter above U+00FF", glyphsRequest(u("šime@lumio.local"), Digest),
       plainPart("action", "glyphs") + plainPart("user", "?ime@lumio.local") +
           plainPart("passmd5", Digest.toLatin1()) + Closing},
      {"equal rad in Serbian", equalRequest(user, Digest, "YU", "rad"),
       plainPart("action", "equal") + common + plainPart("lang", "YU") + textPart("word", "rad") + Closing},
      {"equal Straße", equalRequest(user, Digest, "DE", u("Straße")),
       plainPart("action", "equal") + common + plainPart("lang", "DE") +
           textPart("word", "Stra\xc3\x9f"
                            "e") +
           Closing},
      {"equal šećer", equalRequest(user, Digest, "YU", u("šećer")),
       plainPart("action", "equal") + common + plainPart("lang", "YU") +
           textPart("word", "\xc5\xa1"
                            "e\xc4\x87"
                            "er") +
           Closing},
      {"search with wid", searchRequest(user, Digest, "EN", 1234567890),
       plainPart("action", "search") + common + plainPart("lang", "EN") + plainPart("wid", "1234567890") +
           Closing},
      {"search without wid", searchRequest(user, Digest, "EN", 0),
       plainPart("action", "search") + common + plainPart("lang", "EN") + Closing},
      {"exact word", exactWordRequest(user, Digest, "FR", u("été")),
       plainPart("action", "equal") + common + plainPart("lang", "FR") +
           textPart("word", "\xc3\xa9t\xc3\xa9") + plainPart("normalized", "1") + Closing},
      {"contains", containsRequest(user, Digest, "DE", "STRASSE"),
       plainPart("action", "contains") + common + plainPart("lang", "DE") + textPart("up", "STRASSE") +
           Closing},
      {"fulltext", fulltextRequest(user, Digest, "DE", u("Straße")),
       plainPart("action", "fulltext") + common + plainPart("lang", "DE") +
           textPart("word", "Stra\xc3\x9f"
                            "e") +
           Closing},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(encodeForm(c.form, Boundary), c.body);
  }
}

TEST(Multipart, LongPlainValueWrapsWithSoftBreaks) {
  // More text follows the é, so its escape has to leave room for a soft break: 73 + 3 + 1 is 77,
  // one over the limit. The break therefore comes before =E9.
  const QString user = QString(73, 'n') + u("é.example");
  const QByteArray body = encodeForm(authorizeRequest(user, Digest), Boundary);
  const QByteArray expected = plainPart("action", "authorize") +
                              plainPart("user", QByteArray(73, 'n') + "=\r\n=E9.example") +
                              plainPart("passmd5", Digest.toLatin1()) + Closing;
  EXPECT_EQ(body, expected);
}

TEST(Requests, WordFetchChoosesSearchForIds) {
  struct Case {
    QString word;
    const char *action;
    QStringList fieldsAfterLang; // name=value
  };
  // $1A is hexadecimal, 16 + 10 = 26, and is sent in decimal. "0" and "-12" also count as ids, so
  // the action is search, but these numbers, not being positive, are sent without a wid. The
  // trailing blank in "12 " makes it a word.
  const Case cases[] = {
      {"1234567890", "search", {"wid=1234567890"}},
      {"$1A", "search", {"wid=26"}},
      {"0", "search", {}},
      {"-12", "search", {}},
      {"xa", "equal", {"word=xa"}},
      {"Haus", "equal", {"word=Haus"}},
      {"12 ", "equal", {"word=12 "}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word.toStdString());
    const Form form = wordFetchRequest("u", "d", "EN", c.word);
    ASSERT_GE(form.size(), 4u);
    EXPECT_EQ(form[0].value, c.action);
    EXPECT_EQ(form[3].name, "lang");
    QStringList rest;
    // The first four fields are action, user, passmd5 and lang; what follows depends on the word.
    for (size_t i = 4; i < form.size(); ++i)
      rest << form[i].name + '=' + form[i].value;
    EXPECT_EQ(rest, c.fieldsAfterLang);
    if (!rest.isEmpty()) {
      // The kind decides the part's encoding: a word goes out as UTF-8 text, an id as a plain
      // field. Without a wid, back() would be the lang field, so such rows are left out.
      EXPECT_EQ(form.back().kind, c.action == QLatin1String("equal") ? FormField::Text : FormField::Plain);
    }
  }
}

} // namespace
