// camtune-cli diff: what differs between two configuration files.
#pragma once

#include <string>
#include <vector>

#include "cli/FieldText.h"
#include "config/CameraConfig.h"

namespace camtune::cli {

// One line per setting that differs, in layout order, with both values in
// the words show prints ("ImageSize        5M  2592x1944 (2) -> 8M  3264x2448 (1)");
// then one line per span whose bytes differ without a setting that differs: a
// reserved span ("Reserved008      3 bytes differ") or a text read the same
// from other bytes ("MmsApn           2 bytes differ, the same text").
// A secret field that differs shows "<hidden> -> <hidden>" unless revealed.
// Empty when the two records are byte for byte the same.
std::vector<std::string> DiffLines(const CameraConfig& a, const CameraConfig& b, const ShowOptions& options);

// Exit status: 0 the same bytes; 1 the files differ (the lines on standard
// output); 2 a file could not be read.
int RunDiff(const std::string& pathA, const std::string& pathB, const ShowOptions& options);

}  // namespace camtune::cli
