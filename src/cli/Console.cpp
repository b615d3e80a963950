/*
 * Reads an input line and settles a run's exit status on top of ReadInputByte and
 * CloseStandardOutput, which do the system-dependent work.
 */
#include "cli/Console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/CommandFiles.h"

namespace camtune::cli {

bool ReadInputLine(const std::function<void(char)>& take) {
  char c = 0;
  int n = 0;
  bool any = false;
  while ((n = ReadInputByte(c)) == 1 && c != '\n') {
    any = true;
    take(c);
  }
  c = 0;
  // After the loop n is 1 only if a line end stopped it, so an empty line gives true and an
  // immediate end of input false.
  return any || n == 1;
}

int FinishOutput(int status) {
  if (const int cause = CloseStandardOutput(); cause != 0) {
#ifdef SIGPIPE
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
