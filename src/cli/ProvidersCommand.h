// camtune-cli providers: the desktop's mobile provider database, and the
// Provider setting of set that fills Manual mode from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/Refusal.h"
#include "cli/ValueParsing.h"
#include "providers/ProviderDatabase.h"

namespace camtune::cli {

// Where camtune-cli looks for the database: --database PATH when given, else
// the environment variable, the system's copy and a copy installed beside the program.
ProviderSearch CliProviderSearch(const std::string& databaseOption, const char* argv0);

// No COUNTRY: every country; COUNTRY (code or name): its providers; COUNTRY
// PROVIDER: the provider's access points. With `search` (--search WORD, never
// with PROVIDER): the providers whose name holds the word, as the desktop's
// chooser finds them: COUNTRY's, else (or with no COUNTRY) every country's,
// each with its country's code. Exit status: 0 listed; 2 no database, no such
// country or provider, or no provider matching the word.
int RunProviders(ProviderDatabase& database, const std::string& country, const std::string& provider,
                 const std::optional<std::string>& search, bool json);

// Looks up the provider each setting "Provider=COUNTRY/PROVIDER[/APN]"
// names and gives that setting the page's values it stands for: ApnMode
// Manual and the nine parameters the provider gives (the MMS port only where
// the database names one), taken in its place among the other settings. The
// database is read only when such a setting is given.
CliResult<std::vector<Setting>> LookUpProviders(ProviderDatabase& database, std::vector<Setting> settings);

// The command line's "providers".
class ProvidersCommand : public Command {
 public:
  static constexpr const char* kName = "providers";
  explicit ProvidersCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string country_, provider_, database_;
  std::optional<std::string> search_;
  bool json_ = false;
};

}  // namespace camtune::cli
