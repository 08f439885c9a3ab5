// lumio-cli read and lookup, run as processes; lookup against a fixture
// service on 127.0.0.1 named by the settings file.
#include "support/fixtureserver.h"
#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace lumio::test;
using Json = nlohmann::json;

namespace {

const QString Cli = QStringLiteral(LUMIO_BINARY_DIR "/src/cli/lumio-cli");

QString fixturePath(const char *name) {
  return QStringLiteral(LUMIO_TEST_DATA_DIR "/replies/") + QLatin1String(name);
}

// One reply file and what `read` must make of it; kept tells whether the file still exists
// afterwards.
struct ReadCase {
  const char *fixture;
  int exitCode;
  bool kept;
  int entries;            // -1: only "result" is printed
  const char *stderrPart; // nullptr: nothing on stderr
};

TEST(LumioCliRead, FixtureReplies) {
  // In these rows a refused reply (exit code 1) is also removed from disk, while a well-formed
  // "result-not-ok" reply is an ordinary answer with exit code 0 and its file stays. Leading
  // blanks give a message on stderr but do not make the read fail.
  const ReadCase cases[] = {
      {"ok-entries.json", 0, true, 2, nullptr},
      {"en-run.json", 0, true, 40, nullptr},
      {"count0-starts.json", 0, true, 0, nullptr},
      {"result-not-ok.json", 0, true, -1, nullptr},
      {"leading-blanks.json", 0, true, 0, "does not begin with"},
      {"html-page.json", 1, false, 0, "not JSON"},
      {"empty.json", 1, false, 0, "no word file"},
      {"count-over-array.json", 1, false, 0, "\"count\" is 3 but \"words\" has 2 items"},
      {"missing-translation.json", 1, false, 0, "member \"77\" is missing"},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.fixture);
    const QString file = dir.filePath(QLatin1String(c.fixture));
    // `read` deletes a file it refuses, so each case works on a copy and the fixture folder stays
    // intact.
    ASSERT_TRUE(QFile::copy(fixturePath(c.fixture), file));
    const ProcessResult r = runProgram(Cli, {"read", file});
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.constData();
    EXPECT_EQ(QFile::exists(file), c.kept);
    if (c.stderrPart) {
      EXPECT_TRUE(r.err.contains(c.stderrPart)) << r.err.constData();
    } else {
      EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    }
    // A refused reply has no document to parse; its entries value of 0 is just a filler.
    if (c.exitCode != 0)
      continue;
    const Json json = Json::parse(r.out.constData());
    // With -1 the whole document is compared, so an added member such as an empty "entries" would
    // fail the test. A 0, by contrast, still expects "ok" and an empty array.
    if (c.entries < 0) {
      EXPECT_EQ(json, Json({{"result", "not found"}}));
      continue;
    }
    EXPECT_EQ(json["result"], "ok");
    EXPECT_EQ(json["entries"].size(), size_t(c.entries));
  }
}

