// Lookups by position. A saved file holds the country and carrier positions in
// one and four bytes; a damaged one can hold anything there, and such a position
// must never reach the table.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "catalogue/CarrierCatalogue.h"

namespace camtune {
namespace {

constexpr CatalogueIndex kMax = std::numeric_limits<CatalogueIndex>::max();

TEST(CarrierLookup, PositionsOutsideTheTableFindNothing) {
  const CarrierCatalogue catalogue;
  struct Case {
    CatalogueIndex country;
    CatalogueIndex carrier;
    bool found;
  };
  const std::array<Case, 16> cases = {{
      {0, 0, true},
      {0, 2, true},
      {0, 3, false},  // America has three carriers: carrier == count
      {6, 4, false},  // China, carrier == count
      {20, 0, true},  // Mexico's only carrier
      {20, 1, false},
      {29, 7, true},  // Slovenia's last
      {29, 8, false},
      {36, 7, true},     // United Kingdom's last
      {36, 255, false},  // largest one-byte carrier position
      {36, 0x1'0000'0000ull, false},
      {36, kMax, false},
      {37, 0, false},                // one past the last country
      {255, 0, false},               // largest one-byte country position
      {0x1'0000'0000ull, 0, false},  // would be country 0 if narrowed to 32 bits
      {kMax, 0, false},              // -1 passed in from a signed value
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE("country " + std::to_string(c.country) + " carrier " + std::to_string(c.carrier));
    const bool countryExists = c.country < 37;
    EXPECT_EQ(catalogue.Country(c.country).has_value(), countryExists);
    EXPECT_EQ(catalogue.CountryName(c.country).has_value(), countryExists);
    EXPECT_EQ(catalogue.CarrierCount(c.country).has_value(), countryExists);
    EXPECT_EQ(catalogue.Profile(c.country, c.carrier).has_value(), c.found);
    EXPECT_EQ(catalogue.CarrierName(c.country, c.carrier).has_value(), c.found);
  }
}

TEST(CarrierLookup, ProfileAndNameAgree) {
  const CarrierCatalogue catalogue;
  const auto profile = catalogue.Profile(29, 4);
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->name, "SiMobil");
  EXPECT_EQ(catalogue.CarrierName(29, 4), "SiMobil");
  EXPECT_EQ(profile->Field(CarrierField::Name), "SiMobil");
  EXPECT_EQ(profile->Field(CarrierField::MmsPort), "9201");
}

TEST(CarrierLookup, TextsReachTheDialogsAsUtf16) {
  const CarrierCatalogue catalogue;
  const auto att = catalogue.Profile(0, 0);
  ASSERT_TRUE(att.has_value());
  EXPECT_EQ(att->Text(CarrierField::Name), u"AT&T");
  EXPECT_EQ(att->Text(CarrierField::MmsPort), u"80");
  EXPECT_EQ(att->Text(CarrierField::MmsAccount), u"");
  // Every text keeps its length and characters on the way.
  for (const CountryCarriers& country : catalogue.Countries()) {
    for (const CarrierProfile& profile : country.profiles) {
      for (std::size_t f = 0; f < kCarrierFieldCount; ++f) {
        const auto field = static_cast<CarrierField>(f);
        const std::string_view narrow = profile.Field(field);
        const std::u16string wide = profile.Text(field);
        ASSERT_EQ(wide.size(), narrow.size()) << profile.name << " field " << f;
        for (std::size_t i = 0; i < narrow.size(); ++i) {
          EXPECT_EQ(wide[i], static_cast<char16_t>(narrow[i])) << profile.name << " field " << f;
        }
      }
    }
  }
}

}  // namespace
}  // namespace camtune
