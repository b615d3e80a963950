// camtune-cli carriers: the built-in carrier catalogue, names and positions only.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace camtune::cli {

std::vector<std::string> CountryLines();
std::vector<std::string> CarrierLines(std::size_t country);
// All countries, or just the one given: [{"index", "name", "carriers": [...]}, ...]
nlohmann::ordered_json CarriersJson(std::optional<std::size_t> onlyCountry);

// COUNTRY (index or name; empty: every country). Exit status: 0 listed; 2 no such country.
int RunCarriers(const std::string& country, bool json);

// The command line's "carriers".
class CarriersCommand : public Command {
 public:
  static constexpr const char* kName = "carriers";
  explicit CarriersCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string country_;
  bool json_ = false;
};

}  // namespace camtune::cli
