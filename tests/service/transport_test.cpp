// Both transports (libcurl, and plain http over sockets) against a real HTTP
// peer on 127.0.0.1 that records the raw bytes of each request and
// misbehaves on demand: they must send the same requests and fail alike.
#include "protocol/multipart.h"
#include "protocol/requests.h"
#include "service/curltransport.h"
#include "service/httptransport.h"
#include "service/servicetransport.h"
#include "support/rawhttppeer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace lumio;
using lumio::test::PeerReply;
using lumio::test::RawHttpPeer;

namespace {

const QString Boundary = QStringLiteral("--------121626115555123");
const QString Digest = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

TransportOptions testOptions() {
  TransportOptions options;
  options.boundary = [] { return Boundary; };
  options.stallTimeout = std::chrono::milliseconds(300);
  options.maxTextBytes = 64 * 1024;
  options.maxFileBytes = 256 * 1024;
  return options;
}

template <typename T> class TransportTest : public ::testing::Test {};
using Transports = ::testing::Types<CurlTransport, HttpTransport>;
TYPED_TEST_SUITE(TransportTest, Transports);

QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contentOf(const QString &fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TYPED_TEST(TransportTest, PostsEveryActionsExactBodyAndHeaders) {
  RawHttpPeer peer;
  peer.setReply({.body = R"({"result":"ok"})"});
  TypeParam transport(testOptions());
  const QString user = QString::fromUtf8("šime.é@lumio.local");
  const Form forms[] = {
      authorizeRequest(user, Digest),
      glyphsRequest("", ""),
      equalRequest(user, Digest, "DE", QString::fromUtf8("Straße")),
      searchRequest(user, Digest, "EN", 1234567890),
      searchRequest(user, Digest, "EN", 0),
      exactWordRequest(user, Digest, "YU", QString::fromUtf8("šećer")),
      containsRequest(user, Digest, "YU", QString::fromUtf8("ШЕЋЕР")),
      fulltextRequest(user, Digest, "FR", QString(100, 'w')),
      fulltextRequest(user, Digest, "FR", QString(1536 * 1024, 'w')), // where libcurl would ask to continue
  };
  for (const Form &form : forms) {
    const TextReply reply = transport.postForm(peer.url(), form);
    EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.text, R"({"result":"ok"})");
  }

  const std::vector<QByteArray> requests = peer.requests();
  ASSERT_EQ(requests.size(), std::size(forms));
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(forms[i][0].value.toStdString() + " #" + std::to_string(i));
    const QByteArray &raw = requests[i];
    EXPECT_TRUE(raw.startsWith("POST /lumio/json.php HTTP/1.1\r\n"));
    EXPECT_EQ(
        RawHttpPeer::headerValues(raw, "User-Agent"),
        QList<QByteArray>{"Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0; MAAU)"});
    EXPECT_EQ(RawHttpPeer::headerValues(raw, "Content-Type"),
              QList<QByteArray>{"multipart/form-data; boundary=--------121626115555123"});
    EXPECT_TRUE(RawHttpPeer::headerValues(raw, "Expect").isEmpty());
    EXPECT_TRUE(RawHttpPeer::headerValues(raw, "Cookie").isEmpty());
    const QByteArray body = RawHttpPeer::bodyOf(raw);
    EXPECT_EQ(body, encodeForm(forms[i], Boundary));
    EXPECT_EQ(RawHttpPeer::headerValues(raw, "Content-Length"),
              QList<QByteArray>{QByteArray::number(body.size())});
  }
  // What reaches the wire for the plain and text fields.
  EXPECT_TRUE(requests[0].contains("\r\n\r\n?ime.=E9@lumio.local\r\n"));
  EXPECT_TRUE(RawHttpPeer::bodyOf(requests[2])
                  .contains("\r\n\r\nStra\xc3\x9f"
                            "e\r\n"));
  EXPECT_TRUE(RawHttpPeer::bodyOf(requests[3]).contains("name=\"wid\""));
  EXPECT_FALSE(RawHttpPeer::bodyOf(requests[4]).contains("name=\"wid\""));
}

