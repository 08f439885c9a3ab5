// How the service treats connections: clients that stall, send in pieces,
// close half-way or come in numbers, against the real service on 127.0.0.1;
// and the database behind it: /health, a new file renamed over the served
// one, the access log and SIGHUP of the running program.
#include "http/httpservice.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

namespace lumio::server {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

const std::string FixtureDb = LUMIO_BINARY_DIR "/server/lumio-fixture.db";
const std::string HealthRequest = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";
const std::string GlyphsBody = "--b\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nglyphs\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"user\"\r\n\r\n\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"passmd5\"\r\n\r\n\r\n--b--\r\n";
const std::string GlyphsHead = "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\n"
                               "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: " +
                               std::to_string(GlyphsBody.size()) + "\r\n";

// The service on a free port of 127.0.0.1, served from a thread of its own.
class RunningService {
public:
  RunningService(Store &store, ServiceConfig config) {
    config.port = 0;
    service_ = std::make_unique<HttpService>(store, config);
    port_ = service_->bind();
    thread_ = std::thread([this] { service_->listen(); });
    while (!service_->isRunning())
      std::this_thread::sleep_for(1ms);
  }
  ~RunningService() {
    service_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_connection_timeout(5);
    c.set_read_timeout(20);
    return c;
  }

private:
  std::unique_ptr<HttpService> service_;
  std::thread thread_;
  int port_ = 0;
};

// A connection written and read byte by byte.
class RawConnection {
public:
  explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(fd_); }
  RawConnection(const RawConnection &) = delete;
  RawConnection &operator=(const RawConnection &) = delete;

  bool connected() const { return connected_; }
  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0)
        return false;
      bytes.remove_prefix(std::size_t(n));
    }
    return true;
  }
  void stopSending() { ::shutdown(fd_, SHUT_WR); }

  // Reads until the service closes the connection (true), or until there
  // are at least `enough` bytes, or `limit` has passed (false).
  bool read(std::string &into, std::chrono::milliseconds limit, std::size_t enough = SIZE_MAX) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (into.size() < enough) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0)
        return false;
      char buffer[4096];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0)
        return true;
      into.append(buffer, std::size_t(n));
    }
    return false;
  }
  // One whole answer with a Content-Length body.
  // Answers sent back to back can arrive in one read: what came after the
  // last answer read is the start of the next.
  std::string readAnswer() {
    std::string bytes = std::exchange(leftover_, {});
    std::size_t headEnd = std::string::npos;
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos)
      if (read(bytes, 10s, bytes.size() + 1))
        return bytes;
    const std::size_t length = std::stoul(bytes.substr(bytes.find("Content-Length: ") + 16));
    read(bytes, 10s, headEnd + 4 + length);
    leftover_ = bytes.substr(std::min(bytes.size(), headEnd + 4 + length));
    return bytes.substr(0, headEnd + 4 + length);
  }
  const std::string &leftover() const { return leftover_; }
  // Open: the service has neither closed it nor sent anything.
  bool isOpenAndQuiet() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

private:
  int fd_;
  bool connected_ = false;
  std::string leftover_;
};

class ConnectionsTest : public ::testing::Test {
protected:
  Store store_{FixtureDb};
};

