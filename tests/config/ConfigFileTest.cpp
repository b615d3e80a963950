#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/ConfigCodec.h"
#include "config/ConfigFile.h"

namespace camtune {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

std::uint8_t At(const QByteArray& b, int i) { return static_cast<std::uint8_t>(b.at(i)); }

class ConfigFileTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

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
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), FactoryDefaultConfig()).ok);
  const QByteArray file = ReadAll(Path("menu.cfg"));
  ASSERT_EQ(file.size(), 1792);
  EXPECT_EQ(file.mid(4, 4), QByteArray("\xFE\x00\x00\x00", 4));   // ImageSize 2
  EXPECT_EQ(file.mid(0x474, 8), QByteArray(8, '\xE0'));           // OrgName, spaces
  EXPECT_EQ(file.mid(0x420, 32), QByteArray(32, '\0'));           // FtpDirectory, zeros
  EXPECT_EQ(file.mid(0x444, 4), QByteArray("\xE2\x00\x00\x00", 4));  // VideoLength 30

  // Saving the same record again gives the same file.
  ASSERT_TRUE(SaveConfigFile(Path("again.cfg"), FactoryDefaultConfig()).ok);
  EXPECT_EQ(ReadAll(Path("again.cfg")), file);
}

TEST_F(ConfigFileTest, LoadChecksTheSizeAndUsesOnlyTheFirst1792Bytes) {
  struct Case {
    int size;
    LoadStatus status;
  };
  for (const Case c : {Case{0, LoadStatus::TooShort}, Case{1791, LoadStatus::TooShort},
                       Case{1792, LoadStatus::Ok}, Case{4096, LoadStatus::Ok}}) {
    QByteArray bytes(c.size, '\0');
    for (int i = 0; i < c.size; ++i) bytes[i] = char(i * 7 + 1);
    WriteBytes(Path("in.cfg"), bytes);

    CameraConfig config;
    config.Image().fill(0x5A);
    const CameraConfig before = config;
    const LoadResult r = LoadConfigFile(Path("in.cfg"), config);
    EXPECT_EQ(r.status, c.status) << c.size;
    if (c.status != LoadStatus::Ok) {
      EXPECT_EQ(config, before) << c.size;
      continue;
    }
    EXPECT_EQ(r.hasTrailingBytes(), c.size > 1792);
    for (int i = 0; i < 1792; ++i)
      ASSERT_EQ(config.Image()[i], std::uint8_t(0u - std::uint8_t(i * 7 + 1))) << "size " << c.size << " byte " << i;
  }
}

TEST_F(ConfigFileTest, LoadOfSomethingThatIsNotAFileLeavesTheRecordAlone) {
  CameraConfig config = FactoryDefaultConfig();
  const CameraConfig before = config;
  for (const QString& path : {Path("missing.cfg"), dir_.path(), QString()}) {
    EXPECT_EQ(LoadConfigFile(path, config).status, LoadStatus::CannotOpen) << path.toStdString();
    EXPECT_EQ(config, before);
  }
}

TEST_F(ConfigFileTest, SaveReplacesALongerFileWithExactly1792Bytes) {
  WriteBytes(Path("menu.cfg"), QByteArray(5000, 'x'));
  CameraConfig config = FactoryDefaultConfig();
  config.Image()[0] = 0x01;  // a reserved byte goes out as it is, negated
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), config).ok);
  const QByteArray file = ReadAll(Path("menu.cfg"));
  ASSERT_EQ(file.size(), 1792);
  EXPECT_EQ(At(file, 0), 0xFF);
  EXPECT_EQ(config.Image()[0], 0x01) << "the record itself is never encoded";

  CameraConfig back;
  ASSERT_TRUE(LoadConfigFile(Path("menu.cfg"), back).ok());
  EXPECT_EQ(back, config);
}

TEST_F(ConfigFileTest, FailedSaveNamesTheFileAndKeepsWhatWasThere) {
  WriteBytes(Path("plain"), "not a folder");
  QDir(dir_.path()).mkdir("folder.cfg");
  for (const QString& target : {Path("plain/menu.cfg"), Path("folder.cfg")}) {
    const SaveResult r = SaveConfigFile(target, FactoryDefaultConfig());
    EXPECT_FALSE(r.ok) << target.toStdString();
    EXPECT_TRUE(r.error.contains(QFileInfo(target).fileName())) << r.error.toStdString();
  }
  EXPECT_EQ(ReadAll(Path("plain")), QByteArray("not a folder"));
  EXPECT_TRUE(QFileInfo(Path("folder.cfg")).isDir());
}

// A write that runs into the file-size limit (as on a full disk) must not cost
// the user the file that was already there. Root ignores permission bits, so the
// limit is what makes the write fail.
TEST_F(ConfigFileTest, SaveThatHitsTheFileSizeLimitLeavesTheOldFileByteForByte) {
  QByteArray old(3000, '\0');
  for (int i = 0; i < old.size(); ++i) old[i] = char(i);
  WriteBytes(Path("menu.cfg"), old);
  const QString target = Path("menu.cfg");

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const SaveResult r = SaveConfigFile(target, FactoryDefaultConfig());
    _exit(!r.ok && !r.error.isEmpty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should have reported a failure";
  EXPECT_EQ(ReadAll(target), old);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1) << "no temporary file left behind";
}

}  // namespace
}  // namespace camtune
