#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <streambuf>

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

void ProtectSecretsInMemory() {
#ifdef __linux__
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

namespace {

// Standard output written with write(2), so that the cause of a failed write
// (a full disk, a closed pipe) is kept for the end of the run; the C library's
// stream would only say that one failed.
class DescriptorOutput : public std::streambuf {
 public:
  DescriptorOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  int error() const { return error_; }
  bool Drain() {
    for (const char* p = pbase(); p < pptr() && error_ == 0;) {
      const ssize_t n = ::write(STDOUT_FILENO, p, std::size_t(pptr() - p));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        error_ = n < 0 ? errno : EIO;
      else
        p += n;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
  }

 protected:
  int overflow(int c) override {
    if (!Drain()) return traits_type::eof();
    if (c != traits_type::eof()) sputc(char(c));
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  std::array<char, 65536> buffer_{};
  int error_ = 0;
};

DescriptorOutput output;
std::streambuf* standardBuffer = nullptr;

}  // namespace

// The standard streams carry bytes unchanged here.
ConsoleSession::ConsoleSession() { standardBuffer = std::cout.rdbuf(&output); }
ConsoleSession::~ConsoleSession() {
  output.Drain();
  std::cout.rdbuf(standardBuffer);
}

int CloseStandardOutput() {
  output.Drain();
  if (output.error() != 0) return output.error();
  while (::close(STDOUT_FILENO) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int ReadInputByte(char& c) { return int(::read(STDIN_FILENO, &c, 1)); }

InputLine ReadHiddenLine(const char* prompt, const std::function<void(char)>& take) {
  if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return InputLine::Ended;
  termios quiet = savedTerminal;
  quiet.c_lflag &= ~tcflag_t(ECHO);
  for (int s : kEndingSignals) std::signal(s, RestoreTerminalAndRaise);
  if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) != 0) return InputLine::Ended;
  echoIsOff = 1;
  // Echo is off before the prompt appears, so nothing typed after it shows.
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  const InputLine read = ReadInputLine(take);
  // TCSAFLUSH also drops what was typed past a line that was too long.
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  echoIsOff = 0;
  for (int s : kEndingSignals) std::signal(s, SIG_DFL);
  std::fputs("\n", stderr);
  return read;
}

std::filesystem::path ProgramFolder(const char* argv0) {
  if (argv0 == nullptr) return {};
  return std::filesystem::path(argv0).parent_path();
}

}  // namespace camtune::cli
