/*
 * Translates between catalogue positions and names in both directions. The Name functions go from
 * a stored position to its name and give nothing when the catalogue has no such entry; the Find
 * functions go back from an index or a name through the shared FindEntry. Names are returned as
 * std::string copies, so a result does not hang on the temporary catalogue object made for the
 * lookup.
 */
#include "cli/CatalogueNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"

namespace camtune::cli {
namespace {

// The size test must come first, since std::equal takes the length from a alone and would read
// past a shorter b.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string> CountryName(std::uint32_t country) {
  if (const auto name = CarrierCatalogue().CountryName(country)) return std::string(*name);
  return std::nullopt;
}

// A carrier's position counts within its country, so it means nothing without the country beside
// it.
std::optional<std::string> CarrierName(std::uint32_t country, std::uint32_t carrier) {
  if (const auto name = CarrierCatalogue().CarrierName(country, carrier)) return std::string(*name);
  return std::nullopt;
}

std::optional<std::string> MailPresetName(std::uint32_t preset) {
  // Preset names are printable ASCII, so each code unit is one character.
  if (const auto entry = MailPresetTable().Entry(preset)) return std::string(entry->name.begin(), entry->name.end());
  return std::nullopt;
}

// The position of an entry given as its index, its exact name, or its name
// ignoring case; `name(i)` is entry i's name, `count` the number of entries.
template <class NameOf>
std::optional<std::size_t> FindEntry(const std::string& indexOrName, std::size_t count, NameOf name) {
  std::size_t index = 0;
  const char* end = indexOrName.data() + indexOrName.size();
  const auto [ptr, ec] = std::from_chars(indexOrName.data(), end, index);
  // Digits alone are taken as a position and never as a name: with 4 entries "4" gives nothing,
  // while "4G" is not all digits and is looked up by name.
  if (ec == std::errc() && ptr == end && !indexOrName.empty()) {
    if (index < count) return index;
    return std::nullopt;
  }
  // Two passes, so that an exactly spelled name wins over an earlier entry that differs only in
  // case.
  for (std::size_t i = 0; i < count; ++i)
    if (name(i) == indexOrName) return i;
  for (std::size_t i = 0; i < count; ++i)
    if (SameIgnoringCase(name(i), indexOrName)) return i;
  return std::nullopt;
}

std::optional<std::size_t> FindCountry(const std::string& indexOrName) {
  const auto countries = CarrierCatalogue().Countries();
  return FindEntry(indexOrName, countries.size(), [&](std::size_t i) { return countries[i].name; });
}

std::optional<std::size_t> FindCarrier(std::size_t country, const std::string& indexOrName) {
  const auto countries = CarrierCatalogue().Countries();
  // Guards the indexing on the next line against a position past the last country.
  if (country >= countries.size()) return std::nullopt;
  const auto profiles = countries[country].profiles;
  return FindEntry(indexOrName, profiles.size(), [&](std::size_t i) { return profiles[i].name; });
}

std::optional<std::size_t> FindMailPreset(const std::string& indexOrName) {
  const MailPresetTable presets;
  // Owns the converted names while FindEntry reads them through views.
  std::vector<std::string> names;
  for (std::size_t i = 0; i < presets.Size(); ++i) {
    const std::u16string name = presets.Entry(i)->name;  // printable ASCII
    names.emplace_back(name.begin(), name.end());
  }
  return FindEntry(indexOrName, names.size(), [&](std::size_t i) { return std::string_view(names[i]); });
}

}  // namespace camtune::cli
