// camtune-cli show: every setting of a file, in words or as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/FieldText.h"
#include "config/CameraConfig.h"

namespace camtune::cli {

// One line per named field, in layout order, then one line about the reserved spans.
std::vector<std::string> ShowLines(const CameraConfig& config, const ShowOptions& options);

// One object: the layout table's field names as keys, in layout order, each
// with its FieldJson; a secret is null unless revealed, and a reserved span
// that holds only zero bytes is left out, so a file camtune made lists none.
// set --from-json takes the object back as the file's state.
nlohmann::ordered_json ShowJson(const CameraConfig& config, const ShowOptions& options);

// A field's value in show --json, in the clear: numbers as stored, codes as
// four digits, texts as the camera and the dialogs read them (zero bytes
// skipped, trailing spaces dropped; a byte above 0x7F as U+FF80..U+FFFF, the
// way the record's text rule widens it), as show prints them in words; a
// reserved span as its bytes in lower-case hex, two digits a byte.
nlohmann::json FieldJson(const FieldInfo& f, const CameraConfig& config);

// Names of the reserved spans that hold any non-zero byte.
std::vector<std::string> NonZeroReservedSpans(const CameraConfig& config);

// Exit status: 0 printed; 2 the file could not be read.
int RunShow(const std::string& path, bool json, const ShowOptions& options);

// The command line's "show".
class ShowCommand : public Command {
 public:
  static constexpr const char* kName = "show";
  explicit ShowCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string file_;
  bool json_ = false;
  bool reveal_ = false;
};

}  // namespace camtune::cli