TEST_F(ConnectionsTest, RequestsOnOneConnectionAreAnsweredInTurn) {
  RunningService service(store_, {});
  RawConnection c(service.port());
  ASSERT_TRUE(c.connected());

  // One after the other, and two sent at once, on the same connection.
  ASSERT_TRUE(c.send(HealthRequest));
  EXPECT_TRUE(c.readAnswer().starts_with("HTTP/1.1 200 OK\r\n"));
  ASSERT_TRUE(c.send(HealthRequest + GlyphsHead + "\r\n" + GlyphsBody));
  EXPECT_TRUE(c.readAnswer().starts_with("HTTP/1.1 200 OK\r\n"));
  const std::string glyphs = c.readAnswer();
  EXPECT_TRUE(glyphs.starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_NE(glyphs.find("\"glyphs\":["), std::string::npos);

  // A client that waits for leave to send its body gets it, and then one answer.
  ASSERT_TRUE(c.send(GlyphsHead + "Expect: 100-continue\r\n\r\n"));
  std::string interim;
  c.read(interim, 10s, 25);
  EXPECT_EQ(interim, "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(c.send(GlyphsBody));
  EXPECT_TRUE(c.readAnswer().starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_EQ(c.leftover(), "");
  EXPECT_TRUE(c.isOpenAndQuiet());
}

struct StallCase {
  const char *what;
  std::string sent;
  bool answered; // an answer comes before the close
};

TEST_F(ConnectionsTest, ClientsThatStallAreDroppedWhenTheirTimeRunsOut) {
  ServiceConfig config;
  config.requestTime = 300ms;
  config.idleTime = 300ms;
  RunningService service(store_, config);
  const StallCase cases[] = {
      {"a connection that sends nothing", "", false},
      {"a head cut off", "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\n", false},
      {"a body cut off", GlyphsHead + "\r\n" + GlyphsBody.substr(0, 20), false},
      {"a kept connection left idle", HealthRequest, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    RawConnection connection(service.port());
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(connection.send(c.sent));
    std::string received;
    EXPECT_TRUE(connection.read(received, 20s)) << "still open";
    EXPECT_EQ(received.starts_with("HTTP/1.1 200 OK\r\n"), c.answered) << received;
  }
}

TEST_F(ConnectionsTest, StalledClientsDoNotDelayOthers) {
  // More stalled clients than workers, with time enough that none of them
  // is dropped while the others are answered.
  ServiceConfig config;
  config.threads = 4;
  config.requestTime = 120s;
  RunningService service(store_, config);
  const std::string stalls[] = {"", "POST /lumio/json.php HTTP/1.1\r\nHost: x\r\n",
                                GlyphsHead + "\r\n" + GlyphsBody.substr(0, 20)};
  std::vector<std::unique_ptr<RawConnection>> stalled;
  for (int i = 0; i < 200; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(service.port()));
    ASSERT_TRUE(stalled.back()->connected());
    ASSERT_TRUE(stalled.back()->send(stalls[i % 3]));
  }
  auto client = service.client();
  for (int i = 0; i < 20; ++i) {
    const auto res = i % 2 ? client.Get("/health")
                           : client.Post("/lumio/json.php", GlyphsBody, "multipart/form-data; boundary=b");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
  }
  for (const auto &connection : stalled)
    EXPECT_TRUE(connection->isOpenAndQuiet());
}

TEST_F(ConnectionsTest, AClientThatHasSentAllGetsItsAnswerThenTheClose) {
  RunningService service(store_, {});
  RawConnection c(service.port());
  ASSERT_TRUE(c.send(HealthRequest));
  c.stopSending();
  std::string received;
  EXPECT_TRUE(c.read(received, 20s));
  EXPECT_TRUE(received.starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_NE(received.find("\"result\":\"ok\""), std::string::npos);
}

TEST_F(ConnectionsTest, ABodyRefusedWhileItArrivesIsAnsweredNotCutOff) {
  // The service answers 413 after the head and closes, while the client is
  // still sending a megabyte; the client still reads the answer.
  RunningService service(store_, {});
  RawConnection c(service.port());
  const std::string body(1024 * 1024, 'a');
  std::thread sender([&c, &body] {
    c.send("POST /lumio/json.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n");
    for (std::size_t at = 0; at < body.size(); at += 16 * 1024) {
      if (!c.send(std::string_view(body).substr(at, 16 * 1024)))
        break;
      std::this_thread::sleep_for(1ms);
    }
    c.stopSending();
  });
  sender.join();
  std::string received;
  EXPECT_TRUE(c.read(received, 20s));
  EXPECT_TRUE(received.starts_with("HTTP/1.1 413 ")) << received;
  EXPECT_NE(received.find("\"result\":\"error\""), std::string::npos);
}

TEST_F(ConnectionsTest, ConnectionsBeyondTheLimitAreRefusedAtOnce) {
  ServiceConfig config;
  config.maxConnections = 3;
  config.requestTime = 120s;
  RunningService service(store_, config);
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RawConnection>(service.port()));
    ASSERT_TRUE(held.back()->send("GET /health HTTP/1.1\r\n"));
  }
  RawConnection refused(service.port());
  std::string received;
  EXPECT_TRUE(refused.read(received, 20s));
  EXPECT_TRUE(received.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) << received;
  EXPECT_NE(received.find("\"result\":\"error\""), std::string::npos);
  for (const auto &connection : held)
    EXPECT_TRUE(connection->isOpenAndQuiet());

  // Their places free again once they are gone; the service sees the
  // closes in its own time.
  held.clear();
  int status = 0;
  for (int attempt = 0; attempt < 200 && status != 200; ++attempt) {
    RawConnection c(service.port());
    c.send(HealthRequest);
    status = std::atoi(c.readAnswer().substr(9, 3).c_str());
    if (status != 200)
      std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(status, 200);
}

json healthOf(const RunningService &service, int &status) {
  auto client = service.client();
  const auto res = client.Get("/health");
  status = res ? res->status : 0;
  return res ? json::parse(res->body, nullptr, false) : json();
}

class ServiceDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(FixtureDb), QString::fromStdString(live_)));
  }
  // A copy of the fixture with the French entries removed and the data version 1.
  std::string changedCopy(const char *name) {
    const std::string path = dir_.filePath(name).toStdString();
    EXPECT_TRUE(QFile::copy(QString::fromStdString(FixtureDb), QString::fromStdString(path)));
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner);
    Database db(path, Database::Mode::Create);
    db.exec("DELETE FROM entry WHERE lang = 3; UPDATE meta SET value = '1' WHERE name = 'data'");
    return path;
  }

  QTemporaryDir dir_;
  std::string live_ = dir_.filePath("lumio.db").toStdString();
};

