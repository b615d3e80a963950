// The carrier catalogue that Auto mode of the MMS / 4G settings chooses from:
// countries and their carriers by position, as the record stores them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/CarrierProfile.h"
#include "catalogue/CatalogueIndex.h"
#include "catalogue/CountryCarriers.h"

namespace camtune {

// The built-in carriers by country. The configuration file stores a country and
// a carrier as positions, so the order of both is part of the file format.
// Read-only: every lookup checks its positions first and answers "nothing" for
// a position outside the table (as a damaged file may hold), without touching
// the data.
class CarrierCatalogue {
 public:
  static constexpr std::size_t kCountryCount = 37;
  static constexpr std::size_t kCarrierCount = 142;

  CarrierCatalogue();

  std::size_t CountryCount() const { return countries_.size(); }
  std::span<const CountryCarriers> Countries() const { return countries_; }

  std::optional<CountryCarriers> Country(CatalogueIndex country) const;
  std::optional<std::string_view> CountryName(CatalogueIndex country) const;
  std::optional<std::uint32_t> CarrierCount(CatalogueIndex country) const;
  std::optional<std::string_view> CarrierName(CatalogueIndex country, CatalogueIndex carrier) const;
  std::optional<CarrierProfile> Profile(CatalogueIndex country, CatalogueIndex carrier) const;

 private:
  std::span<const CountryCarriers> countries_;
};

}  // namespace camtune
