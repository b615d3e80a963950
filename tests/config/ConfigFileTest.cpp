// The configuration file on every system: the codec, the file a record gives,
// the size rules of a load and a save over a longer file.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "ConfigFileTestSupport.h"
#include "config/ConfigCodec.h"
#include "config/ConfigFile.h"
#include "config/io/FileIoCommon.h"

namespace camtune {
namespace {

using namespace camtune::test;

TEST(ConfigCodec, NegatesEveryByteAndIsItsOwnInverse) {
  ConfigImage image{};
  image[0] = 0x00;
  image[1] = 0x80;
  image[2] = 0x01;
  image[3] = 0x02;
  image[4] = 0x20;
  image[1789] = 0x61;  // "abc" at the very end
  image[1790] = 0x62;
  image[1791] = 0x63;
  const ConfigImage original = image;
  ConfigCodec(image);
  const std::uint8_t expected[] = {0x00, 0x80, 0xFF, 0xFE, 0xE0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(image[i], expected[i]) << i;
  EXPECT_EQ(image[1789], 0x9F);
  EXPECT_EQ(image[1790], 0x9E);
  EXPECT_EQ(image[1791], 0x9D);
  ConfigCodec(image);
  EXPECT_EQ(image, original);
}

TEST_F(ConfigFileTest, FactoryDefaultFileHasTheKnownBytes) {
  if (kNoFileSaves) GTEST_SKIP() << kNoFileSavesReason;
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), FactoryDefaultConfig()).ok);
  const std::string file = ReadAll(Path("menu.cfg"));
  ASSERT_EQ(file.size(), 1792u);
  EXPECT_EQ(file.substr(4, 4), std::string("\xFE\x00\x00\x00", 4));      // ImageSize 2
  EXPECT_EQ(file.substr(0x474, 8), std::string(8, '\xE0'));              // OrgName, spaces
  EXPECT_EQ(file.substr(0x420, 32), std::string(32, '\0'));              // FtpDirectory, zeros
  EXPECT_EQ(file.substr(0x444, 4), std::string("\xE2\x00\x00\x00", 4));  // VideoLength 30

  // Saving the same record again gives the same file.
  ASSERT_TRUE(SaveConfigFile(Path("again.cfg"), FactoryDefaultConfig()).ok);
  EXPECT_EQ(ReadAll(Path("again.cfg")), file);
}

// The same rules for a file's path and for its contents in memory (the page's load).
TEST_F(ConfigFileTest, LoadChecksTheSizeAndUsesOnlyTheFirst1792Bytes) {
  struct Case {
    int size;
    LoadStatus status;
  };
  const auto fromPath = [this](const std::string& bytes, CameraConfig& config) {
    WriteBytes(Path("in.cfg"), bytes);
    return LoadConfigFile(Path("in.cfg"), config);
  };
  const auto fromBytes = [](const std::string& bytes, CameraConfig& config) {
    return LoadConfigBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), config);
  };
  for (const Case c : {Case{0, LoadStatus::TooShort}, Case{1791, LoadStatus::TooShort}, Case{1792, LoadStatus::Ok},
                       Case{1793, LoadStatus::Ok}, Case{4096, LoadStatus::Ok}}) {
    std::string bytes(std::size_t(c.size), '\0');
    for (int i = 0; i < c.size; ++i) bytes[std::size_t(i)] = char(i * 7 + 1);
    for (const auto& [way, load] :
         {std::pair{"path", std::function(fromPath)}, std::pair{"bytes", std::function(fromBytes)}}) {
      CameraConfig config;
      config.Image().fill(0x5A);
      const CameraConfig before = config;
      const LoadResult r = load(bytes, config);
      EXPECT_EQ(r.status, c.status) << way << " " << c.size;
      EXPECT_EQ(r.fileSize, c.size) << way;
      EXPECT_EQ(r.error, "") << way;
      if (c.status != LoadStatus::Ok) {
        EXPECT_EQ(config, before) << way << " " << c.size;
        continue;
      }
      EXPECT_EQ(r.hasTrailingBytes(), c.size > 1792) << way;
      for (int i = 0; i < 1792; ++i)
        ASSERT_EQ(config.Image()[std::size_t(i)], std::uint8_t(0u - std::uint8_t(i * 7 + 1)))
            << way << " size " << c.size << " byte " << i;
    }
  }
}

TEST_F(ConfigFileTest, SaveReplacesALongerFileWithExactly1792Bytes) {
  if (kNoFileSaves) GTEST_SKIP() << kNoFileSavesReason;
  WriteBytes(Path("menu.cfg"), std::string(5000, 'x'));
  CameraConfig config = FactoryDefaultConfig();
  config.Image()[0] = 0x01;  // a reserved byte goes out as it is, negated
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), config).ok);
  const std::string file = ReadAll(Path("menu.cfg"));
  ASSERT_EQ(file.size(), 1792u);
  EXPECT_EQ(std::uint8_t(file[0]), 0xFF);
  EXPECT_EQ(config.Image()[0], 0x01) << "the record itself is never encoded";

  CameraConfig back;
  ASSERT_TRUE(LoadConfigFile(Path("menu.cfg"), back).ok());
  EXPECT_EQ(back, config);
  EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"menu.cfg"});
}

// A save that replaced the file while the lock was awaited has given the path
// a new file: the lock granted on the old one is let go and the new one locked.
std::string replacedTarget;
int locksGranted = 0;
void ReplaceOnFirstLock(const char* where) {
  if (std::string_view(where) != "file locked" || locksGranted++ > 0) return;
  // The old file is open and locked: it is renamed away, as a replace does.
  fs::rename(NativePath(replacedTarget), NativePath(replacedTarget + ".old"));
  WriteBytes(replacedTarget, OldFile());
}

TEST_F(ConfigFileTest, TheLockFollowsAFileReplacedMeanwhile) {
  if (kNoFileSaves) GTEST_SKIP() << kNoFileSavesReason;
  replacedTarget = Path("menu.cfg");
  locksGranted = 0;
  WriteBytes(replacedTarget, OldFile());
  file_io::Hooks().step = ReplaceOnFirstLock;
  const FileLock lock = FileLock::Acquire(replacedTarget);
  file_io::Hooks().step = nullptr;
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(locksGranted, 2);
  EXPECT_FALSE(OthersCanLock(replacedTarget)) << "the new file is locked";
  EXPECT_TRUE(OthersCanLock(replacedTarget + ".old")) << "the old file is let go";
}

}  // namespace
}  // namespace camtune
