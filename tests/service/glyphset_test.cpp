// The glyph set against a real HTTP server on 127.0.0.1 that answers the
// "glyphs" action and serves the sheet.
#include "service/glyphset.h"
#include "service/servicetransport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace lumio {
namespace {
// Runs the glyph loader against a small HTTP server living in the test process. A test sets the
// reply to the list request and, if need be, another sheet, then calls the fixture's load(), which
// fills the glyph set, the progress list and a cached glyphs.png in a temporary folder. Each sheet
// row has a colour computed from its number, so a pixel tells which row a picture was cut from.
// Replies and recorded requests are shared between the test and the server's threads and are
// guarded by one mutex.
QColor rowColour(int idg) { return QColor(idg * 7 % 256, 40, 200); }

// A sheet of rows glyphs: the left half of row n in rowColour(n), the
// right half white.
QByteArray sheetPng(int rows) {
  QImage sheet(16, rows * 16, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  // Rows count from 1, as the glyph numbers do: row 38 covers y 592 to 607, and its red is 38 * 7
  // % 256 = 10. The factor 7 keeps the reds of rows 1 to 40 distinct.
  for (int n = 1; n <= rows; ++n)
    for (int y = (n - 1) * 16; y < n * 16; ++y)
      for (int x = 0; x < 8; ++x)
        sheet.setPixelColor(x, y, rowColour(n));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  sheet.save(&buffer, "PNG");
  return png;
}

// Handlers run on the server's own threads, so the test side changes replies and reads counters
// through methods that take the same mutex.
class GlyphService {
public:
  GlyphService() {
    server_.Post("/lumio/json.php", [this](const httplib::Request &req, httplib::Response &res) {
      std::lock_guard lock(mutex_);
      ++posts_;
      for (const char *name : {"action", "user", "passmd5", "lang"})
        fields_[name] = req.has_file(name) ? req.get_file_value(name).content : std::string("<none>");
      res.status = postStatus_;
      res.set_content(postBody_, "text/html");
    });
    server_.Get("/images/css/glyphs.png", [this](const httplib::Request &, httplib::Response &res) {
      std::lock_guard lock(mutex_);
      ++gets_;
      res.status = sheetStatus_;
      res.set_content(sheet_, "image/png");
    });
    // Binding comes first so that the port is known before the thread starts. The thread is
    // started in the constructor's body, when the members it uses are already built.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Without this wait a test could send its first request, or call stop(), before the server is
    // listening.
    while (!server_.is_running())
      std::this_thread::yield();
  }
  ~GlyphService() { stop(); }

  // May run twice, once from a test and again from the destructor. A second join() on the same
  // thread would throw, hence the joinable() check.
  void stop() {
    server_.stop();
    if (thread_.joinable())
      thread_.join();
  }

  void reply(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    postBody_ = std::move(body);
    postStatus_ = status;
  }
  void sheet(QByteArray bytes, int status = 200) {
    std::lock_guard lock(mutex_);
    sheet_ = bytes.toStdString();
    sheetStatus_ = status;
  }
  int gets() const {
    std::lock_guard lock(mutex_);
    return gets_;
  }
  // Gives an empty string when no list request has arrived yet. The count() check is needed
  // because at() throws for a missing key.
  std::string field(const char *name) const {
    std::lock_guard lock(mutex_);
    return fields_.count(name) ? fields_.at(name) : std::string();
  }

  GlyphSetSource source(const QString &dataRoot) const {
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(port_);
    return {site + "/lumio/json.php", site, "guest@lumio.local", "0123456789abcdef0123456789abcdef",
            dataRoot};
  }

private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string postBody_;
  int postStatus_ = 200;
  std::string sheet_;
  int sheetStatus_ = 200;
  int gets_ = 0;
  int posts_ = 0;
  std::map<std::string, std::string> fields_;
};

class GlyphSetTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // File names are appended straight to this path, so it has to end with a slash.
    dataRoot = dir.path() + '/';
    service.sheet(sheetPng(40));
  }
  // The set is not reset here, so a second call in one test shows how loading treats a set that is
  // already filled. Progress starts afresh with each call.
  GlyphLoadResult load() {
    progress.clear();
    return loadGlyphSet(set, transport, service.source(dataRoot),
                        [this](const QString &text, const QImage &glyph) {
                          progress.append({text, glyph});
                        });
  }
  bool sheetCached() const { return QFile::exists(dataRoot + "glyphs.png"); }