TYPED_TEST(TransportTest, DecodesTextByTheRepliesCharset) {
  struct Case {
    QByteArray contentType;
    QByteArray body;
    QString text;
  };
  const Case cases[] = {
      {"application/json; charset=ISO-8859-1",
       "{\"w\":\"Stra\xdf"
       "e\"}",
       QString::fromUtf8(R"({"w":"Straße"})")},
      {"text/plain;charset=\"latin1\"", "caf\xe9", QString::fromUtf8("café")},
      {"application/json",
       "\xc5\xa1"
       "e\xc4\x87"
       "er",
       QString::fromUtf8("šećer")},
      {"", "\xc5\xa1", QString::fromUtf8("š")}, // no Content-Type at all
      {"application/json; charset=utf-8", "\xc3\xa9", QString::fromUtf8("é")},
      {"application/json; charset=x-no-such-set", "\xc3\xa9", QString::fromUtf8("é")}, // unknown: UTF-8
  };
  RawHttpPeer peer;
  TypeParam transport(testOptions());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.contentType.toStdString());
    peer.setReply({.contentType = c.contentType, .body = c.body});
    const TextReply reply = transport.postForm(peer.url(), glyphsRequest("u", Digest));
    EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
    EXPECT_EQ(reply.body, c.body);
    EXPECT_EQ(reply.text, c.text);
  }
}

TYPED_TEST(TransportTest, TextReplyFailures) {
  RawHttpPeer peer;
  TypeParam transport(testOptions());
  const Form form = authorizeRequest("u", Digest);

  const TextReply refused = transport.postForm(
      QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(RawHttpPeer::closedPort()), form);
  EXPECT_EQ(refused.status, -1);
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error.contains("connect", Qt::CaseInsensitive)) << refused.error.toStdString();

  peer.setReply({.status = 500, .contentType = "text/html", .body = "<html>Internal error</html>"});
  const TextReply failed = transport.postForm(peer.url(), form);
  EXPECT_EQ(failed.status, 500);
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.error.contains("500")) << failed.error.toStdString();
  EXPECT_EQ(failed.text, "<html>Internal error</html>"); // kept to be shown

  peer.setReply({.generatedBytes = 200 * 1024, .announceLength = false});
  const TextReply huge = transport.postForm(peer.url(), form);
  EXPECT_FALSE(huge.ok());
  EXPECT_TRUE(huge.error.contains("larger than 65536 bytes")) << huge.error.toStdString();
  EXPECT_TRUE(huge.body.isEmpty());

  peer.setReply({.kind = PeerReply::CloseMidBody, .body = R"({"result":"ok","authorized":true})"});
  const TextReply cut = transport.postForm(peer.url(), form);
  EXPECT_FALSE(cut.ok());
  EXPECT_FALSE(cut.error.isEmpty());
  EXPECT_TRUE(cut.text.isEmpty());

  peer.setReply({.body = ""});
  const TextReply empty = transport.postForm(peer.url(), form);
  EXPECT_TRUE(empty.ok()); // an empty reply is for the reader to judge
  EXPECT_TRUE(empty.text.isEmpty());

  const TextReply notHttp = transport.postForm(QStringLiteral("file:///etc/passwd"), form);
  EXPECT_EQ(notHttp.status, -1);
  EXPECT_FALSE(notHttp.ok());
  EXPECT_TRUE(notHttp.body.isEmpty());
}

// Every way a download can fail leaves the folder as it was: no target and
// no temporary file.
TYPED_TEST(TransportTest, FailedDownloadsLeaveNoFile) {
  struct Case {
    const char *what;
    PeerReply reply;
    bool refused;
    int status;
    const char *errorPart;
  };
  const Case cases[] = {
      {"refused", {}, true, -1, "connect"},
      {"500 with HTML",
       {.status = 500, .contentType = "text/html", .body = "<html>oops</html>"},
       false,
       500,
       "500"},
      {"404", {.status = 404, .contentType = "text/html", .body = "<html>missing</html>"}, false, 404, "404"},
      {"closed mid-body", {.kind = PeerReply::CloseMidBody, .body = QByteArray(4000, 'j')}, false, 200, ""},
      {"stall", {.kind = PeerReply::Stall}, false, -1, "no data arrived for 0.3 s"},
      {"huge with a length", {.generatedBytes = 1024 * 1024}, false, 200, "larger than 262144 bytes"},
      {"huge without a length",
       {.generatedBytes = 1024 * 1024, .announceLength = false},
       false,
       200,
       "larger than 262144 bytes"},
      {"empty 200", {.body = ""}, false, 200, "empty"},
  };
  RawHttpPeer peer;
  TypeParam transport(testOptions());
  for (const Case &c : cases) {
    for (const bool post : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (post ? " (post)" : " (get)"));
      const QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString target = dir.filePath("HAUS");
      peer.setReply(c.reply);
      const QString url = c.refused ? QStringLiteral("http://127.0.0.1:%1/x").arg(RawHttpPeer::closedPort())
                                    : peer.url(QStringLiteral("/images/css/glyphs.png"));
      const TransferResult result =
          post ? transport.postFormToFile(url, equalRequest("u", Digest, "DE", "Haus"), target)
               : transport.getToFile(url, target);
      EXPECT_FALSE(result.ok());
      EXPECT_EQ(result.status, c.status);
      EXPECT_FALSE(result.error.isEmpty());
      EXPECT_TRUE(result.error.contains(QLatin1String(c.errorPart), Qt::CaseInsensitive))
          << result.error.toStdString();
      EXPECT_EQ(entriesOf(dir.path()), QStringList()) << "left behind";
    }
  }
}

