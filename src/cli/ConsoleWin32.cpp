#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <streambuf>
#include <string>

#include "cli/Console.h"
#include "cli/TextEncoding.h"

namespace camtune::cli {
namespace {

// What the program changed on the console, put back at the end and by a
// Ctrl+C or a closed window meanwhile: the code page belongs to the console,
// which the shell that started the program keeps using.
UINT savedOutputCodePage = 0;  // 0: unchanged
HANDLE hiddenInput = nullptr;  // the console input while echo is off
DWORD savedInputMode = 0;

BOOL WINAPI RestoreConsole(DWORD) {
  if (hiddenInput != nullptr) ::SetConsoleMode(hiddenInput, savedInputMode);
  if (savedOutputCodePage != 0) ::SetConsoleOutputCP(savedOutputCodePage);
  return FALSE;  // the system's own handler then ends the program
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(which), &mode) != 0;
}

constexpr char32_t kReplacement = 0xFFFD;

// What the commands print, on its way to a console window: as UTF-16 through
// WriteConsoleW, which the console shows whatever its code page, with its
// line ends as consoles take them. A character is never split between two
// writes: the bytes of one that has not fully arrived wait for the rest.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { Write(pending_.size()); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    if (c == '\n' || pending_.size() >= kFlushAt) sync();
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, std::size_t(n));
    if (pending_.find('\n') != std::string::npos || pending_.size() >= kFlushAt) sync();
    return n;
  }
  int sync() override {
    Write(CompletePart());
    return 0;
  }

 private:
  static constexpr std::size_t kFlushAt = 4096;

  // The length of pending_ without a last character whose bytes have not all come.
  std::size_t CompletePart() const {
    const std::size_t size = pending_.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
      const auto b = static_cast<unsigned char>(pending_[size - back]);
      if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
      const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      return length > back ? size - back : size;
    }
    return size;
  }

  void Write(std::size_t bytes) {
    if (bytes == 0) return;
    // Bytes that are no UTF-8 become U+FFFD.
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), int(bytes), nullptr, 0);
    std::wstring converted(std::size_t(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), int(bytes), converted.data(), units);
    pending_.erase(0, bytes);
    std::wstring text;
    for (const wchar_t c : converted) {
      if (c == L'\n') text.push_back(L'\r');
      text.push_back(c);
    }
    for (std::size_t done = 0; done < text.size();) {
      DWORD written = 0;
      if (::WriteConsoleW(console_, text.data() + done, DWORD(text.size() - done), &written, nullptr) == 0 ||
          written == 0)
        return;
      done += written;
    }
  }

  HANDLE console_;
  std::string pending_;
};

// The streams' own buffers while a console takes their text.
std::unique_ptr<ConsoleBuffer> outputBuffer, errorBuffer;
std::streambuf* savedOutput = nullptr;
std::streambuf* savedError = nullptr;

void TakeCodePoint(char32_t cp, const std::function<void(char)>& take) {
  char bytes[4];
  const std::size_t n = EncodeCodePoint(cp, bytes);
  for (std::size_t i = 0; i < n; ++i) take(bytes[i]);
  ::SecureZeroMemory(bytes, sizeof bytes);
}

}  // namespace

int CloseStandardOutput() {
  std::cout.flush();
  errno = 0;
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::cout.bad();
  if (failed) return errno != 0 ? errno : -1;
  return std::fclose(stdout) != 0 ? (errno != 0 ? errno : -1) : 0;
}

// Windows writes no core files of its own accord.
void ProtectSecretsInMemory() {}

bool IsTerminal(StandardStream stream) {
  return IsConsole(stream == StandardStream::Input ? STD_INPUT_HANDLE : STD_ERROR_HANDLE);
}

