// A camtune-cli subcommand: an object that adds its own options to its own
// part of the command line as it is made, and runs once they are parsed. The
// program's list of commands (Command.cpp) names each in one line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace camtune::cli {

// The exit statuses every command's help ends with, and the program's own.
inline constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  success (check: the camera can take the file; diff: the same settings)\n"
    "  1  check found problems (one line per problem on standard output); diff: a setting or a\n"
    "     reserved span differs; set, batch: a value was refused (one line each on standard error,\n"
    "     nothing written)\n"
    "  2  the file is missing, unreadable or shorter than 1792 bytes, it could not be written, or the\n"
    "     command line is wrong (a message on standard error)\n";

// What a command may read of the whole command line besides its own options.
struct CommandLine {
  CLI::App& app;      // the program's: the completion scripts read every command of it
  const char* argv0;  // the name the program was started by; may be null
};

class Command {
 public:
  // Whether making the command needs every other command made too.
  static constexpr bool kReadsEveryCommand = false;

  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Runs after the command line was parsed; gives the exit status.
  virtual int Run() = 0;
  // Whether the command line named this command.
  bool Chosen() const;

 protected:
  // Adds the subcommand `name` to the program's command line; the derived
  // command then adds its options to options().
  Command(const CommandLine& line, const char* name, const char* summary);
  const CommandLine& line() const { return line_; }

  // The command's options and positional words (a name without dashes), in
  // its help's order. They are declared here rather than through CLI11 in each
  // command's file: every file that includes CLI11 makes its own copies of the
  // library's validators at each start of the program.
  void AddRequired(const char* name, std::string& into, const char* description);
  void AddOption(const char* name, std::string& into, const char* description);
  void AddOption(const char* name, std::vector<std::string>& into, const char* description);
  void AddOption(const char* name, std::optional<std::string>& into, const char* description, const char* typeName);
  void AddFlag(const char* name, bool& into, const char* description);
  // The text the command's help ends with.
  void SetFooter(const char* text);
  // Its part of the command line itself, for what the calls above do not say.
  CLI::App& options() const { return *options_; }

 private:
  CommandLine line_;
  CLI::App* options_;
};

// Parses the arguments (UTF-8, argv[0] the program's name) and runs the
// command they name, printing help, the version or what is wrong with them
// instead where they ask or must. Whatever escapes a command ends in a message
// on standard error. Gives the exit status; standard output is left to the
// caller to finish (FinishOutput).
int RunCommandLine(int argc, char** argv);

}  // namespace camtune::cli
