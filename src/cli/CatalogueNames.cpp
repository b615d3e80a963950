#include "cli/CatalogueNames.h"

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"

namespace camtune::cli {

std::optional<std::string> CountryName(std::uint32_t country) {
  if (const auto name = CarrierCatalogue().CountryName(country)) return std::string(*name);
  return std::nullopt;
}

std::optional<std::string> CarrierName(std::uint32_t country, std::uint32_t carrier) {
  if (const auto name = CarrierCatalogue().CarrierName(country, carrier)) return std::string(*name);
  return std::nullopt;
}

std::optional<std::string> MailPresetName(std::uint32_t preset) {
  // Preset names are printable ASCII, so each code unit is one character.
  if (const auto entry = MailPresetTable().Entry(preset)) return std::string(entry->name.begin(), entry->name.end());
  return std::nullopt;
}

}  // namespace camtune::cli
