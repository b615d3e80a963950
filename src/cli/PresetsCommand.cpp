#include "cli/PresetsCommand.h"

#include <cstdio>
#include <iostream>

#include "catalogue/MailPresetTable.h"
#include "cli/CommandFiles.h"
#include "config/OptionLists.h"

namespace camtune::cli {
namespace {

// Narrows each UTF-16 unit to one char, which keeps the text intact only while it is ASCII.
std::string Ascii(const std::u16string& s) { return {s.begin(), s.end()}; }

// A number outside the option list is printed as itself, so -1 gives "-1".
std::string EncryptionName(std::int32_t e) {
  return e >= 0 && std::size_t(e) < kSmtpEncryptOptions.size() ? std::string(kSmtpEncryptOptions[std::size_t(e)])
                                                               : std::to_string(e);
}

}  // namespace

std::vector<std::string> PresetLines() {
  std::vector<std::string> lines;
  const MailPresetTable table;
  for (std::size_t i = 0; i < table.Size(); ++i) {
    // The index stays below Size(), which is what the unchecked dereference relies on.
    const MailPreset p = *table.Entry(i);
    char buf[128];
    // Widths are minimums, so a longer name shifts the columns; snprintf cuts the whole line at
    // 127 characters.
    std::snprintf(buf, sizeof buf, "%zu  %-8s %-9s port %-4s %s", i, Ascii(p.name).c_str(),
                  EncryptionName(p.encryption).c_str(), Ascii(p.port).c_str(),
                  p.server.empty() ? "(server of your choice)" : Ascii(p.server).c_str());
    lines.emplace_back(buf);
  }
  return lines;
}

nlohmann::ordered_json PresetsJson() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  const MailPresetTable table;
  for (std::size_t i = 0; i < table.Size(); ++i) {
    const MailPreset p = *table.Entry(i);
    // An empty server stays an empty string here, where the text form prints a phrase instead.
    out.push_back({{"index", i},
                   {"name", Ascii(p.name)},
                   {"encryption", p.encryption},
                   {"encryptionName", EncryptionName(p.encryption)},
                   {"server", Ascii(p.server)},
                   {"port", Ascii(p.port)}});
  }
  return out;
}

int RunPresets(bool json) {
  if (json) {
    std::cout << PresetsJson().dump(2) << "\n";
  } else {
    for (const std::string& line : PresetLines()) std::cout << line << "\n";
  }
  return kExitOk;
}

PresetsCommand::PresetsCommand(const CommandLine& line)
    : Command(line, kName, "List the built-in mail-provider presets.") {
  AddFlag("--json", json_, "print JSON");
  SetFooter(kExitStatuses);
}

int PresetsCommand::Run() { return RunPresets(json_); }

}  // namespace camtune::cli