  QTemporaryDir dir;
  QString dataRoot;
  GlyphService service;
  ServiceTransport transport;
  GlyphSet set;
  QList<std::pair<QString, QImage>> progress;
};

TEST_F(GlyphSetTest, ListInReplyOrderWithPicturesFromTheirRows) {
  // The reply says 3 but lists four items, so the one numbered 5 must be ignored. Number 38 comes
  // twice and both entries stay, each with its own texts.
  service.reply(R"({"result":"ok","count":3,"glyphs":[
      {"idg":38,"grp":"number","dsc":"numeral"},
      {"idg":2,"grp":"style","dsc":"informal"},
      {"idg":38,"grp":"again","dsc":"twice"},
      {"idg":5,"grp":"beyond","dsc":"count"}]})");
  const GlyphLoadResult result = load();
  EXPECT_FALSE(result.failed) << result.message().toStdString();
  EXPECT_EQ(service.field("action"), "glyphs");
  EXPECT_EQ(service.field("user"), "guest@lumio.local");
  EXPECT_EQ(service.field("passmd5"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(service.field("lang"), "<none>");

  EXPECT_EQ(set.codes, QStringList({"38", "2", "38"}));
  ASSERT_EQ(set.images.size(), 3);
  ASSERT_EQ(set.glyphs.size(), 3u);
  EXPECT_EQ(set.glyphs[1].grp, "style");
  EXPECT_EQ(set.glyphs[1].dsc, "informal");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QImage &glyph = set.images[i];
    EXPECT_EQ(glyph.size(), QSize(16, 16));
    // Checking the top and bottom pixel rows catches a cut that is off by even one line, since the
    // neighbouring sheet row has another red.
    EXPECT_EQ(glyph.pixelColor(3, 0), rowColour(set.glyphs[i].idg));
    EXPECT_EQ(glyph.pixelColor(3, 15), rowColour(set.glyphs[i].idg));
    EXPECT_EQ(glyph.pixelColor(12, 8).alpha(), 0) << "white is transparent";
  }
  ASSERT_EQ(progress.size(), 3);
  EXPECT_EQ(progress[0].first, "number->numeral");
  EXPECT_EQ(progress[2].first, "again->twice");
  EXPECT_EQ(progress[1].second, set.images[1]);

  // Codes are compared as texts: the first of two equal ones wins.
  EXPECT_EQ(set.glyphIndex(u"38"), 0);
  EXPECT_EQ(set.glyphIndex(u"2"), 1);
  // Compared as numbers, "038" would match 38; as texts it does not.
  EXPECT_FALSE(set.findGlyph(u"038"));
  try {
    set.glyphIndex(u"038");
    ADD_FAILURE() << "no error";
  } catch (const GlyphCodeError &error) {
    EXPECT_STREQ(error.what(), "NOT EXISTING GLYPH CODE");
  }
}

TEST_F(GlyphSetTest, SheetIsDownloadedOnceAndKept) {
  service.reply(R"({"result":"ok","count":0,"glyphs":[]})");
  EXPECT_FALSE(load().failed);
  EXPECT_TRUE(set.codes.isEmpty());
  EXPECT_TRUE(sheetCached()) << "an empty list still fetches the sheet";
  EXPECT_EQ(service.gets(), 1);

  service.reply(R"({"result":"ok","count":1,"glyphs":[{"idg":4,"grp":"g","dsc":"d"}]})");
  // From here the site would answer 404 for the sheet, so the second load can succeed only with
  // the cached file.
  service.sheet({}, 404);
  EXPECT_FALSE(load().failed);
  EXPECT_EQ(service.gets(), 1) << "the cached sheet serves later starts";
  EXPECT_EQ(set.images.value(0).pixelColor(0, 0), rowColour(4));
}

