#include "cli/HashPassword.h"

#include <sodium.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#endif
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace camtune::cli {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 2;
constexpr std::size_t kPasswordLength = 16;
// What is kept of a line; a longer one is refused anyway. Reserved up front so
// that the password is never copied into a grown buffer and left behind.
constexpr std::size_t kLineCapacity = 1024;

// The password and its confirmation, zeroed on every way out.
struct SecretLine {
  std::string text;
  std::size_t length = 0;  // bytes on the line, including any not kept
  SecretLine() { text.reserve(kLineCapacity); }
  ~SecretLine() { sodium_memzero(text.data(), text.capacity()); }
  SecretLine(const SecretLine&) = delete;
  SecretLine& operator=(const SecretLine&) = delete;
};

// Reads one line from standard input without stdio buffering (so no copy stays
// in a buffer); a CR before the newline is a line ending, not part of the
// password. False at the end of input before any character.
bool ReadLine(SecretLine& line) {
  char c = 0;
  ssize_t n = 0;
  bool any = false;
  while ((n = ::read(STDIN_FILENO, &c, 1)) == 1 && c != '\n') {
    any = true;
    ++line.length;
    if (line.text.size() < kLineCapacity - 1) line.text.push_back(c);
  }
  c = 0;
  if (!line.text.empty() && line.text.back() == '\r') {
    line.text.pop_back();
    --line.length;
  }
  return any || n == 1;
}

#ifdef _WIN32
// The console's input mode while echo is off, put back by a Ctrl+C or a closed
// window that ends the program meanwhile.
DWORD savedConsoleMode = 0;
volatile LONG echoIsOff = 0;

BOOL WINAPI RestoreConsole(DWORD) {
  if (echoIsOff) ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), savedConsoleMode);
  return FALSE;  // the default handler ends the program
}

bool StdinIsTerminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

// Asks on the console with echo off. False when the console cannot be set.
bool ReadHidden(const char* prompt, SecretLine& line) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  if (!::GetConsoleMode(input, &savedConsoleMode)) return false;
  ::SetConsoleCtrlHandler(RestoreConsole, TRUE);
  if (!::SetConsoleMode(input, savedConsoleMode & ~DWORD(ENABLE_ECHO_INPUT))) return false;
  echoIsOff = 1;
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  const bool read = ReadLine(line);
  ::SetConsoleMode(input, savedConsoleMode);
  echoIsOff = 0;
  ::SetConsoleCtrlHandler(RestoreConsole, FALSE);
  std::fputs("\n", stderr);
  return read;
}
#else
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

// Asks on the terminal with echo off. False when the terminal cannot be set.
bool ReadHidden(const char* prompt, SecretLine& line) {
  if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return false;
  termios quiet = savedTerminal;
  quiet.c_lflag &= ~tcflag_t(ECHO);
  for (int s : kEndingSignals) std::signal(s, RestoreTerminalAndRaise);
  if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) != 0) return false;
  echoIsOff = 1;
  // Echo is off before the prompt appears, so nothing typed after it shows.
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  const bool read = ReadLine(line);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  echoIsOff = 0;
  for (int s : kEndingSignals) std::signal(s, SIG_DFL);
  std::fputs("\n", stderr);
  return read;
}

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }
#endif

int Refuse(const std::string& why) {
  std::cerr << "error: " << why << "\n";
  return kExitRefused;
}

}  // namespace

std::string ParamPasswordProblem(std::string_view password) {
  for (const char c : password) {
    if (c < 0x20 || c > 0x7E)
      return "the password may hold only printable ASCII characters: letters, digits, punctuation and inner spaces";
  }
  if (password.size() != kPasswordLength)
    return "the password must be exactly 16 characters long; it has " + std::to_string(password.size());
  if (password.front() == ' ' || password.back() == ' ') return "the password must not begin or end with a space";
  return {};
}

int RunHashPassword() {
  if (sodium_init() < 0) return Refuse("cannot start the hashing library");
  SecretLine password;
  const bool terminal = StdinIsTerminal();
  if (terminal) {
    if (!ReadHidden("Parameter access password: ", password)) return Refuse("no password was read");
  } else {
    ReadLine(password);
  }
  if (password.length != password.text.size())
    return Refuse("the password must be exactly 16 characters long; it has " + std::to_string(password.length));
  if (std::string problem = ParamPasswordProblem(password.text); !problem.empty()) return Refuse(problem);
  if (terminal) {
    // Typed blind: a typing error would otherwise end up as the deployment's hash.
    SecretLine again;
    if (!ReadHidden("The same password again: ", again)) return Refuse("no password was read");
    if (again.text != password.text) return Refuse("the two entries differ; nothing was hashed");
  }

  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.text.data(), password.text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return Refuse("not enough memory to compute the hash");
  std::cout << hash << "\n";
  return kExitOk;
}

}  // namespace camtune::cli
