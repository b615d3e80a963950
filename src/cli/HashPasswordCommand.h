// camtune-cli hash-password: turns the parameter access password into the
// argon2id hash a deployment builds the desktop program with.
#pragma once

#include <string>
#include <string_view>

#include "cli/Command.h"

namespace camtune::cli {

// Why a password cannot be the parameter access password; empty when it can.
// It must be exactly 16 printable ASCII characters (0x20..0x7E) that neither
// begin nor end with a space: inner spaces are allowed, since the prompt trims
// only the ends of what is typed.
std::string ParamPasswordProblem(std::string_view password);

// Reads the password (without echo from a terminal, where it is asked twice;
// otherwise one line of standard input), refuses an unfit one on standard
// error and prints its hash on standard output. Returns the exit status: 0, or
// 2 when the password was refused or could not be read or hashed.
int RunHashPassword();

// The command's line in the overview, and its own help after the options.
inline constexpr const char* kHashPasswordSummary =
    "Print the hash of a parameter access password, for the build setting CAMTUNE_PARAM_ACCESS_HASH.";
inline constexpr const char* kHashPasswordFooter =
    "The password is read from the terminal without echo (asked twice), otherwise as one line of\n"
    "standard input. It must be exactly 16 printable ASCII characters (letters, digits, punctuation;\n"
    "inner spaces allowed, none at either end). The argon2id hash (libsodium's crypto_pwhash_str,\n"
    "interactive limits) is printed on standard output; build the desktop program with it:\n"
    "  cmake --preset default -DCAMTUNE_PARAM_ACCESS_HASH='<the printed hash>'\n"
    "\n"
    "Exit status:\n"
    "  0  the hash was printed on standard output\n"
    "  2  the password was refused, or could not be read or hashed (a message on standard error)\n";

// The command line's "hash-password".
class HashPasswordCommand : public Command {
 public:
  static constexpr const char* kName = "hash-password";
  explicit HashPasswordCommand(const CommandLine& line);
  int Run() override;
};

}  // namespace camtune::cli