TEST_F(GlyphSetTest, ResultOtherThanOkLeavesTheSetEmpty) {
  service.reply(R"({"result":"denied"})");
  const GlyphLoadResult result = load();
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(set.codes.isEmpty());
  EXPECT_EQ(service.gets(), 0);
}

// Numbers out of bounds are passed over without failing the load. A row at 2000000000 would start
// at a pixel offset beyond a 32-bit int.
TEST_F(GlyphSetTest, NumbersOutsideTheSheetBoundAreSkipped) {
  service.reply(R"({"result":"ok","count":4,"glyphs":[
      {"idg":0,"grp":"a","dsc":"zero"},{"idg":2000000000,"grp":"b","dsc":"huge"},
      {"idg":7,"grp":"c","dsc":"fine"},{"idg":-3,"grp":"d","dsc":"negative"}]})");
  const GlyphLoadResult result = load();
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(set.codes, QStringList({"7"}));
  EXPECT_EQ(set.images.size(), 1);
  EXPECT_EQ(set.images[0].pixelColor(0, 0), rowColour(7));
}

// The expected message is the last HTTP status, a space and the number of the last glyph read, or
// 0 if none was: "200 9" means the list and the sheet arrived and reading broke off after glyph 9.
struct FailureCase {
  const char *name;
  int postStatus;
  const char *reply;
  int sheetStatus; // 0: a sheet that is not a picture
  QString message;
  QStringList codesKept;
  bool sheetLeft;
};

class GlyphSetFailureTest : public GlyphSetTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GlyphSetFailureTest, MessageHasTheStatusAndTheLastNumber) {
  const FailureCase &c = GetParam();
  service.reply(c.reply, c.postStatus);
  if (c.sheetStatus == 0)
    service.sheet("not a picture");
  else
    service.sheet(sheetPng(40), c.sheetStatus);
  const GlyphLoadResult result = load();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.message(), c.message);
  // Glyphs read before the failure stay, with as many pictures as codes, so a partly filled set is
  // still consistent.
  EXPECT_EQ(set.codes, c.codesKept);
  EXPECT_EQ(set.images.size(), c.codesKept.size());
  EXPECT_EQ(sheetCached(), c.sheetLeft);
}

// This list is valid, yet the sheet failures below expect no codes and a last number of 0: the
// sheet has to be usable before the first glyph is taken.
const char *const TwoGlyphs = R"({"result":"ok","count":2,"glyphs":[{"idg":3,"grp":"a","dsc":"b"},
                                                                 {"idg":9,"grp":"c","dsc":"d"}]})";

INSTANTIATE_TEST_SUITE_P(
    Failures, GlyphSetFailureTest,
    ::testing::Values(FailureCase{"ServiceError", 500, "oops", 200, "500 0", {}, false},
                      FailureCase{"NotJson", 200, "<html>busy</html>", 200, "200 0", {}, false},
                      FailureCase{
                          "MissingCount", 200, R"({"result":"ok","glyphs":[]})", 200, "200 0", {}, false},
                      FailureCase{"ItemWithoutNumber",
                                  200,
                                  R"({"result":"ok","count":3,"glyphs":[{"idg":3,"grp":"a","dsc":"b"},
                        {"idg":9,"grp":"c","dsc":"d"},{"grp":"e","dsc":"f"}]})",
                                  200,
                                  "200 9",
                                  {"3", "9"},
                                  true},
                      FailureCase{"SheetMissing", 200, TwoGlyphs, 404, "404 0", {}, false},
                      FailureCase{"SheetNotAPicture", 200, TwoGlyphs, 0, "200 0", {}, false}),
    [](const auto &p) { return std::string(p.param.name); });

// With no HTTP answer at all, the status part of the message is -1.
TEST_F(GlyphSetTest, UnreachableServiceHasNoStatus) {
  service.stop();
  const GlyphLoadResult result = load();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.message(), "-1 0");
}

} // namespace
} // namespace lumio
