#include "cli/CatalogueNames.h"

namespace camtune::cli {

// Filled from the built-in catalogues once they are part of the build.
std::optional<std::string> CountryName(std::uint32_t) { return std::nullopt; }
std::optional<std::string> CarrierName(std::uint32_t, std::uint32_t) { return std::nullopt; }
std::optional<std::string> MailPresetName(std::uint32_t) { return std::nullopt; }

}  // namespace camtune::cli
