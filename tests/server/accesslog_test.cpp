// The access log's lines, in the combined log format.
#include "http/accesslog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace lumio::server {
namespace {

TEST(AccessLogTest, ALineInTheCombinedFormatWithWhatTheClientSentEscaped) {
  AccessRecord record;
  record.peerAddress = "192.0.2.7";
  record.time = std::chrono::system_clock::from_time_t(1797091200); // 2026-12-12 16:00:00 UTC
  record.method = "POST";
  record.target = "/lumio/json.php";
  record.version = "HTTP/1.1";
  record.status = 200;
  record.bodyBytes = 1234;
  record.userAgent = "Lumio \"quoted\"\\ \x01";

  // The line gives local time, so the zone is fixed to UTC for the comparison. The old value is
  // copied into a string because setenv may invalidate the pointer from getenv.
  const char *zone = std::getenv("TZ");
  const std::string savedZone = zone ? zone : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(combinedLogLine(record),
            "192.0.2.7 - - [12/Dec/2026:16:00:00 +0000] \"POST /lumio/json.php HTTP/1.1\" "
            "200 1234 \"-\" \"Lumio \\x22quoted\\x22\\x5C \\x01\"\n");

  // A request line that did not read, and an empty body.
  record.method = {};
  // The target and version are still set, yet the empty method alone turns the whole request field
  // into "-". A body of zero bytes is also written as "-", not 0.
  record.status = 400;
  record.bodyBytes = 0;
  record.userAgent = {};
  EXPECT_EQ(combinedLogLine(record), "192.0.2.7 - - [12/Dec/2026:16:00:00 +0000] \"-\" 400 - \"-\" \"-\"\n");
  // An unset zone is removed again, not set to an empty text, which would mean something else.
  if (zone)
    ::setenv("TZ", savedZone.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST(AccessLogTest, LinesAreAppendedAndReopeningFollowsARotation) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("access.log").toStdString();
  { std::ofstream(path) << "an earlier line\n"; }
  AccessLog log(path);
  AccessRecord record{
      "127.0.0.1", std::chrono::system_clock::now(), "GET", "/health", "HTTP/1.1", 200, 10, {}, {}};
  log.write(record);
  // A rename does not affect a file already open, so the log keeps writing to the moved file until
  // reopen() opens the path anew.
  ASSERT_EQ(std::rename(path.c_str(), (path + ".1").c_str()), 0);
  log.write(record); // still into the rotated file
  log.reopen();
  log.write(record);

  auto lines = [](const std::string &file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string rotated = lines(path + ".1");
  EXPECT_TRUE(rotated.starts_with("an earlier line\n127.0.0.1 - - ["));
  // The earlier line and the two records written before reopen().
  EXPECT_EQ(std::count(rotated.begin(), rotated.end(), '\n'), 3);
  // regex_match has to cover the whole text, so the new file holds exactly one record.
  EXPECT_TRUE(std::regex_match(
      lines(path), std::regex(R"(127\.0\.0\.1 - - \[[^\]]+\] "GET /health HTTP/1\.1" 200 10 "-" "-"\n)")));
}

TEST(AccessLogTest, AFileThatCannotBeOpenedIsSaidSo) {
  // The folder does not exist and is not created, so the constructor throws.
  EXPECT_THROW(AccessLog("/nonexistent-folder/access.log"), std::runtime_error);
}

} // namespace
} // namespace lumio::server