TEST(LumioCliRead, TheModelAsJson) {
  QTemporaryDir dir;
  const QString file = dir.filePath("lime");
  ASSERT_TRUE(QFile::copy(fixturePath("ok-entries.json"), file));
  const ProcessResult r = runProgram(Cli, {"read", file, "--lang", "EN"});
  ASSERT_EQ(r.exitCode, 0) << r.err.constData();
  const Json json = Json::parse(r.out.constData());
  // Members in the order of the model's description.
  const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(r.out.constData());
  // The default nlohmann::json type sorts its keys by name, so the printed order can be checked
  // only through ordered_json.
  std::vector<std::string> keys;
  for (const auto &item : ordered.items())
    keys.push_back(item.key());
  EXPECT_EQ(keys, std::vector<std::string>({"result", "previous", "next", "starts", "entries"}));
  EXPECT_EQ(json["previous"], "LILY");
  EXPECT_EQ(json["next"], "LIMERICK");
  EXPECT_EQ(json["starts"], Json({"lime", "limelight", "limestone"}));
  const Json &tree = json["entries"][0];
  EXPECT_EQ(tree["word"], "lime");
  EXPECT_EQ(tree["type"], "n");
  EXPECT_EQ(tree["notes"], "[bot.] tree");
  EXPECT_EQ(tree["id"], 501);
  // The explanation arrives already formatted: senses numbered, lines ended by CR LF, and one
  // blank line at the end.
  EXPECT_EQ(tree["explanation"], "1. a small citrus tree\r\n2. its sour green fruit\r\n\r\n");
  EXPECT_EQ(tree["glyphs"], "105");
  EXPECT_EQ(tree["pict"], 7);
  EXPECT_EQ(tree["height"], 120);
  EXPECT_EQ(tree["width"], 160);
  EXPECT_EQ(tree["ext"], ".jpg");
  ASSERT_EQ(tree["translations"].size(), 3u);
  // Comparing the complete object also proves that no further members are written for a translated
  // word.
  EXPECT_EQ(tree["translations"][0][0], Json({{"word", "limeta"},
                                              {"type", "f"},
                                              {"notes", ""},
                                              {"id", 9001},
                                              {"flags", "YY"},
                                              {"glyphs", "105"}}));
  // Rows are the translation lists and columns the words within a list, so flags[1][0] is "Ny" for
  // the first word of the second list. Letter case counts: "NY" and "Ny" are different values.
  const char *flags[3][2] = {{"YY", "NY"}, {"Ny", "Yy"}, {"NN", "YN"}};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 2; ++j)
      EXPECT_EQ(tree["translations"][k][j]["flags"], flags[k][j]);
  // The second entry's own translations, not the first one's.
  const Json &chem = json["entries"][1];
  EXPECT_EQ(chem["translations"][0][0]["word"], "kreč");
  // A language without translations keeps its place as an empty array, so the position in
  // "translations" still tells the language.
  EXPECT_EQ(chem["translations"][2], Json::array());
}

