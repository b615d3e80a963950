// camtune-cli completion bash|zsh|fish: the shell completion script, made from
// the program's own command table and the names that set takes, so that it
// offers every subcommand, option and setting the program has, and no other.
#pragma once

#include <string>
#include <string_view>

#include "cli/Command.h"

namespace CLI {
class App;
}

namespace camtune::cli {

// The shells there is a script for, as `completion` takes their names.
inline constexpr std::string_view kCompletionShells[] = {"bash", "zsh", "fish"};

// The completion script of `shell` for the commands of `app`; empty for a shell
// not in kCompletionShells. Subcommands in no help group (hidden) are left out.
std::string CompletionScript(const CLI::App& app, std::string_view shell);

// The command line's "completion": made from every other command, so it reads
// them all; hidden from the help (no group), since the package installs the
// scripts where the shells look.
class CompletionCommand : public Command {
 public:
  static constexpr const char* kName = "completion";
  static constexpr bool kReadsEveryCommand = true;
  explicit CompletionCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string shell_;
};

}  // namespace camtune::cli
