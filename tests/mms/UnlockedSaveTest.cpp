// The parameter access password unlocks the view of the 4G parameters and goes
// nowhere else: not into the record, the saved file, or anything printed.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "MmsDialogFixture.h"
#include "config/ConfigFile.h"

namespace camtune::testing {
namespace {

// Sends standard output and standard error to a file while it lives.
class CapturedOutput {
 public:
  explicit CapturedOutput(const QString& path) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    out_ = ::dup(1);
    err_ = ::dup(2);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~CapturedOutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (out_ >= 0) {
      ::dup2(out_, 1);
      ::close(out_);
    }
    if (err_ >= 0) {
      ::dup2(err_, 2);
      ::close(err_);
    }
  }
  bool ok() const { return out_ >= 0 && err_ >= 0; }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

 private:
  int out_ = -1, err_ = -1;
};

std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

TEST_F(MmsDialogTest, TheParameterAccessPasswordReachesNeitherTheFileNorTheOutput) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  bool unlocked = false;
  SaveResult saved;
  {
    CapturedOutput capture(dir.filePath("printed.txt"));
    ASSERT_TRUE(capture.ok());
    OpenDialog();
    ClickShowParameters();
    unlocked = dlg->IsChecked(IDC_SHOW_PARAMETERS);
    PressOk();
    saved = SaveConfigFile(dir.filePath("menu.cfg").toStdString(), config);
  }
  ASSERT_TRUE(unlocked) << "the password did not unlock the view";
  ASSERT_TRUE(saved.ok) << saved.error;

  const std::string password = kParamPassword.toStdString();
  std::string negated = password;  // as the file would hold it
  for (char& c : negated) c = char(0u - std::uint8_t(c));
  const std::string record(config.Image().begin(), config.Image().end());
  const std::string file = ReadAll(dir.filePath("menu.cfg"));
  ASSERT_EQ(file.size(), 1792u);
  const std::string printed = ReadAll(dir.filePath("printed.txt"));
  for (const std::string* where : {&record, &file, &printed}) {
    EXPECT_EQ(where->find(password), std::string::npos);
    EXPECT_EQ(where->find(negated), std::string::npos);
  }
}

}  // namespace
}  // namespace camtune::testing
