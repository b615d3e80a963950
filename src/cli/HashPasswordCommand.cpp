#include "cli/HashPasswordCommand.h"

#include <sodium.h>

#include <iostream>

#include "cli/Console.h"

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

  void Take(char c) {
    ++length;
    if (text.size() < kLineCapacity - 1) text.push_back(c);
  }
  // A CR before the newline is a line ending, not part of the password.
  void EndLine() {
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
      --length;
    }
  }
};

// One line of standard input, read without stdio buffering (so no copy stays
// in a buffer).
InputLine ReadLine(SecretLine& line) {
  const InputLine read = ReadInputLine([&line](char c) { line.Take(c); });
  line.EndLine();
  return read;
}

// Asks on the terminal with echo off. Ended when the terminal cannot be set.
InputLine ReadHidden(const char* prompt, SecretLine& line) {
  const InputLine read = ReadHiddenLine(prompt, [&line](char c) { line.Take(c); });
  line.EndLine();
  return read;
}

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
  const bool terminal = IsTerminal(StandardStream::Input);
  const InputLine read = terminal ? ReadHidden("Parameter access password: ", password) : ReadLine(password);
  if (read == InputLine::TooLong) return Refuse(InputLineTooLongReason());
  if (terminal && read == InputLine::Ended) return Refuse("no password was read");
  if (password.length != password.text.size())
    return Refuse("the password must be exactly 16 characters long; it has " + std::to_string(password.length));
  if (std::string problem = ParamPasswordProblem(password.text); !problem.empty()) return Refuse(problem);
  if (terminal) {
    // Typed blind: a typing error would otherwise end up as the deployment's hash.
    SecretLine again;
    const InputLine second = ReadHidden("The same password again: ", again);
    if (second == InputLine::TooLong) return Refuse(InputLineTooLongReason());
    if (second == InputLine::Ended) return Refuse("no password was read");
    if (again.text != password.text) return Refuse("the two entries differ; nothing was hashed");
  }

  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.text.data(), password.text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return Refuse("not enough memory to compute the hash");
  std::cout << hash << "\n";
  return kExitOk;
}

HashPasswordCommand::HashPasswordCommand(const CommandLine& line) : Command(line, kName, kHashPasswordSummary) {
  SetFooter(kHashPasswordFooter);
}

int HashPasswordCommand::Run() { return RunHashPassword(); }

}  // namespace camtune::cli
