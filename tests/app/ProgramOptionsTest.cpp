// camtune --version and --help answer without a display: run with no DISPLAY,
// WAYLAND_DISPLAY, XDG_SESSION_TYPE or QT_QPA_PLATFORM, where making the
// application object alone would end the program. Without a display the
// program says so before it makes one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "app/GraphicalSession.h"
#include "app/ProgramArguments.h"

namespace {

using camtune::test::CliRun;
using camtune::test::RunCommand;

// The --help and -h cases compare the output with this text byte for byte, so a change of wording,
// spacing or the final newline in the program's help has to be made here as well.
constexpr const char* kHelp =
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

TEST(ProgramOptions, VersionAndHelpNeedNoDisplay) {
  const std::string version = CAMTUNE_PROJECT_VERSION;
  // The -style case puts one of Qt's own options and its value before --version: the scan has to
  // step over both words and still find the option behind them.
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
  // The process id keeps test processes that run side by side from sharing one error file. The
  // next test builds the same name, which does no harm because tests in one process run one after
  // another.
  const auto errFile =
      std::filesystem::temp_directory_path() / ("camtune-options-" + std::to_string(::getpid()) + ".err");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // env drops the variables for the started program only, so the test gives the same result on a
    // desktop, where they are set, as on a build machine.
    const CliRun r =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM " + c.command, errFile);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  std::filesystem::remove(errFile);
}

// Without a display, or with output that cannot be written, the program says
// so on standard error and exits 2; it neither aborts nor claims success.
TEST(ProgramOptions, NoDisplayOrUnwritableOutputIsSaidAndExitsTwo) {
  const std::string noDisplay = "camtune needs a graphical session (no display found)\n";
  // /dev/full fails writes with ENOSPC, and the system's text for that error ends the message.
  const std::string full = "error: cannot write standard output: No space left on device\n";
  const std::string program = CAMTUNE_PROGRAM;
  // The offscreen cases make the application object, which wants a private runtime folder.
  std::string runtimeTemplate = (std::filesystem::temp_directory_path() / "camtune-runtime-XXXXXX").string();
  // mkdtemp writes the real name over the six X's in place, so it has to run before the prefix
  // below is built from the string. It creates the folder with mode 0700; Qt prints a warning for
  // a runtime folder that others can enter, and that would break the exact comparison of standard
  // error.
  ASSERT_NE(::mkdtemp(runtimeTemplate.data()), nullptr);
  const std::string offscreen = "XDG_RUNTIME_DIR=" + runtimeTemplate + " QT_QPA_PLATFORM=offscreen ";
  // The assignments in front of a program are read by env, after its -u options have removed the
  // inherited values. The quotes around wayland;xcb keep the shell from ending the command at the
  // semicolon. With -platform xcb the option beats the offscreen variable, so the missing display
  // is reported although the variable alone would have been enough.
  const struct {
    std::string command;
    std::string err;
  } cases[] = {
      {program, noDisplay},
      {program + " -- --help", noDisplay},  // after "--", a file's name
      {"QT_QPA_PLATFORM=xcb " + program, noDisplay},
      {"QT_QPA_PLATFORM='wayland;xcb' " + program, noDisplay},
      {"QT_QPA_PLATFORM=offscreen " + program + " -platform xcb", noDisplay},
      {program + " --version >/dev/full", full},
      {program + " --help >/dev/full", full},
      // The window opens on one file at most; Qt's own options are not counted.
      {offscreen + program + " -style fusion a.cfg b.cfg",
       "camtune: one file at a time: 2 were named\nUsage: camtune [FILE] (camtune --help says more)\n"},
      {offscreen + program + " --load a.cfg",
       "camtune: unknown option '--load'\nUsage: camtune [FILE] (camtune --help says more)\n"},
  };
  const auto errFile =
      std::filesystem::temp_directory_path() / ("camtune-options-" + std::to_string(::getpid()) + ".err");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // More is removed here than in the test above. A runtime folder that holds wayland-0 counts as
    // a display, so an inherited XDG_RUNTIME_DIR could turn the no-display cases into a program
    // that opens its window and does not return. The offscreen cases set their own folder again.
    const CliRun r = RunCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u XDG_SESSION_TYPE -u "
        "QT_QPA_PLATFORM " +
            c.command,
        errFile);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  std::filesystem::remove(errFile);
  std::filesystem::remove_all(runtimeTemplate);
}

