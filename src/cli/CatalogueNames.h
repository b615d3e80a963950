// Names behind the catalogue positions the record stores. Only names: the
// carriers' parameters stay behind the desktop program's parameter view lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace camtune::cli {

std::optional<std::string> CountryName(std::uint32_t country);
std::optional<std::string> CarrierName(std::uint32_t country, std::uint32_t carrier);
std::optional<std::string> MailPresetName(std::uint32_t preset);

}  // namespace camtune::cli
