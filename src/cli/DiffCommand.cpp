/*
 * Walks kLayout once, comparing the raw bytes of two records field by field, and turns the
 * differences into lines of text. RunDiff loads both files, prints what DiffLines returns and
 * takes its exit status from whether that list is empty.
 */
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

std::vector<std::string> DiffLines(const CameraConfig& a, const CameraConfig& b, const ShowOptions& options) {
  std::vector<std::string> named, reserved;
  for (const FieldInfo& f : kLayout) {
    const auto x = a.Bytes(f);
    const auto y = b.Bytes(f);
    if (std::equal(x.begin(), x.end(), y.begin(), y.end())) continue;
    std::size_t count = 0;
    for (std::size_t i = 0; i < x.size(); ++i) count += x[i] != y[i];
    const std::string bytes = std::to_string(count) + (count == 1 ? " byte differs" : " bytes differ");
    // The text comparison below reveals secrets whatever the caller asked, since two different
    // secrets would otherwise both read "<hidden>" and pass for the same text.
    if (f.kind == FieldKind::Reserved) {
      reserved.push_back(Padded(f.name) + bytes);
    } else if (FieldValueText(f, a, ShowOptions{true}) == FieldValueText(f, b, ShowOptions{true})) {
      // A text read the same from other bytes (zero bytes, trailing spaces):
      // the same setting, so not among the settings that differ.
      reserved.push_back(Padded(f.name) + bytes + ", the same text");
    } else {
      named.push_back(Padded(f.name) + FieldValueText(f, a, options) + " -> " + FieldValueText(f, b, options));
    }
  }
  named.insert(named.end(), reserved.begin(), reserved.end());
  return named;
}

int RunDiff(const std::string& pathA, const std::string& pathB, const ShowOptions& options) {
  const auto a = LoadForCommand(pathA);
  const auto b = LoadForCommand(pathB);
  if (!a || !b) return kExitFileError;
  const auto lines = DiffLines(*a, *b, options);
  for (const std::string& line : lines) std::cout << line << "\n";
  // A field with differing bytes adds a line in whichever branch it takes, so no lines means no
  // difference.
  return lines.empty() ? kExitOk : kExitProblems;
}

}  // namespace camtune::cli