// What counts as a display: the platform Qt would take (-platform, then
// QT_QPA_PLATFORM, then the session's) and what that platform needs.
TEST(ProgramOptions, AGraphicalSessionIsFoundWhereQtsPlatformHasItsDisplay) {
  // This folder holds the socket of the default Wayland case, so that the result does not depend
  // on a compositor running on the test machine.
  const auto runtime = std::filesystem::temp_directory_path() / ("camtune-runtime-" + std::to_string(::getpid()));
  std::filesystem::create_directories(runtime);
  // The temporary stream creates the file and closes it at the end of the statement. A plain file
  // is enough for the case that expects a display, so the check may look for the path but not
  // connect to it.
  std::ofstream(runtime / "wayland-0").put('\0');  // stands for the compositor's socket
  const std::string withSocket = runtime.string();
  const struct {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    bool found;
  } cases[] = {
      {"nothing", {}, {}, false},
      {"X11", {{"DISPLAY", ":0"}}, {}, true},
      {"an empty DISPLAY", {{"DISPLAY", ""}}, {}, false},
      {"Wayland", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, true},
      {"Wayland's default socket", {{"XDG_RUNTIME_DIR", withSocket}}, {}, true},
      {"a runtime folder without it", {{"XDG_RUNTIME_DIR", "/nonexistent"}}, {}, false},
      {"xcb without DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}}, {}, false},
      {"wayland without its socket", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {}, false},
      {"a list, its second found", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, {}, true},
      {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
      {"minimal with options", {{"QT_QPA_PLATFORM", "minimal:enable_fonts"}}, {}, true},
      {"-platform over the variable", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
      {"--platform offscreen", {}, {"--platform", "offscreen"}, true},
      {"-display names the X server", {}, {"-display", ":1"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> words{"camtune"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size());
    // The pointers lead into the strings of words, so words must be complete before this loop and
    // stay unchanged until the call below: growing the vector would move the strings and leave the
    // pointers dangling.
    for (std::string& w : words) argv.push_back(w.data());
    // This stands in for getenv: null for a variable that is not set, an empty text for one that
    // is set to nothing. The empty DISPLAY case needs that difference, and still has to count as
    // no display.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(camtune::GraphicalSessionFound(argv, lookup), c.found);
  }
  std::filesystem::remove_all(runtime);
}

// What is left of the command line once Qt has taken its own options.
TEST(ProgramOptions, OneFileAtMostAndNoUnknownOption) {
  // The first word is the program's name and is not counted as a file. Only the first "--" is a
  // separator, so in "-- --" the second one is the file name. An error leaves the file empty even
  // when a good name came before it, as with a.cfg followed by --frobnicate.
  const struct {
    QStringList arguments;
    QString file;
    QString error;
  } cases[] = {
      {{"camtune"}, {}, {}},
      {{"camtune", "/media/card/MENU.CFG"}, "/media/card/MENU.CFG", {}},
      {{"camtune", "-"}, "-", {}},
      {{"camtune", "--", "-odd.cfg"}, "-odd.cfg", {}},
      {{"camtune", "--", "--"}, "--", {}},
      {{"camtune", "a.cfg", "b.cfg"}, {}, "one file at a time: 2 were named"},
      {{"camtune", "a.cfg", "--", "b.cfg"}, {}, "one file at a time: 2 were named"},
      {{"camtune", "-x"}, {}, "unknown option '-x'"},
      {{"camtune", "a.cfg", "--frobnicate"}, {}, "unknown option '--frobnicate'"},
      {{"camtune", ""}, {}, "the file name is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const camtune::ProgramArguments read = camtune::ReadProgramArguments(c.arguments);
    // QString treats a null and an empty text as equal, so the {} entries accept either.
    EXPECT_EQ(read.file, c.file);
    EXPECT_EQ(read.error, c.error);
  }
}

}  // namespace
