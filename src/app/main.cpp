// camtune: edits a 4G/MMS trail camera's settings and saves them as the
// configuration file the camera reads from its SD card.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/CCamPanelApp.h"
#include "config/CameraConfig.h"
#include "config/FileIo.h"
#include "mms/ParamAccess.h"
#include "platform/DialogFont.h"
#include "resources/Translations.h"

namespace {

constexpr const char* kUsage =
    "Usage: camtune [--help | --version]\n"
    "Edits the settings of a 4G/MMS trail camera and saves them as the 1792-byte\n"
    "configuration file (menu.cfg) the camera reads from its SD card.\n"
    "\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as well. camtune-cli edits\n"
    "the same files from a shell.\n";

// --help and --version are answered before the application object exists, so
// they need no display (a package check, a shell over ssh).
std::optional<int> AnswerInformationOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs("camtune " CAMTUNE_VERSION "\n", stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = AnswerInformationOption(argc, argv)) return *status;
  QApplication application(argc, argv);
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
  return app.InitInstance();
}
