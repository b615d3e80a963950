/*
 * Ends a run by turning an unwritten standard output into an exit status, and reads bounded lines
 * through the platform's ReadInputByte.
 */
#include "cli/Console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/CommandFiles.h"

namespace camtune::cli {

std::string InputLineTooLongReason() {
  return "the input line is longer than " + std::to_string(kMostInputLineBytes) + " bytes";
}

InputLine ReadInputLine(const std::function<void(char)>& take) {
  char c = 0;
  int n = 0;
  std::size_t taken = 0;
  while ((n = ReadInputByte(c)) == 1 && c != '\n') {
    if (taken == kMostInputLineBytes) {
      // The refused byte may belong to a secret, so it is wiped too.
      c = 0;
      return InputLine::TooLong;
    }
    ++taken;
    take(c);
  }
  c = 0;
  // An empty line is Read because its line end left n at 1.
  return taken > 0 || n == 1 ? InputLine::Read : InputLine::Ended;
}

int FinishOutput(int status) {
  if (const int cause = CloseStandardOutput(); cause != 0) {
#ifdef SIGPIPE
    // Raising the default SIGPIPE ends the program here, before any message is printed.
    if (cause == EPIPE) {
      std::signal(SIGPIPE, SIG_DFL);
      std::raise(SIGPIPE);
    }
#endif
    std::fprintf(stderr, "error: cannot write standard output: %s\n",
                 cause > 0 ? std::strerror(cause) : "a write error");
    status = kExitFileError;
  }
  if (std::fflush(stderr) != 0 || std::ferror(stderr) != 0) status = kExitFileError;
  return status;
}

}  // namespace camtune::cli
