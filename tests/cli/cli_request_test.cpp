// lumio-cli request and post: the exact body of each action, and posting it
// to a real peer.
#include "support/process.h"
#include "support/rawhttppeer.h"

#include <gtest/gtest.h>

using namespace lumio::test;

namespace {

const QString Cli = QStringLiteral(LUMIO_BINARY_DIR "/src/cli/lumio-cli");
// A fixed boundary makes the body predictable byte for byte. In the body each delimiter line puts
// two more hyphens before it, which is why the parts below begin with ten hyphens and this value
// with eight.
const QString Boundary = QStringLiteral("--------121626115555123");

// Builds the expected part for a field sent as quoted-printable. The value must be passed in
// already encoded: "Renée" is given as "Ren=E9e", with é as the single byte E9 and not as its two
// UTF-8 bytes.
QByteArray plainPart(const QByteArray &name, const QByteArray &encoded) {
  return "----------121626115555123\r\nContent-Disposition: form-data; name=\"" + name +
         "\"\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" + encoded +
         "\r\n";
}

// Builds the expected part for a field that carries dictionary text. Its value goes in as raw
// UTF-8 under a declared charset, with no escaping, so "Straße" keeps the bytes C3 9F.
QByteArray textPart(const QByteArray &name, const QByteArray &utf8) {
  return "----------121626115555123\r\nContent-Disposition: form-data; name=\"" + name +
         "\"\r\nContent-Type: text; charset=\"utf-8\"\r\nContent-Transfer-Encoding: binary\r\n\r\n" + utf8 +
         "\r\n";
}

// The last delimiter has two hyphens after the boundary as well, which ends a multipart body.
const QByteArray Closing = "----------121626115555123--\r\n";

TEST(LumioCliRequest, WritesTheExactBody) {
  // The two account parts follow the action directly in each body; without the options they are
  // still sent, with empty values, as the "glyphs" row shows.
  const QByteArray who = plainPart("user", "Ren=E9e") + plainPart("passmd5", "d41d8");
  struct Case {
    QStringList args;
    int exitCode;
    QByteArray out;
  };
  // The order of parts is fixed and does not follow the command line: "--word HAUS --lang DE"
  // still puts lang before word. The language is sent in capitals ("yu" becomes "YU") and is "EN"
  // if not given. A negative --wid such as -4 leaves the wid part out, while a value that is no
  // number is a usage error.
  const Case cases[] = {
      {{"authorize", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8"},
       0,
       plainPart("action", "authorize") + who + Closing},
      {{"glyphs"},
       0,
       plainPart("action", "glyphs") + plainPart("user", "") + plainPart("passmd5", "") + Closing},
      {{"equal", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8", "--lang", "yu", "--word",
        QString::fromUtf8("šećer")},
       0,
       plainPart("action", "equal") + who + plainPart("lang", "YU") +
           textPart("word", QString::fromUtf8("šećer").toUtf8()) + Closing},
      {{"equal", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8", "--word", "HAUS", "--lang", "DE",
        "--normalized"},
       0,
       plainPart("action", "equal") + who + plainPart("lang", "DE") + textPart("word", "HAUS") +
           plainPart("normalized", "1") + Closing},
      {{"search", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8", "--wid", "1234567890"},
       0,
       plainPart("action", "search") + who + plainPart("lang", "EN") + plainPart("wid", "1234567890") +
           Closing},
      {{"search", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8", "--wid", "-4"},
       0,
       plainPart("action", "search") + who + plainPart("lang", "EN") + Closing},
      {{"contains", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8", "--lang", "DE", "--up",
        "STRASSE"},
       0,
       plainPart("action", "contains") + who + plainPart("lang", "DE") + textPart("up", "STRASSE") + Closing},
      {{"fulltext", "--user", QString::fromUtf8("Renée"), "--passmd5", "d41d8", "--lang", "DE", "--word",
        QString::fromUtf8("Straße")},
       0,
       plainPart("action", "fulltext") + who + plainPart("lang", "DE") +
           textPart("word", QString::fromUtf8("Straße").toUtf8()) + Closing},
      {{"login"}, 2, ""},
      {{"authorize", "--word", "x"}, 2, ""},
      {{"equal", "--lang", "XX"}, 2, ""},
      {{"search", "--wid", "many"}, 2, ""},
      {{"equal", "--word"}, 2, ""},
      {{}, 2, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    // The boundary option is added to every row, so the empty row tests a request that has options
    // but no action.
    const ProcessResult r =
        runProgram(Cli, QStringList{"request"} + c.args + QStringList{"--boundary", Boundary});
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.constData();
    EXPECT_EQ(r.out, c.out);
    // stderr must be empty on success and non-empty on failure, both in one check.
    EXPECT_EQ(r.err.isEmpty(), c.exitCode == 0);
  }
}

TEST(LumioCliRequest, PostsToTheService) {
  RawHttpPeer peer;
  // The reply declares ISO-8859-1 and sends ß as the single byte DF. The literal is split after
  // \xdf because a hex escape takes in every hex digit that follows, and the "e" would be read as
  // part of it.
  peer.setReply({.contentType = "application/json; charset=ISO-8859-1",
                 .body = "{\"count\":1,\"word\":[\"Stra\xdf"
                         "e\"]}"});
  const QStringList request = {"contains", "--lang", "DE", "--up", "STRASSE", "--boundary", Boundary};
  const ProcessResult posted = runProgram(Cli, QStringList{"post", peer.url()} + request);
  EXPECT_EQ(posted.exitCode, 0) << posted.err.constData();
  // The status comes first on its own line, then the body converted to UTF-8, so the byte DF must
  // come out as C3 9F.
  EXPECT_EQ(posted.out, QString::fromUtf8("HTTP 200\n{\"count\":1,\"word\":[\"Straße\"]}\n").toUtf8());
  // `request` and `post` must build the same bytes from the same arguments; the fixed boundary
  // makes the two runs comparable.
  const ProcessResult body = runProgram(Cli, QStringList{"request"} + request);
  ASSERT_EQ(peer.requests().size(), 1u);
  EXPECT_EQ(RawHttpPeer::bodyOf(peer.requests()[0]), body.out);

  // An error reply still has its status and body printed to stdout; the exit code and stderr tell
  // the failure.
  peer.setReply({.status = 500, .contentType = "text/html", .body = "<html>down</html>"});
  const ProcessResult failed = runProgram(Cli, QStringList{"post", peer.url()} + request);
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "HTTP 500\n<html>down</html>\n");
  EXPECT_TRUE(failed.err.contains("500")) << failed.err.constData();

  // Nothing listens on this port, so there is no status to print and stdout stays empty.
  const ProcessResult refused = runProgram(
      Cli,
      QStringList{"post", QStringLiteral("http://127.0.0.1:%1/").arg(RawHttpPeer::closedPort())} + request);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.out.isEmpty());
  EXPECT_FALSE(refused.err.isEmpty());
}

} // namespace
