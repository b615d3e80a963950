// camtune-cli check: the problems the camera would trip over in a file.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/Refusal.h"
#include "config/CameraConfig.h"

namespace camtune::cli {

// One refusal per problem; empty when the camera can take the record as it is.
// First what the file format allows, in layout order ("ImageSize: 4 is not an
// entry of its list (0..3)"); then each switched-on feature that its settings
// dialog would refuse on OK, judged through the dialogs' own feature table
// (config/rules/FeatureRules.h) and given with the dialog's message ("Timer1Start, Timer1Stop: Invalid timer!").
Refusals CheckProblems(const CameraConfig& config);

// One line per thing worth a look that the camera still takes (check's exit
// status does not change for them): an Auto-mode record whose stored carrier
// parameters are not all empty and differ from what the MMS / 4G dialog stores
// for its carrier, as an older catalogue may have written them; and each other
// value of the MMS / 4G page that the dialog's next OK would replace (a phone
// number while MMS Option is OFF, a mailbox or SMTP value while Data Option is
// not SMTP, a custom server, port or encryption with a mail provider's type).
std::vector<std::string> CheckWarnings(const CameraConfig& config);

// The warnings as check prints them, one "warning: " line each.
void PrintCheckWarnings(std::ostream& out, const CameraConfig& config);

// What the file format allows (list and catalogue positions, Off flags, digit
// bytes), as check prints it, for the fields `only` takes (all when empty).
using FieldFilter = std::function<bool(const FieldInfo& f)>;
Refusals FormatProblems(const CameraConfig& config, const FieldFilter& only);

// Exit status: 0 no problem (warnings on standard error); 1 one line per
// problem on standard output; 2 the file could not be read.
int RunCheck(const std::string& path);

// The command line's "check".
class CheckCommand : public Command {
 public:
  static constexpr const char* kName = "check";
  explicit CheckCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string file_;
};

}  // namespace camtune::cli