TYPED_TEST(TransportTest, DownloadsReplaceTheTargetAtOnce) {
  RawHttpPeer peer;
  TypeParam transport(testOptions());
  const QTemporaryDir dir;
  const QString target = dir.filePath("glyphs.png");

  peer.setReply({.contentType = "image/png", .body = "first sheet"});
  EXPECT_TRUE(transport.getToFile(peer.url("/images/css/glyphs.png"), target).ok());
  EXPECT_EQ(contentOf(target), "first sheet");
  EXPECT_TRUE(peer.requests().back().startsWith("GET /images/css/glyphs.png HTTP/1.1\r\n"));

  // A reader that opened the old file keeps reading the old one: the new
  // content arrives under a new file that is renamed over the name.
  QFile reader(target);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  peer.setReply({.body = R"({"result":"ok","count":0})"});
  const TransferResult result =
      transport.postFormToFile(peer.url(), equalRequest("u", Digest, "EN", "work"), target);
  EXPECT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(reader.readAll(), "first sheet");
  EXPECT_EQ(contentOf(target), R"({"result":"ok","count":0})");

  // A failed refresh leaves the complete file that was there.
  peer.setReply({.kind = PeerReply::CloseMidBody, .body = "partial reply"});
  EXPECT_FALSE(transport.postFormToFile(peer.url(), equalRequest("u", Digest, "EN", "work"), target).ok());
  EXPECT_EQ(contentOf(target), R"({"result":"ok","count":0})");
  EXPECT_EQ(entriesOf(dir.path()), QStringList{"glyphs.png"});
}

TYPED_TEST(TransportTest, UnwritableTargetsPostNothing) {
  RawHttpPeer peer;
  peer.setReply({.body = "{}"});
  TypeParam transport(testOptions());
  const QTemporaryDir dir;
  const QString missingFolder = dir.filePath("json/EN/WORK");
  const QString folderItself = dir.path(); // an empty key names the folder

  for (const QString &target : {missingFolder, folderItself}) {
    SCOPED_TRACE(target.toStdString());
    const TransferResult result =
        transport.postFormToFile(peer.url(), equalRequest("u", Digest, "EN", ""), target);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.status, -1);
    EXPECT_TRUE(result.error.contains(target)) << result.error.toStdString();
  }
  EXPECT_TRUE(peer.requests().empty());
  EXPECT_EQ(entriesOf(dir.path()), QStringList());
}

TYPED_TEST(TransportTest, RequestsFromSeveralThreadsAtOnce) {
  RawHttpPeer peer;
  peer.setReply({.body = R"({"count":0})"});
  TypeParam transport(testOptions());
  const QTemporaryDir dir;
  constexpr int Threads = 4;
  std::vector<TransferResult> results(Threads);
  std::vector<std::thread> threads;
  for (int i = 0; i < Threads; ++i) {
    threads.emplace_back([&, i] {
      results[size_t(i)] =
          transport.postFormToFile(peer.url(), wordFetchRequest("u", Digest, "EN", QString::number(i + 1)),
                                   dir.filePath(QString::number(i + 1)));
    });
  }
  for (std::thread &t : threads)
    t.join();
  for (const TransferResult &r : results)
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(entriesOf(dir.path()).size(), Threads);
  EXPECT_EQ(peer.requests().size(), size_t(Threads));
}

} // namespace

