#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "cli/Console.h"

namespace camtune::cli {
namespace {

// The terminal's settings while echo is off, put back by a signal that ends
// the program meanwhile.
termios savedTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;

extern "C" void RestoreTerminalAndRaise(int signal) {
  if (echoIsOff) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

bool IsTerminal(StandardStream stream) {
  return ::isatty(stream == StandardStream::Input ? STDIN_FILENO : STDERR_FILENO) == 1;
}

// The standard streams already carry bytes unchanged here.
ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

int ReadInputByte(char& c) { return int(::read(STDIN_FILENO, &c, 1)); }

bool ReadHiddenLine(const char* prompt, const std::function<void(char)>& take) {
  if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return false;
  termios quiet = savedTerminal;
  quiet.c_lflag &= ~tcflag_t(ECHO);
  for (int s : kEndingSignals) std::signal(s, RestoreTerminalAndRaise);
  if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) != 0) return false;
  echoIsOff = 1;
  // Echo is off before the prompt appears, so nothing typed after it shows.
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  const bool read = ReadInputLine(take);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  echoIsOff = 0;
  for (int s : kEndingSignals) std::signal(s, SIG_DFL);
  std::fputs("\n", stderr);
  return read;
}

}  // namespace camtune::cli
