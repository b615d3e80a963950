// Names behind the catalogue positions the record stores, and positions found
// by name. Only names: the carriers' parameters stay behind the desktop
// program's parameter view lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace camtune::cli {

std::optional<std::string> CountryName(std::uint32_t country);
std::optional<std::string> CarrierName(std::uint32_t country, std::uint32_t carrier);
std::optional<std::string> MailPresetName(std::uint32_t preset);

// A country given as its index or its name (exact, or ignoring case); empty if none.
std::optional<std::size_t> FindCountry(const std::string& indexOrName);
// A carrier of that country, and a mail-provider preset, found the same way.
std::optional<std::size_t> FindCarrier(std::size_t country, const std::string& indexOrName);
std::optional<std::size_t> FindMailPreset(const std::string& indexOrName);

}  // namespace camtune::cli
