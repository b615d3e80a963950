// camtune-cli's listings of the built-in catalogues: names and positions only.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace camtune::cli {

// A country given as its index or its name (exact, or ignoring case); empty if none.
std::optional<std::size_t> FindCountry(const std::string& indexOrName);
// A carrier of that country, and a mail-provider preset, found the same way.
std::optional<std::size_t> FindCarrier(std::size_t country, const std::string& indexOrName);
std::optional<std::size_t> FindMailPreset(const std::string& indexOrName);

std::vector<std::string> CountryLines();
std::vector<std::string> CarrierLines(std::size_t country);
// All countries, or just the one given: [{"index", "name", "carriers": [...]}, ...]
nlohmann::ordered_json CarriersJson(std::optional<std::size_t> onlyCountry);

std::vector<std::string> PresetLines();
nlohmann::ordered_json PresetsJson();

}  // namespace camtune::cli
