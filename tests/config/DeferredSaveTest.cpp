// Saving many files into one folder (camtune-cli batch): each by a replace,
// all made durable by one flush of the folder's file system at the end.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "config/ConfigFile.h"

namespace {

namespace fs = std::filesystem;
using namespace camtune;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class DeferredSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("camtune-deferred-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A new file and a replaced one hold the encoded record (ImageSize 2 is stored
// negated as FE); a replaced file keeps its permission bits; nothing else is
// left in the folder.
TEST_F(DeferredSaveTest, WritesEachFileByAReplaceAndFlushesOnce) {
  const fs::path fresh = dir_ / "a.cfg";
  const fs::path old = dir_ / "b.cfg";
  std::ofstream(old) << "old";
  fs::permissions(old, fs::perms(0640));

  for (const fs::path& p : {fresh, old}) ASSERT_TRUE(SaveConfigFileDeferred(p.string(), FactoryDefaultConfig()).ok);
  const WriteResult synced = SyncFolder(dir_.string());
  EXPECT_TRUE(synced.ok) << synced.error;

  for (const fs::path& p : {fresh, old}) {
    const std::string bytes = ReadAll(p);
    ASSERT_EQ(bytes.size(), 1792u) << p;
    EXPECT_EQ(bytes.substr(4, 4), std::string("\xFE\0\0\0", 4)) << p;
  }
  struct stat st {};
  ASSERT_EQ(::stat(old.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"a.cfg", "b.cfg"}));

  const std::string missing = (dir_ / "missing").string();
  EXPECT_EQ(SyncFolder(missing).error, missing + ": No such file or directory");
  EXPECT_EQ(SaveConfigFileDeferred(dir_.string(), FactoryDefaultConfig()).error, dir_.string() + ": Is a directory");
}

// A write cut short (a file-size limit of 1000 bytes) leaves the old file and
// no temporary.
TEST_F(DeferredSaveTest, AShortWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path target = dir_ / "menu.cfg";
  std::ofstream(target) << "old";
  const auto run = test::RunInChild(test::ChildRights::AsTheTest, [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    const SaveResult r = SaveConfigFileDeferred(target.string(), FactoryDefaultConfig());
    return r.ok ? std::string("saved") : r.error;
  });
  ASSERT_TRUE(run.ran) << run.failure;
  EXPECT_EQ(run.output, target.string() + ": only 1000 of 1792 bytes could be written: File too large");
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"menu.cfg"}));
}

}  // namespace
