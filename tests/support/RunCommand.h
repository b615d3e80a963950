// A command run through the shell, the way scripts run camtune-cli: its
// standard output, its standard error (through a file) and its exit status.
#pragma once

#include <sys/wait.h>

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

}  // namespace camtune::test
