// camtune-cli diff: what differs between two configuration files.
#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/FieldText.h"
#include "config/CameraConfig.h"

namespace camtune::cli {

struct DiffOptions {
  ShowOptions show;
  bool bytes = false;  // also the texts that read the same from other bytes
};

struct DiffResult {
  std::vector<std::string> lines;
  bool differ = false;  // a setting, or a reserved span, that the camera may read otherwise
};

// One line per setting that differs, in layout order, with both values in
// the words show prints ("ImageSize        5M  2592x1944 (2) -> 8M  3264x2448 (1)");
// then one line per reserved span whose bytes differ ("Reserved008      3 bytes
// differ") and, with `bytes`, per text read the same from other bytes
// ("MmsApn           2 bytes differ, the same text"), which the camera reads
// as the same setting. A secret field that differs shows "<hidden> ->
// <hidden>" unless revealed.
DiffResult DiffLines(const CameraConfig& a, const CameraConfig& b, const DiffOptions& options);

// Exit status: 0 the camera reads the same settings from both (texts may be
// stored in other bytes); 1 they differ (the lines on standard output); 2 a
// file could not be read.
int RunDiff(const std::string& pathA, const std::string& pathB, const DiffOptions& options);

// The command line's "diff".
class DiffCommand : public Command {
 public:
  static constexpr const char* kName = "diff";
  explicit DiffCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string fileA_, fileB_;
  DiffOptions diff_;
};

}  // namespace camtune::cli
