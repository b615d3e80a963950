// camtune --version and --help answer without a display: run with no DISPLAY,
// WAYLAND_DISPLAY, XDG_SESSION_TYPE or QT_QPA_PLATFORM, where making the
// application object alone ends the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "RunCommand.h"

namespace {

using camtune::test::CliRun;
using camtune::test::RunCommand;

// Compared with the program's output as a whole, so a change of wording, spacing or the final
// newline in the help must be repeated here.
constexpr const char* kHelp =
    "Usage: camtune [--help | --version]\n"
    "Edits the settings of a 4G/MMS trail camera and saves them as the 1792-byte\n"
    "configuration file (menu.cfg) the camera reads from its SD card.\n"
    "\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as well. camtune-cli edits\n"
    "the same files from a shell.\n";

TEST(ProgramOptions, VersionAndHelpNeedNoDisplay) {
  const std::string version = CAMTUNE_PROJECT_VERSION;
  const struct {
    std::string command;
    std::string out;
  } cases[] = {
      {std::string(CAMTUNE_PROGRAM) + " --version", "camtune " + version + "\n"},
      {std::string(CAMTUNE_PROGRAM) + " --help", kHelp},
      {std::string(CAMTUNE_PROGRAM) + " -h", kHelp},
      {std::string(CAMTUNE_PROGRAM) + " -style fusion --version", "camtune " + version + "\n"},
      {std::string(CAMTUNE_CLI) + " --version", "camtune-cli " + version + "\n"},
  };
  // The process id in the name keeps test processes running at the same time from sharing one
  // error file.
  const auto errFile =
      std::filesystem::temp_directory_path() / ("camtune-options-" + std::to_string(::getpid()) + ".err");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // env -u drops the variables for the started command only; the test's own environment stays as
    // it is.
    const CliRun r =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM " + c.command, errFile);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    // Even a warning printed beside the right answer fails the case.
    EXPECT_EQ(r.err, "");
  }
  // Reached after failed cases too, since the loop uses EXPECT, which records a failure and goes
  // on.
  std::filesystem::remove(errFile);
}

}  // namespace
