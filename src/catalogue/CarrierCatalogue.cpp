/*
 * Looks up countries and carriers by position in the built-in table, which it views without
 * copying. The other lookups all start from Country, and CarrierName goes through Profile, so the
 * range checks live in those two methods alone.
 */
#include "catalogue/CarrierCatalogue.h"

#include "catalogue/CarrierTable.h"

namespace camtune {

CarrierCatalogue::CarrierCatalogue() : countries_(BuiltInCarrierTable()) {}

std::optional<CountryCarriers> CarrierCatalogue::Country(CatalogueIndex country) const {
  if (country >= countries_.size()) {
    return std::nullopt;
  }
  // Cast only after the check above, so a position past the end never reaches the subscript.
  return countries_[static_cast<std::size_t>(country)];
}

std::optional<std::string_view> CarrierCatalogue::CountryName(CatalogueIndex country) const {
  const auto entry = Country(country);
  if (!entry) {
    return std::nullopt;
  }
  return entry->name;
}

std::optional<std::uint32_t> CarrierCatalogue::CarrierCount(CatalogueIndex country) const {
  const auto entry = Country(country);
  if (!entry) {
    return std::nullopt;
  }
  return entry->count;
}

std::optional<CarrierProfile> CarrierCatalogue::Profile(CatalogueIndex country, CatalogueIndex carrier) const {
  const auto entry = Country(country);
  // The country is tested first, since without an entry there is no count to compare with.
  if (!entry || carrier >= entry->count) {
    return std::nullopt;
  }
  // The profile is a copy, but its texts still point into the static table.
  return entry->profiles[static_cast<std::size_t>(carrier)];
}

std::optional<std::string_view> CarrierCatalogue::CarrierName(CatalogueIndex country, CatalogueIndex carrier) const {
  const auto profile = Profile(country, carrier);
  if (!profile) {
    return std::nullopt;
  }
  return profile->name;
}

}  // namespace camtune
