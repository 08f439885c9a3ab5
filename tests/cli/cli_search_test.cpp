// lumio-cli search, run as a process against a stand-in search service on
// 127.0.0.1 named by the settings file.
#include "support/process.h"
#include "support/rawhttppeer.h"
#include "support/searchserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumio::test;

namespace {

const QString Cli = QStringLiteral(LUMIO_BINARY_DIR "/src/cli/lumio-cli");

// Each test gets a fresh search service and a settings folder that names it; the program reads the
// address and account from there.
class LumioCliSearch : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(server.start());
    writeSettings(server.url());
  }

  // May be called again within a test: Truncate replaces the earlier settings, so the next run
  // uses the new address.
  void writeSettings(const QString &url) {
    QDir().mkpath(config.filePath("brevant"));
    QFile file(config.filePath("brevant/lumio.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Service]\nServiceUrl=" + url.toUtf8() +
               "\nStartupUser=tester@lumio.local\nStartupPassMd5=00112233445566778899aabbccddeeff\n");
  }

  ProcessResult run(const QStringList &args) {
    // Both variables lead to the temporary folder, which keeps the user's own settings out of the
    // test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("HOME", config.path());
    return runProgram(Cli, QStringList{"search"} + args, env);
  }

  QTemporaryDir config;
  SearchServer server;
};

TEST_F(LumioCliSearch, CountAndTerms) {
  // What is typed, what the service answers, and how the request must look.
  struct Case {
    QStringList args;
    QStringList terms;
    const char *action;
    const char *lang;
    const char *field; // the field that carries the text
    const char *sent;  // UTF-8
  };
  // A plain search sends "contains" with the text turned into an upper-case key in "up": "Straße"
  // becomes "STRASSE", and for YU "konj" becomes "КОЊ", where nj is one letter. With --match the
  // action is "fulltext" and "word" carries the text as typed, so "l'été" stays unchanged.
  const Case cases[] = {
      {{"lab"}, {"label", "laboratory", "slab"}, "contains", "EN", "up", "LAB"},
      {{"--lang", "DE", "Straße"}, {"Straße"}, "contains", "DE", "up", "STRASSE"},
      {{"--lang", "YU", "konj"}, {"konj", "konjak"}, "contains", "YU", "up", "КОЊ"},
      {{"--match", "--lang", "FR", "l'été"}, {"été"}, "fulltext", "FR", "word", "l'été"},
      {{"zzz"}, {}, "contains", "EN", "up", "ZZZ"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    server.setReply(SearchServer::termsReply(c.terms));
    const ProcessResult r = run(c.args);
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // The count stands on the first line and each term on its own line after it. No terms give
    // just "0\n", which is a success and not an error.
    EXPECT_EQ(QString::fromUtf8(r.out),
              (QStringList{QString::number(c.terms.size())} + c.terms).join('\n') + '\n');
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();

    // One server serves the whole loop and its requests add up, so the newest one belongs to this
    // case.
    const SearchServer::Fields fields = server.requests().back();
    EXPECT_EQ(fields["action"].value, c.action);
    EXPECT_EQ(fields["lang"].value, c.lang);
    EXPECT_EQ(fields[c.field].value, QString::fromUtf8(c.sent));
    EXPECT_EQ(fields["user"].value, "tester@lumio.local");
    EXPECT_EQ(fields["passmd5"].value, "00112233445566778899aabbccddeeff");
  }
}

TEST_F(LumioCliSearch, AServiceThatCannotBeReachedOrAnswersBadly) {
  // The status is 200, so the failure has to be found in the body itself.
  server.setReply("<html><body>Service unavailable</body></html>", 200, "text/html");
  const ProcessResult html = run({"lab"});
  EXPECT_EQ(html.exitCode, 1);
  EXPECT_TRUE(html.err.contains("does not begin with")) << html.err.constData();
  EXPECT_TRUE(html.err.contains("cannot search lab")) << html.err.constData();
  EXPECT_TRUE(html.out.isEmpty());

  // The count claims five words where the array holds one; the reply is refused instead of being
  // shown in part.
  server.setReply(R"({"count":5,"word":["a"]})");
  const ProcessResult shortReply = run({"lab"});
  EXPECT_EQ(shortReply.exitCode, 1);
  EXPECT_TRUE(shortReply.err.contains("larger than")) << shortReply.err.constData();

  server.setReply("Internal Server Error", 500, "text/plain");
  const ProcessResult error = run({"lab"});
  EXPECT_EQ(error.exitCode, 1);
  EXPECT_TRUE(error.err.contains("500")) << error.err.constData();

  // Points the settings at a port where nothing listens, so this run fails to connect, whereas the
  // earlier ones failed on the reply.
  writeSettings(QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(RawHttpPeer::closedPort()));
  const ProcessResult down = run({"lab"});
  EXPECT_EQ(down.exitCode, 1);
  EXPECT_TRUE(down.err.contains("cannot search lab")) << down.err.constData();
  EXPECT_TRUE(down.out.isEmpty());
}

TEST_F(LumioCliSearch, Usage) {
  EXPECT_EQ(run({}).exitCode, 2);
  EXPECT_EQ(run({"a", "b"}).exitCode, 2);
  EXPECT_EQ(run({"--lang", "XX", "a"}).exitCode, 2);
  EXPECT_EQ(run({"--regex", "a"}).exitCode, 2);
  // Usage errors, the unknown option --regex among them, must be found before anything is sent.
  EXPECT_TRUE(server.requests().empty());
}

} // namespace
