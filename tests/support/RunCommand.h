// A command run the way scripts run camtune-cli: its standard output, its
// standard error (through a file) and its exit status. On POSIX systems the
// command line goes through the shell; on Windows it is a Windows command line
// (the program first, words quoted with "..."), started with CreateProcessW.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace camtune::test {

struct CliRun {
  int status = -1;
  std::string out, err;
};

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The path as UTF-8, for command lines and expected messages on every system.
inline std::string Utf8(const std::filesystem::path& p) {
  const std::u8string text = p.u8string();
  return {text.begin(), text.end()};
}

inline int ProcessId() {
#ifdef _WIN32
  return int(::GetCurrentProcessId());
#else
  return int(::getpid());
#endif
}

#ifdef _WIN32

// Runs `commandLine` in folder `cwd` (when given) with standard input from
// `input` (the NUL device when empty); standard error goes to `errFile`. A
// failure to start the program comes back as status -1 with the reason in err.
inline CliRun RunCommandLine(std::wstring commandLine, const std::filesystem::path& errFile,
                             const std::filesystem::path& cwd = {}, const std::filesystem::path& input = {}) {
  CliRun r;
  const auto failed = [&r](const char* what, DWORD error) {
    r.err = std::string(what) + " failed with error " + std::to_string(error);
    return r;
  };
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readOut = nullptr, writeOut = nullptr;
  if (!::CreatePipe(&readOut, &writeOut, &inherit, 0)) return failed("CreatePipe", ::GetLastError());
  ::SetHandleInformation(readOut, HANDLE_FLAG_INHERIT, 0);
  const HANDLE err = ::CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD errError = ::GetLastError();
  const HANDLE in =
      ::CreateFileW(input.empty() ? L"NUL" : input.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD inError = ::GetLastError();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = writeOut;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  bool started = false;
  DWORD startError = ERROR_SUCCESS;
  // Under wine a new process now and then dies while wine itself is starting
  // it, and CreateProcessW answers ERROR_INTERNAL_ERROR; no program of ours has
  // run by then, so the start is simply tried again.
  for (int attempt = 0; attempt < 3 && err != INVALID_HANDLE_VALUE && in != INVALID_HANDLE_VALUE; ++attempt) {
    started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                               cwd.empty() ? nullptr : cwd.c_str(), &startup, &process) != 0;
    startError = ::GetLastError();
    if (started || startError != ERROR_INTERNAL_ERROR) break;
  }
  ::CloseHandle(writeOut);  // the child holds the only writing end now: the pipe ends with the child
  if (err != INVALID_HANDLE_VALUE) ::CloseHandle(err);
  if (in != INVALID_HANDLE_VALUE) ::CloseHandle(in);
  if (!started) {
    ::CloseHandle(readOut);
    if (err == INVALID_HANDLE_VALUE) return failed("opening the standard error file", errError);
    if (in == INVALID_HANDLE_VALUE) return failed("opening the standard input", inError);
    return failed("CreateProcessW", startError);
  }
  std::array<char, 4096> buf{};
  DWORD n = 0;
  while (::ReadFile(readOut, buf.data(), DWORD(buf.size()), &n, nullptr) && n > 0) r.out.append(buf.data(), n);
  ::CloseHandle(readOut);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  const bool ended = ::GetExitCodeProcess(process.hProcess, &code) != 0;
  const DWORD endError = ::GetLastError();
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  if (!ended) return failed("GetExitCodeProcess", endError);
  r.status = int(code);
  r.err = Slurp(errFile);
  return r;
}

// The same with a command line written in UTF-8.
inline CliRun RunCommandLine(const std::string& commandLine, const std::filesystem::path& errFile,
                             const std::filesystem::path& cwd = {}, const std::filesystem::path& input = {}) {
  std::wstring wide(commandLine.size(), L'\0');  // never more UTF-16 units than UTF-8 bytes
  wide.resize(std::size_t(
      ::MultiByteToWideChar(CP_UTF8, 0, commandLine.data(), int(commandLine.size()), wide.data(), int(wide.size()))));
  return RunCommandLine(std::move(wide), errFile, cwd, input);
}

#else

// Runs `command` (a shell command line); its standard error goes to `errFile`.
inline CliRun RunCommand(const std::string& command, const std::filesystem::path& errFile) {
  CliRun r;
  FILE* p = ::popen((command + " 2>'" + errFile.string() + "'").c_str(), "r");
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int raw = ::pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = Slurp(errFile);
  return r;
}

#endif

}  // namespace camtune::test
