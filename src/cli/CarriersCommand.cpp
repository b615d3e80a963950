/*
 * Lists the built-in carrier catalogue as plain lines or as JSON. RunCarriers turns the COUNTRY
 * word into a catalogue position through FindCountry, then hands that position, or none, to the
 * function that builds the chosen output. The builders only return data; printing and the exit
 * status stay in RunCarriers, and the command class merely binds its options to the arguments.
 */
#include "cli/CarriersCommand.h"

#include <cstdio>
#include <iostream>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CatalogueNames.h"
#include "cli/CommandFiles.h"

namespace camtune::cli {

std::vector<std::string> CountryLines() {
  std::vector<std::string> lines;
  const auto countries = CarrierCatalogue().Countries();
  for (std::size_t i = 0; i < countries.size(); ++i) {
    char buf[96];
    // A name that would overrun the buffer is cut by snprintf, not written past it. The count
    // picks the ending: 1 gives "1 carrier", 0 or 2 gives "carriers".
    std::snprintf(buf, sizeof buf, "%2zu  %-16s %u carrier%s", i, std::string(countries[i].name).c_str(),
                  countries[i].count, countries[i].count == 1 ? "" : "s");
    lines.emplace_back(buf);
  }
  return lines;
}

std::vector<std::string> CarrierLines(std::size_t country) {
  std::vector<std::string> lines;
  const auto entry = CarrierCatalogue().Country(country);
  // An unknown position gives the same empty list as a country without carriers, so a caller that
  // must tell them apart checks the position first, as RunCarriers does through FindCountry.
  if (!entry) return lines;
  for (std::size_t j = 0; j < entry->profiles.size(); ++j)
    lines.push_back(std::to_string(j) + "  " + std::string(entry->profiles[j].name));
  return lines;
}

nlohmann::ordered_json CarriersJson(std::optional<std::size_t> onlyCountry) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  const auto countries = CarrierCatalogue().Countries();
  for (std::size_t i = 0; i < countries.size(); ++i) {
    // Filtering inside the loop keeps "index" the catalogue position even for a single country,
    // and a position past the end yields an empty array.
    if (onlyCountry && *onlyCountry != i) continue;
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const auto& p : countries[i].profiles) names.push_back(std::string(p.name));
    out.push_back({{"index", i}, {"name", std::string(countries[i].name)}, {"carriers", names}});
  }
  return out;
}

int RunCarriers(const std::string& country, bool json) {
  std::optional<std::size_t> only;
  if (!country.empty()) {
    only = FindCountry(country);
    if (!only) {
      std::cerr << "error: no country \"" << country << "\" in the catalogue (see camtune-cli carriers)\n";
      return kExitFileError;
    }
  }
  if (json) {
    std::cout << CarriersJson(only).dump(2) << "\n";
  } else {
    for (const std::string& line : only ? CarrierLines(*only) : CountryLines()) std::cout << line << "\n";
  }
  return kExitOk;
}

CarriersCommand::CarriersCommand(const CommandLine& line)
    : Command(line, kName, "List the built-in carrier catalogue: countries, or one country's carriers.") {
  AddOption("COUNTRY", country_, "country index or name");
  AddFlag("--json", json_, "print JSON");
  SetFooter(kExitStatuses);
}

int CarriersCommand::Run() { return RunCarriers(country_, json_); }

}  // namespace camtune::cli