namespace {

TEST(HttpTransport, KeepsAConnectionThePeerKeepsOpen) {
  RawHttpPeer peer;
  peer.setReply({.body = R"({"result":"ok"})", .keepOpen = true});
  HttpTransport transport(testOptions());
  for (int i = 0; i < 3; ++i) {
    const TextReply reply = transport.postForm(peer.url(), glyphsRequest("u", Digest));
    EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
    EXPECT_EQ(reply.text, R"({"result":"ok"})");
  }
  EXPECT_EQ(peer.requests().size(), 3u);
  EXPECT_EQ(peer.connectionCount(), 1);
  EXPECT_EQ(transport.idleConnectionCount(), 1);
}

// A connection is kept no longer than the peer's Keep-Alive time less a
// margin, so that no request goes out on a connection the peer is closing.
TEST(HttpTransport, KeepsAConnectionNoLongerThanThePeerSays) {
  const struct {
    QByteArray keepAlive;
    int connections;
  } cases[] = {{"timeout=5, max=100", 1}, {"timeout=0", 3}, {"max=3", 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keepAlive.toStdString());
    RawHttpPeer peer;
    peer.setReply({.body = R"({"result":"ok"})", .keepOpen = true, .keepAlive = c.keepAlive});
    HttpTransport transport(testOptions());
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(transport.postForm(peer.url(), glyphsRequest("u", Digest)).ok());
    EXPECT_EQ(peer.requests().size(), 3u);
    EXPECT_EQ(peer.connectionCount(), c.connections);
  }
}

// A peer that says it closes, or closes a kept connection without saying so
// (its keep-alive time ran out): every request is still sent exactly once.
TEST(HttpTransport, ClosedConnectionsAreNotReusedNorRequestsRepeated) {
  for (const bool announceClose : {true, false}) {
    SCOPED_TRACE(announceClose ? "Connection: close" : "closed silently");
    RawHttpPeer peer;
    peer.setReply({.body = R"({"count":0})", .announceClose = announceClose});
    HttpTransport transport(testOptions());
    const QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
      const TransferResult result =
          transport.postFormToFile(peer.url(), wordFetchRequest("u", Digest, "EN", QString::number(i)),
                                   dir.filePath(QString::number(i)));
      EXPECT_TRUE(result.ok()) << result.error.toStdString();
    }
    EXPECT_EQ(peer.requests().size(), 3u);
    EXPECT_EQ(peer.connectionCount(), 3);
    EXPECT_EQ(entriesOf(dir.path()).size(), 3);
  }
}

TEST(HttpTransport, ReadsChunkedBodies) {
  RawHttpPeer peer;
  const QByteArray body = QByteArray(R"({"result":"ok","words":[)") + QByteArray(5000, '1') + "]}";
  peer.setReply({.body = body, .chunked = true});
  HttpTransport transport(testOptions());
  const TextReply reply = transport.postForm(peer.url(), glyphsRequest("u", Digest));
  EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
  EXPECT_EQ(reply.body, body);

  const QTemporaryDir dir;
  const TransferResult file = transport.getToFile(peer.url("/images/css/glyphs.png"), dir.filePath("sheet"));
  EXPECT_TRUE(file.ok()) << file.error.toStdString();
  EXPECT_EQ(contentOf(dir.filePath("sheet")), body);
}

TEST(ServiceTransport, PlainHttpGoesOverSocketsTheRestOverLibcurl) {
  const ServiceTransport transport;
  const struct {
    const char *url;
    bool plain;
  } cases[] = {
      {"http://127.0.0.1:8080/lumio/json.php", true},
      {"http://localhost/lumio/json.php?x=1", true},
      {"HTTP://[::1]:9/x", true},
      {"http://dictionary.example", true},
      {"https://dictionary.example/lumio/json.php", false},
      {"http://user:secret@dictionary.example/", false},
      {"http://dictionary.example:99999/", false},
      {"http://dictionary example/", false},
      {"ftp://dictionary.example/", false},
      {"file:///etc/passwd", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(transport.carriesPlainly(QString::fromLatin1(c.url)), c.plain) << c.url;

  // A proxy in the environment is libcurl's to use, for every address.
  qputenv("http_proxy", "http://127.0.0.1:3128");
  const ServiceTransport proxied;
  qunsetenv("http_proxy");
  EXPECT_FALSE(proxied.carriesPlainly(QStringLiteral("http://127.0.0.1:8080/lumio/json.php")));
}

} // namespace