TEST_F(ServiceDatabaseTest, HealthTellsTheDatabaseAndANewFileRenamedOverItIsServedFromTheNextRequest) {
  Store store(live_);
  RunningService service(store, {});
  int status = 0;
  const json before = healthOf(service, status);
  ASSERT_EQ(status, 200);
  EXPECT_EQ(before.at("result"), "ok");
  EXPECT_EQ(before.at("schema"), SchemaVersion);
  EXPECT_EQ(before.at("data"), DataVersion);
  for (const char *language : {"YU", "EN", "DE", "FR"})
    EXPECT_GT(before.at("entries").at(language).get<int>(), 0) << language;

  // A request that runs across the swap finishes on the file it began with.
  auto running = store.lease();
  ASSERT_EQ(std::rename(changedCopy("new.db").c_str(), live_.c_str()), 0);
  const json after = healthOf(service, status);
  ASSERT_EQ(status, 200);
  EXPECT_EQ(after.at("data"), 1);
  EXPECT_EQ(after.at("entries").at("FR"), 0);
  EXPECT_EQ(after.at("entries").at("EN"), before.at("entries").at("EN"));
  EXPECT_EQ(running->entryCounts()[3], before.at("entries").at("FR").get<int>());

  // A file that is no database is not served; the served one stays.
  { std::ofstream(dir_.filePath("foreign.db").toStdString()) << "not a database"; }
  ASSERT_EQ(std::rename(dir_.filePath("foreign.db").toStdString().c_str(), live_.c_str()), 0);
  store.reopen();
  EXPECT_EQ(healthOf(service, status), after);
  EXPECT_EQ(status, 200);
}

