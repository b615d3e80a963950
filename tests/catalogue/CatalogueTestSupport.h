#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"

namespace camtune::test {

// Carriers written as the tables of the catalogue name them: a country, then
// carrier positions within it.
struct CarrierGroup {
  std::string_view country;
  std::vector<std::uint32_t> indexes;
};

struct CarrierRef {
  std::string_view country;
  std::uint32_t index = 0;
};

inline std::string Describe(const CarrierRef& ref) {
  return std::string(ref.country) + " " + std::to_string(ref.index);
}

// Position of a country by name; fails the test when the catalogue lacks it.
inline CatalogueIndex CountryIndex(const CarrierCatalogue& catalogue, std::string_view country) {
  for (std::size_t i = 0; i < catalogue.CountryCount(); ++i) {
    if (catalogue.CountryName(i) == country) {
      return i;
    }
  }
  ADD_FAILURE() << "no country " << country;
  return catalogue.CountryCount();
}

inline CarrierProfile ProfileAt(const CarrierCatalogue& catalogue, const CarrierRef& ref) {
  const auto profile = catalogue.Profile(CountryIndex(catalogue, ref.country), ref.index);
  if (!profile) {
    ADD_FAILURE() << "no carrier " << Describe(ref);
    return {};
  }
  return *profile;
}

inline bool Contains(const std::vector<CarrierGroup>& groups, const CarrierRef& ref) {
  for (const CarrierGroup& group : groups) {
    if (group.country != ref.country) {
      continue;
    }
    for (const std::uint32_t index : group.indexes) {
      if (index == ref.index) {
        return true;
      }
    }
  }
  return false;
}

inline std::size_t CountOf(const std::vector<CarrierGroup>& groups) {
  std::size_t count = 0;
  for (const CarrierGroup& group : groups) {
    count += group.indexes.size();
  }
  return count;
}

// Calls `visit` for every carrier of the catalogue, in catalogue order.
inline void ForEachCarrier(const CarrierCatalogue& catalogue,
                           const std::function<void(const CarrierRef&, const CarrierProfile&)>& visit) {
  for (const CountryCarriers& country : catalogue.Countries()) {
    for (std::uint32_t i = 0; i < country.count; ++i) {
      visit(CarrierRef{country.name, i}, country.profiles[i]);
    }
  }
}

}  // namespace camtune::test
