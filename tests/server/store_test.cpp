// The service's database sessions against a database file that changes
// under them.
#include "store/sqlitedb.h"
#include "store/store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace lumio::server {
namespace {

constexpr int English = 1;

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("lumio.db").toStdString();
    // A copy of the build's fixture database, free to change.
    std::filesystem::copy_file(LUMIO_BINARY_DIR "/server/lumio-fixture.db", path_);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }

  static size_t dogEntries(Store &store) { return store.lease()->entriesOfKey(English, "DOG", 100).size(); }

  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(StoreTest, AFileRenamedIntoPlaceIsServedFromTheNextLeaseWhileRunningOnesKeepTheOld) {
  Store open(path_);
  const size_t before = dogEntries(open);
  ASSERT_GT(before, 0u);

  // As the importer does it: a new file, renamed over the old one.
  const std::string next = path_ + ".part";
  std::filesystem::copy_file(path_, next);
  {
    Database writer(next, Database::Mode::Create);
    writer.exec("DELETE FROM entry WHERE lang = 1 AND key = 'DOG'");
  }
  auto running = open.lease();
  std::filesystem::rename(next, path_);

  EXPECT_EQ(dogEntries(open), 0u);
  EXPECT_EQ(running->entriesOfKey(English, "DOG", 100).size(), before);
}

TEST_F(StoreTest, WritingTheFileInPlaceIsRefusedWhileAStoreHasItOpen) {
  {
    Store open(path_);
    ASSERT_GT(dogEntries(open), 0u);
    Database writer(path_, Database::Mode::Create);
    EXPECT_THROW(writer.exec("DELETE FROM entry WHERE lang = 1 AND key = 'DOG'"), SqliteError);
  }
  Database writer(path_, Database::Mode::Create);
  EXPECT_NO_THROW(writer.exec("DELETE FROM entry WHERE lang = 1 AND key = 'DOG'"));
}

} // namespace
} // namespace lumio::server