TEST_F(ServiceDatabaseTest, HealthFailsWhileTheDatabaseCannotBeRead) {
  Store store(live_);
  RunningService service(store, {});
  int status = 0;
  healthOf(service, status);
  ASSERT_EQ(status, 200);

  // A file that opens as a database of the service, but whose entries are
  // damaged, renamed over the served one.
  const std::string damaged = dir_.filePath("damaged.db").toStdString();
  ASSERT_TRUE(QFile::copy(QString::fromStdString(FixtureDb), QString::fromStdString(damaged)));
  QFile::setPermissions(QString::fromStdString(damaged), QFile::ReadOwner | QFile::WriteOwner);
  std::vector<std::int64_t> pages;
  {
    Database db(damaged, Database::Mode::ReadOnly);
    Statement s =
        db.prepare("SELECT pageno FROM dbstat WHERE name IN "
                   "(SELECT name FROM sqlite_schema WHERE tbl_name = 'entry' AND type != 'trigger')");
    while (s.step())
      pages.push_back(s.integer(0));
  }
  ASSERT_FALSE(pages.empty());
  {
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    for (const std::int64_t page : pages) {
      file.seekp((page - 1) * 4096);
      file << std::string(4096, 'x');
    }
  }
  ASSERT_EQ(std::rename(damaged.c_str(), live_.c_str()), 0);
  const json reply = healthOf(service, status);
  EXPECT_EQ(status, 503);
  EXPECT_EQ(reply.at("result"), "error");
  EXPECT_NE(reply.at("message").get<std::string>().find("cannot be read"), std::string::npos);
}

std::string fileText(const QString &path) {
  std::ifstream in(path.toStdString());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(ServiceDatabaseTest, TheProgramLogsEachRequestFollowsARenameAndOpensItsLogAnewOnHangUp) {
  const QString log = dir_.filePath("access.log");
  QProcess service;
  service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  service.start(QStringLiteral(LUMIO_BINARY_DIR "/server/lumio-service"),
                {"serve", "--db", QString::fromStdString(live_), "--port", "0", "--access-log", log});
  ASSERT_TRUE(service.waitForStarted());
  ASSERT_TRUE(service.waitForReadyRead(30000));
  const std::string banner = service.readAllStandardOutput().toStdString();
  const std::size_t colon = banner.find(':', banner.find("http://127.0.0.1") + 5);
  ASSERT_NE(colon, std::string::npos) << banner;
  httplib::Client client("127.0.0.1", std::stoi(banner.substr(colon + 1)));
  client.set_read_timeout(20);
  auto health = [&client] {
    const auto res = client.Get("/health", {{"User-Agent", "health check"}});
    return res && res->status == 200 ? json::parse(res->body) : json();
  };

  const json before = health();
  ASSERT_TRUE(before.is_object());
  EXPECT_NE(fileText(log).find(" \"GET /health HTTP/1.1\" 200 " + std::to_string(before.dump().size()) +
                               " \"-\" \"health check\"\n"),
            std::string::npos)
      << fileText(log);

  // A new database renamed over the served one answers the next request.
  ASSERT_EQ(std::rename(changedCopy("new.db").c_str(), live_.c_str()), 0);
  EXPECT_EQ(health().at("entries").at("FR"), 0);

  // A rotated log is written on until the program is told.
  ASSERT_TRUE(QFile::rename(log, log + ".1"));
  health();
  const std::string rotated = fileText(log + ".1");
  EXPECT_EQ(std::count(rotated.begin(), rotated.end(), '\n'), 3);
  ::kill(pid_t(service.processId()), SIGHUP);
  for (int attempt = 0; attempt < 500 && !QFile::exists(log); ++attempt)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(health().at("entries").at("FR"), 0);
  EXPECT_NE(fileText(log).find("\"GET /health HTTP/1.1\" 200"), std::string::npos);

  service.terminate();
  EXPECT_TRUE(service.waitForFinished(20000));
  EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(service.exitCode(), 0);
}

} // namespace
} // namespace lumio::server
