// camtune-cli run as a process, the way scripts use it: the shared fixture.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunCommand.h"

namespace camtune::test {

namespace fs = std::filesystem;

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("camtune-cli-" + std::to_string(ProcessId()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs camtune-cli with `args`, in folder `cwd` when given. The words are
  // written as both a shell and a Windows command line read them: "..." quotes.
  // A run that ended without an exit status (it did not start, or it was
  // killed) fails the test with what is known of it.
  CliRun Cli(const std::string& args, const fs::path& cwd = {}) {
#ifdef _WIN32
    CliRun r = RunCommandLine("\"" + Utf8(CliProgram()) + "\" " + args, dir_ / "stderr.txt", cwd);
#else
    const std::string cd = cwd.empty() ? "" : "cd '" + cwd.string() + "' && ";
    CliRun r = RunCommand(cd + std::string(CAMTUNE_CLI) + " " + args, dir_ / "stderr.txt");
#endif
    if (r.status == -1) ADD_FAILURE() << "camtune-cli " << args << ": no exit status. " << r.err;
    return r;
  }

#ifdef _WIN32
  // CAMTUNE_CLI is the build's path (/work/...): a folder on the test's own drive.
  static fs::path CliProgram() { return fs::absolute(CAMTUNE_CLI).make_preferred(); }
#endif

  // Writes a file from a record image given in clear; the file holds each byte negated.
  fs::path WriteRecord(const std::string& name, std::vector<std::uint8_t> record) {
    for (auto& b : record) b = std::uint8_t(0u - b);
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size()));
    return p;
  }

  // A record the camera takes: all zero except the Off flags and the list
  // fields that must point into their lists (zero does for every list).
  static std::vector<std::uint8_t> SoundRecord() {
    std::vector<std::uint8_t> r(1792, 0);
    for (std::size_t off : {0x110, 0x114, 0x118, 0x11C, 0x120, 0x124, 0x128, 0x12C}) r[off] = 1;
    return r;
  }

  static void PutU32(std::vector<std::uint8_t>& r, std::size_t off, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) r[off + i] = std::uint8_t(v >> (8 * i));
  }

  fs::path dir_;
};

}  // namespace camtune::test