ConsoleSession::ConsoleSession() {
  const UINT codePage = ::GetConsoleOutputCP();  // 0 without a console
  if (codePage != 0 && codePage != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) savedOutputCodePage = codePage;
  ::SetConsoleCtrlHandler(RestoreConsole, TRUE);
  // A file or pipe gets the bytes as on Linux ("\n", not "\r\n"). A console
  // gets the streams' text as UTF-16; C stdio's few prompts keep text mode,
  // where the C runtime ends lines as consoles expect.
  if (IsConsole(STD_OUTPUT_HANDLE)) {
    outputBuffer = std::make_unique<ConsoleBuffer>(::GetStdHandle(STD_OUTPUT_HANDLE));
    savedOutput = std::cout.rdbuf(outputBuffer.get());
  } else {
    ::_setmode(::_fileno(stdout), _O_BINARY);
  }
  if (IsConsole(STD_ERROR_HANDLE)) {
    errorBuffer = std::make_unique<ConsoleBuffer>(::GetStdHandle(STD_ERROR_HANDLE));
    savedError = std::cerr.rdbuf(errorBuffer.get());
  } else {
    ::_setmode(::_fileno(stderr), _O_BINARY);
  }
  // Input as bytes: a CR stays for the readers to drop, and Ctrl+Z (0x1A) is
  // a byte, not the end of the input.
  ::_setmode(::_fileno(stdin), _O_BINARY);
}

ConsoleSession::~ConsoleSession() {
  std::cout.flush();
  std::cerr.flush();
  if (outputBuffer) std::cout.rdbuf(savedOutput);
  if (errorBuffer) std::cerr.rdbuf(savedError);
  outputBuffer.reset();
  errorBuffer.reset();
  std::fflush(stdout);
  std::fflush(stderr);
  if (savedOutputCodePage != 0) ::SetConsoleOutputCP(savedOutputCodePage);
  savedOutputCodePage = 0;
  ::SetConsoleCtrlHandler(RestoreConsole, FALSE);
}

int ReadInputByte(char& c) { return ::_read(0, &c, 1); }

InputLine ReadHiddenLine(const char* prompt, const std::function<void(char)>& take) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (::GetConsoleMode(input, &mode) == 0) return InputLine::Ended;
  savedInputMode = mode;
  hiddenInput = input;
  if (::SetConsoleMode(input, (mode & ~DWORD(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) == 0) {
    hiddenInput = nullptr;
    return InputLine::Ended;
  }
  // Echo is off before the prompt appears, so nothing typed after it shows.
  std::fputs(prompt, stderr);
  std::fflush(stderr);

  // The console hands over UTF-16; a character outside the BMP comes as a
  // surrogate pair, possibly split between two reads. Past the limit nothing
  // more is read: what is left of the line goes with the console's buffer.
  std::size_t taken = 0;
  bool tooLong = false;
  const std::function<void(char)> bounded = [&](char c) {
    if (taken == kMostInputLineBytes) {
      tooLong = true;
      return;
    }
    ++taken;
    take(c);
  };
  wchar_t buffer[256];
  char32_t high = 0;
  bool any = false, ended = false;
  DWORD got = 0;
  while (!ended && !tooLong && ::ReadConsoleW(input, buffer, DWORD(std::size(buffer)), &got, nullptr) != 0 && got > 0) {
    for (DWORD i = 0; i < got && !tooLong; ++i) {
      const char32_t unit = buffer[i];
      if (unit == U'\n') {
        ended = true;
        break;
      }
      any = true;
      const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF, isLow = unit >= 0xDC00 && unit <= 0xDFFF;
      if (high != 0) {
        TakeCodePoint(isLow ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : kReplacement, bounded);
        high = 0;
        if (isLow) continue;
      }
      if (isHigh)
        high = unit;
      else
        TakeCodePoint(isLow ? kReplacement : unit, bounded);
    }
  }
  if (high != 0 && !tooLong) TakeCodePoint(kReplacement, bounded);
  high = 0;
  ::SecureZeroMemory(buffer, sizeof buffer);
  if (tooLong) ::FlushConsoleInputBuffer(input);
  ::SetConsoleMode(input, savedInputMode);
  hiddenInput = nullptr;
  std::fputs("\n", stderr);
  if (tooLong) return InputLine::TooLong;
  return any || ended ? InputLine::Read : InputLine::Ended;
}

std::filesystem::path ProgramFolder(const char*) {
  std::wstring name(32768, L'\0');  // the longest path Windows has
  const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
  if (length == 0 || length >= name.size()) return {};
  name.resize(length);
  return std::filesystem::path(name).parent_path();
}

}  // namespace camtune::cli
