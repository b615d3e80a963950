// camtune: edits a 4G/MMS trail camera's settings and saves them as the
// configuration file the camera reads from its SD card.
#include <QApplication>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "app/CCamPanelApp.h"
#include "app/GraphicalSession.h"
#include "app/ProgramArguments.h"
#include "config/CameraConfig.h"
#include "config/access/ParamAccess.h"
#include "config/io/FileIo.h"
#include "platform/DialogFont.h"
#include "resources/Translations.h"

namespace {

constexpr const char* kUsage =
    "Usage: camtune [FILE]\n"
    "       camtune --help | --version\n"
    "Edits the settings of a 4G/MMS trail camera and saves them as the 1792-byte\n"
    "configuration file (menu.cfg) the camera reads from its SD card.\n"
    "\n"
    "  FILE        one configuration file, loaded at start as Load Config File\n"
    "              loads it (\"--\" before a name that starts with a dash)\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as well. camtune-cli edits\n"
    "the same files from a shell.\n";

// Writes `text` to standard output and closes it: 0, or 2 after saying on
// standard error why it could not be written (a full disk, a closed pipe).
int Print(const char* text) {
  errno = 0;
  if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 && std::fclose(stdout) == 0) return 0;
  const int cause = errno;
  std::fprintf(stderr, "error: cannot write standard output: %s\n",
               cause != 0 ? std::strerror(cause) : "a write error");
  return 2;
}

// --help and --version are answered before the application object exists, so
// they need no display (a package check, a shell over ssh). After "--" every
// argument is a file name.
std::optional<int> AnswerInformationOption(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) return Print("camtune " CAMTUNE_VERSION "\n");
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return Print(kUsage);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = AnswerInformationOption(argc, argv)) return *status;
  // Qt would end the program with an abort and a message about its plugins.
  if (!camtune::GraphicalSessionFound(std::span<char* const>(argv, std::size_t(argc)),
                                      [](const char* name) { return std::getenv(name); })) {
    std::fputs("camtune needs a graphical session (no display found)\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  // What is left once Qt has taken its own options.
  const camtune::ProgramArguments arguments = camtune::ReadProgramArguments(QCoreApplication::arguments());
  if (!arguments.error.isEmpty()) {
    std::fprintf(stderr, "camtune: %s\nUsage: camtune [FILE] (camtune --help says more)\n",
                 arguments.error.toLocal8Bit().constData());
    return 2;
  }
  camtune::UseSystemDialogFont();
  // The windows speak the system's language where the program has it.
  camtune::InstallTranslations(QLocale::system());
  // The deployment's parameter access hash, set when the program was built.
  camtune::SetParamAccessHash(CAMTUNE_PARAM_ACCESS_HASH);
  // A file another program holds locked is waited for a few seconds at most,
  // on the window's own thread; the save then fails with a message box.
  camtune::SetLockWait({.noticeAfter = std::chrono::seconds(5), .giveUpAfter = std::chrono::seconds(5), .notice = {}});
  // The one settings record: all zero until the main window applies the defaults.
  static camtune::CameraConfig config;
  camtune::CCamPanelApp app(config);
  // Named as the file dialog names files, in full: the window's questions say which file it is.
  return app.InitInstance(arguments.file.isEmpty() ? QString() : QFileInfo(arguments.file).absoluteFilePath());
}
