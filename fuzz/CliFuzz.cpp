// camtune-cli's command line run in-process on any arguments and any file. The input
// is up to eight arguments, each ended by a zero byte, then an empty argument
// (a second zero byte), then the bytes of the file "f.cfg" that the arguments
// may name. Whatever the tool prints must be valid UTF-8, whatever bytes the
// file's text fields hold, and what it prints as JSON must parse as JSON.
//
// The run happens in a scratch folder; an argument holding a '/' is not run,
// so that "new" can only ever write there. "hash-password" is not run either:
// it reads a password from standard input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cli/Command.h"

namespace {

using camtune::fuzz::Require;

// Sends std::cout and std::cerr into strings for one run.
class CapturedOutput {
 public:
  CapturedOutput() : oldOut_(std::cout.rdbuf(out_.rdbuf())), oldErr_(std::cerr.rdbuf(err_.rdbuf())) {}
  ~CapturedOutput() {
    std::cout.rdbuf(oldOut_);
    std::cerr.rdbuf(oldErr_);
  }
  std::string Out() const { return out_.str(); }
  std::string Err() const { return err_.str(); }

 private:
  std::ostringstream out_, err_;
  std::streambuf* oldOut_;
  std::streambuf* oldErr_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"camtune-cli"};
  std::size_t i = 0;
  for (;;) {
    std::string arg;
    while (i < size && data[i] != 0) arg += char(data[i++]);
    if (i == size) return 0;  // no end of the argument list: not an input of this form
    ++i;
    if (arg.empty()) break;
    if (args.size() > 8 || arg.find('/') != std::string::npos || arg == "hash-password") return 0;
    args.push_back(std::move(arg));
  }
  camtune::fuzz::WriteWholeFile(camtune::fuzz::ScratchDir() + "/f.cfg", data + i, size - i);

  bool utf8Arguments = true;
  std::vector<char*> argv;
  for (std::string& arg : args) {
    utf8Arguments = utf8Arguments && camtune::fuzz::IsValidUtf8(arg);
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  std::string out, err;
  int status = 0;
  {
    // The tool runs in the scratch folder; libFuzzer's own paths are relative
    // to where it was started.
    const auto started = std::filesystem::current_path();
    std::filesystem::current_path(camtune::fuzz::ScratchDir());
    CapturedOutput captured;
    status = camtune::cli::RunCommandLine(int(args.size()), argv.data());
    out = captured.Out();
    err = captured.Err();
    // "new" may have written a file of any name: only the input file stays.
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().filename() != "f.cfg") std::filesystem::remove_all(entry.path());
    std::filesystem::current_path(started);
  }

  Require(status >= 0 && status <= 2, "the exit status is 0, 1 or 2");
  // The tool echoes a user's argument or path as given; only its own words must be UTF-8.
  if (utf8Arguments) {
    Require(camtune::fuzz::IsValidUtf8(out), "standard output is UTF-8");
    Require(camtune::fuzz::IsValidUtf8(err), "standard error is UTF-8");
  }
  const std::size_t start = out.find_first_not_of(" \n");
  if (status == 0 && start != std::string::npos && (out[start] == '{' || out[start] == '[')) {
    Require(nlohmann::json::accept(out), "JSON output parses");
  }
  return 0;
}
