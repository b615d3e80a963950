#include "cli/DiffCommand.h"

#include <algorithm>
#include <cstddef>
#include <iostream>

#include "cli/CommandFiles.h"

namespace camtune::cli {
namespace {

// Pads to 16 columns plus one space, so "MmsApn" is followed by 11 spaces; a longer name is kept
// whole.
std::string Padded(std::string_view name) {
  std::string out(name);
  out.resize(std::max<std::size_t>(out.size(), 16), ' ');
  return out + " ";
}

}  // namespace

DiffResult DiffLines(const CameraConfig& a, const CameraConfig& b, const DiffOptions& options) {
  DiffResult result;
  std::vector<std::string> spans;
  for (const FieldInfo& f : kLayout) {
    const auto x = a.Bytes(f);
    const auto y = b.Bytes(f);
    if (std::equal(x.begin(), x.end(), y.begin(), y.end())) continue;
    std::size_t count = 0;
    for (std::size_t i = 0; i < x.size(); ++i) count += x[i] != y[i];
    const std::string bytes = std::to_string(count) + (count == 1 ? " byte differs" : " bytes differ");
    if (f.kind == FieldKind::Reserved) {
      // Bytes camtune does not know: the camera may read them, so they count.
      spans.push_back(Padded(f.name) + bytes);
      result.differ = true;
    } else if (FieldValueText(f, a, ShowOptions{true}) == FieldValueText(f, b, ShowOptions{true})) {
      // A text read the same from other bytes (zero bytes, trailing spaces):
      // the same setting to the camera.
      if (options.bytes) spans.push_back(Padded(f.name) + bytes + ", the same text");
    } else {
      result.lines.push_back(Padded(f.name) + FieldValueText(f, a, options.show) + " -> " +
                             FieldValueText(f, b, options.show));
      result.differ = true;
    }
  }
  result.lines.insert(result.lines.end(), spans.begin(), spans.end());
  return result;
}

int RunDiff(const std::string& pathA, const std::string& pathB, const DiffOptions& options) {
  const auto a = LoadForCommand(pathA);
  const auto b = LoadForCommand(pathB);
  if (!a || !b) return kExitFileError;
  const DiffResult diff = DiffLines(*a, *b, options);
  for (const std::string& line : diff.lines) std::cout << line << "\n";
  return diff.differ ? kExitProblems : kExitOk;
}

DiffCommand::DiffCommand(const CommandLine& line)
    : Command(line, kName, "Print the settings that differ between two configuration files.") {
  AddRequired("A", fileA_, "first configuration file");
  AddRequired("B", fileB_, "second configuration file");
  AddFlag("--reveal", diff_.show.reveal, "print passwords in the clear");
  AddFlag("--bytes", diff_.bytes, "also print the texts stored in other bytes that read the same");
  SetFooter(kExitStatuses);
}

int DiffCommand::Run() { return RunDiff(fileA_, fileB_, diff_); }

}  // namespace camtune::cli
