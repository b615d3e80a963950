// Saves that Windows itself gets in the way of, as the user meets them in the
// main window: another program holding the file open, and the read-only mark.
#include <QDir>
#include <string>

#include "MainWindowFixture.h"

// The file calls only: the window manager's header would turn the dialog
// layer's IDOK and its kin into numbers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#define NOUSER
#include <windows.h>

namespace camtune::test {
namespace {

// What the user had before a save: longer than a configuration file.
Bytes OldFile() {
  Bytes file(3000);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = std::uint8_t(i % 251);
  return file;
}

// The system's own words for an error, as a message quotes them at the end of
// a line: no line break, no full stop.
QString SystemText(DWORD err) {
  wchar_t* buffer = nullptr;
  const DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, err, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  QString text = n > 0 ? QString::fromWCharArray(buffer, int(n)) : QString();
  ::LocalFree(buffer);
  text = text.trimmed();
  if (text.endsWith(u'.') || text.endsWith(QChar(0x3002))) text.chop(1);
  return text;
}

// Another program's handle on the file, with the sharing it allows others.
class HeldOpen {
 public:
  HeldOpen(const QString& path, DWORD share)
      : h_(::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                         GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
  }
  ~HeldOpen() { Close(); }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  void Close() {
    if (valid()) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

bool SetReadOnly(const QString& path, bool on) {
  const QString native = QDir::toNativeSeparators(path);
  return ::SetFileAttributesW(reinterpret_cast<const wchar_t*>(native.utf16()),
                              on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

// A file another program holds open, and one marked read-only: the save ends
// in "Save Config File OK!" where Windows lets the file be written at all (in
// place, when only the rename is refused), and otherwise in a stop message
// that names the file and the system's cause, with the old file byte for byte
// as before. Either way no temporary is left beside the file.
TEST_F(MainWindowTest, SavesOverAFileWindowsGuardsAreReportedAndKeepWhatTheUserHad) {
  struct Case {
    const char* what;
    bool held;      // another program holds the file open ...
    DWORD share;    // ... and lets others do this much with it
    bool readOnly;  // the read-only mark
    QString cause;  // empty: saved
  };
  const Case cases[] = {
      {"held open, reading and writing shared, no renaming", true, FILE_SHARE_READ | FILE_SHARE_WRITE, false, {}},
      {"held open, reading shared only", true, FILE_SHARE_READ, false, SystemText(ERROR_SHARING_VIOLATION)},
      {"held open, nothing shared", true, 0, false, SystemText(ERROR_SHARING_VIOLATION)},
      {"marked read-only", false, 0, true, QStringLiteral("the file is read-only")},
  };
  Type(IDC_EDIT_VIDEO_LENGTH, "21");  // collected by the save, whatever becomes of the file
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.ClearRecords();
    const QString folder = Path(QString("card%1").arg(n++));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = folder + "/menu.cfg";
    WriteFile(target, OldFile());
    HeldOpen other(target, c.share);
    ASSERT_TRUE(other.valid());
    if (!c.held) other.Close();
    if (c.readOnly) {
      ASSERT_TRUE(SetReadOnly(target, true));
    }

    Save(target);
    other.Close();

    ASSERT_EQ(host.Messages().size(), 1u);
    const MessageRequest& m = host.Messages()[0];
    if (c.cause.isEmpty()) {
      EXPECT_EQ(m.text, "Save Config File OK!");
      EXPECT_EQ(ReadFile(target).size(), kConfigSize);
    } else {
      EXPECT_EQ(m.icon, MsgIcon::Stop);
      EXPECT_EQ(m.caption, "camtune");
      EXPECT_EQ(m.owner, &dlg);
      EXPECT_EQ(m.text, QString::fromUtf8("无法保存文件。\n") + target + ": " + c.cause);
      EXPECT_EQ(ReadFile(target), OldFile());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"menu.cfg"});
    EXPECT_FALSE(dlg.Ended());
    EXPECT_EQ(config.Get(field::VideoLength), 21u);
    if (c.readOnly) SetReadOnly(target, false);  // so that the scratch folder can go
  }
}

}  // namespace
}  // namespace camtune::test
