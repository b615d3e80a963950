// camtune-cli: inspect, create and check camera configuration files from a shell.
// The commands are listed in Command.cpp; here the program holds the terminal
// for their run and finishes standard output.
#include <cstdio>
#include <cwchar>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/Console.h"
#include "cli/TextEncoding.h"

using namespace camtune;

#ifdef _WIN32
// Windows hands a program its arguments as UTF-16. They become UTF-8, the
// encoding every command and the file layer take, so that a file name in any
// script ("D:\相机\menu.cfg") reaches the file as typed. A lone surrogate
// has no UTF-8 form: such an argument is refused like any wrong command line.
int wmain(int argc, wchar_t** argv) {
  cli::ProtectSecretsInMemory();
  cli::ConsoleSession console;
  cli::SayWhileWaitingForLocks();
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) {
    const std::u16string word(argv[i], argv[i] + std::wcslen(argv[i]));
    std::size_t bad = 0;
    auto utf8 = cli::EncodeUtf8(word, &bad);
    if (!utf8) {
      char unit[8];
      std::snprintf(unit, sizeof unit, "%04X", unsigned(word[bad]));
      std::cerr << "error: argument " << i << " is not valid text: its character " << bad + 1 << " is U+" << unit
                << ", half of a UTF-16 surrogate pair without the other half\n";
      return cli::kExitFileError;
    }
    words.push_back(std::move(*utf8));
  }
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return cli::FinishOutput(cli::RunCommandLine(argc, pointers.data()));
}
#else
int main(int argc, char** argv) {
  cli::ProtectSecretsInMemory();
  cli::ConsoleSession console;
  cli::SayWhileWaitingForLocks();
  return cli::FinishOutput(cli::RunCommandLine(argc, argv));
}
#endif