TEST(LumioCliRead, Usage) {
  EXPECT_EQ(runProgram(Cli, {"read"}).exitCode, 2);
  EXPECT_EQ(runProgram(Cli, {"read", "a", "b"}).exitCode, 2);
  // The file is a good one here, so the unknown language alone causes the usage error.
  EXPECT_EQ(runProgram(Cli, {"read", fixturePath("ok-entries.json"), "--lang", "XX"}).exitCode, 2);
  // A missing file is a failed read with exit code 1, not a usage error with code 2.
  const ProcessResult missing = runProgram(Cli, {"read", "/nonexistent/word"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains("no such file"));
}

// Gives each test its own fixture service and its own settings folder. lumio-cli runs as a
// separate process, so the settings file is how it learns the service address and the account.
class LumioCliLookup : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(server.start());
    // The address is taken from the running server, so the settings are written after start().
    writeSettings(server.url());
  }

  void writeSettings(const QString &url) {
    // QFile::open() creates no folders, so the path has to exist first.
    QDir().mkpath(config.filePath("brevant"));
    QFile file(config.filePath("brevant/lumio.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The account is written here because the tests compare it with the user and passmd5 that
    // arrive at the server.
    file.write("[Service]\nServiceUrl=" + url.toUtf8() +
               "\nStartupUser=tester@lumio.local\nStartupPassMd5=00112233445566778899aabbccddeeff\n");
  }

  ProcessResult run(const QStringList &args) {
    // Starts from the real environment so that the program still finds what it needs to run, then
    // points both variables at the temporary folder. Without that the user's own settings could be
    // read and the lookup sent to another service.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("HOME", config.path());
    return runProgram(Cli, QStringList{"lookup"} + args, env);
  }

  QTemporaryDir config;
  FixtureServer server;
};

TEST_F(LumioCliLookup, AWordFromTheService) {
  // No --lang is given below, so the reply is stored under "EN", the language used by default.
  server.setReplyFile("EN", "lime", fixturePath("ok-entries.json"));
  const ProcessResult r = run({"lime", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err.constData();
  const Json json = Json::parse(r.out.constData());
  EXPECT_EQ(json["entries"].size(), 2u);
  EXPECT_EQ(json["entries"][1]["translations"][1][0]["word"], "Kalk");
  // Counted before the second run, so it proves that one lookup answered by the service costs one
  // request.
  ASSERT_EQ(server.requestCount(), 1);
  const FixtureServer::Request request = server.requests()[0];
  EXPECT_EQ(request.action, "equal");
  EXPECT_EQ(request.user, "tester@lumio.local");
  EXPECT_EQ(request.passmd5, "00112233445566778899aabbccddeeff");

  // The same word without --json is printed as text. Fragments are checked rather than the whole
  // output, each with its line break, which fixes where the line ends.
  const ProcessResult text = run({"lime"});
  ASSERT_EQ(text.exitCode, 0) << text.err.constData();
  const QString out = QString::fromUtf8(text.out);
  EXPECT_TRUE(out.contains("lime  n.  [bot.] tree  [picture 7.jpg]\n")) << text.out.constData();
  EXPECT_TRUE(out.contains("    1. a small citrus tree\n")) << text.out.constData();
  // In the text form each translation line carries its language code, while the JSON form relies
  // on the position in the array.
  EXPECT_TRUE(out.contains(QString::fromUtf8("  YU: kreč (m.)\n"))) << text.out.constData();
  EXPECT_TRUE(out.contains("previous: LILY  next: LIMERICK\n")) << text.out.constData();
}

TEST_F(LumioCliLookup, InOtherLanguagesAndByNumberKey) {
  server.setReplyFile("DE", "Linde", fixturePath("pict-null-no-size.json"));
  // A word made of ten digits is looked up as a number key: the request goes out as "search"
  // instead of "equal", as the count at the end of the test confirms.
  server.setReplyFile("EN", "1234567890", fixturePath("trailing-text.json"));
  // Options may stand on both sides of the word.
  const ProcessResult de = run({"--lang", "DE", "Linde", "--json"});
  ASSERT_EQ(de.exitCode, 0) << de.err.constData();
  EXPECT_EQ(Json::parse(de.out.constData())["entries"][0]["word"], "cat");
  const ProcessResult id = run({"1234567890", "--json"});
  ASSERT_EQ(id.exitCode, 0) << id.err.constData();
  EXPECT_EQ(Json::parse(id.out.constData())["entries"][0]["word"], "b");
  EXPECT_EQ(server.requestCount("search", "1234567890"), 1);
}

TEST_F(LumioCliLookup, NumbersNeedNoService) {
  // With the service stopped, the answer can come only from the program itself. The argument "-5"
  // must also be taken as a word and not as an option.
  server.stop();
  const ProcessResult r = run({"-5", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err.constData();
  const Json entry = Json::parse(r.out.constData())["entries"][0];
  EXPECT_EQ(entry["word"], "-5");
  EXPECT_EQ(entry["explanation"], "Minus five");
  // For an English lookup the lists stand in the order YU, DE, FR, so index 2 is the French one.
  EXPECT_EQ(entry["translations"][2][0]["word"], "moins cinq");
}

TEST_F(LumioCliLookup, AWordThatCannotBeHad) {
  server.setFailure(FixtureServer::Failure::ServerError);
  const ProcessResult failed = run({"lime"});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_TRUE(failed.err.contains("cannot look up lime")) << failed.err.constData();
  EXPECT_TRUE(failed.err.contains("500")) << failed.err.constData();
  EXPECT_TRUE(failed.out.isEmpty());
  // The first request and one repeat make two; a higher count would mean that the program keeps
  // asking a failing service.
  EXPECT_EQ(server.requestCount(), 2); // one retry at most

  // A stopped server gives no HTTP status at all, yet the exit code and the opening of the message
  // must match those of the 500 reply.
  server.stop();
  const ProcessResult down = run({"lime"});
  EXPECT_EQ(down.exitCode, 1);
  EXPECT_TRUE(down.err.contains("cannot look up lime")) << down.err.constData();
}

TEST_F(LumioCliLookup, Usage) {
  // In turn: no word, more than one word, and an unknown language.
  EXPECT_EQ(run({}).exitCode, 2);
  EXPECT_EQ(run({"a", "b"}).exitCode, 2);
  EXPECT_EQ(run({"--lang", "XX", "a"}).exitCode, 2);
}

} // namespace
