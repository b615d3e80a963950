// The order and shape of the carrier catalogue. Saved files store a country and
// a carrier as positions, so every table here is written out by hand: a carrier
// that moves, loses a setting or changes its port must fail one of them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/CarrierCatalogue.h"

namespace camtune::test {
namespace {

// The views point at string literals, which live as long as the program, so the tables own no
// text.
struct ExpectedCountry {
  std::string_view name;
  std::vector<std::string_view> carriers;
};

// A row's place is the country position and a name's place within the row is the carrier position:
// "Entel" is country 7, carrier 1. Inserting a row or a name anywhere but at the end shifts all
// positions after it.
const std::vector<ExpectedCountry> kExpectedCountries = {
    {"America", {"AT&T", "T-MOBILE", "VERIZON"}},
    {"Australia", {"Optus", "Telstra", "Three", "Vodafone"}},
    {"Austria", {"A1 (MobilKom)", "Drei", "One", "Tele Ring", "T-Mobile"}},
    {"Belgium", {"Base", "Mobistar", "Proximus", "Tempo"}},
    {"Bulgaria", {"Globul", "Mtel"}},
    {"Canada", {"Bell", "Fido", "Rogers", "Telus", "Koodo"}},
    {"China", {"China Mobile", "China Unicom", "China Telecom", "Hongkong CSL"}},
    {"Chile", {"Telefonica", "Entel"}},
    {"Croatia", {"T-MOBILE", "TELE2", "VIP"}},
    {"Cyprus", {"Cyta", "MTN"}},
    {"Czech", {"Eurotel", "O2", "Oskar", "T-Mobile", "Vodafone"}},
    {"Denmark", {"Sonofon", "TDC/TELMORE", "Telia", "Tre", "Telenor/CBB Mobil"}},
    {"Estonia", {"Elisa", "EMT", "Tele 2"}},
    {"Finland", {"Alands", "DNA", "Elisa", "Go Mobile", "PGFree", "Saunalahti", "Sonera"}},
    {"France", {"Bouygues", "Orange", "SFR"}},
    {"Germany", {"E-Plus", "O2", "T-Mobile", "Vodafone"}},
    {"Hungary", {"Telenor", "T-Mobile", "Vodafone"}},
    {"Ireland", {"Meteor", "O2", "Three", "Vodafone"}},
    {"Italy", {"Postemobile", "TIM", "Tre", "UnoMobile", "Vodafone", "Wind"}},
    {"Lithuania", {"Tele2", "Telia"}},
    {"Mexico", {"Telcel"}},
    {"Netherlands", {"KPN", "Telfort", "T-Mobile", "Vodafone"}},
    {"New Zealand", {"Vodafone"}},
    {"Norway", {"Netcom", "OneCall", "TELENOR/CBB MOBIL", "TDC/TELMORE", "TELIA"}},
    {"Poland", {"ERA", "Heyah", "Idea", "Orange", "Play", "Plus GSM", "Sami Swoi"}},
    {"Portugal", {"Optimus", "TMN", "Vodafone"}},
    {"Romania", {"Connex-Vodafone", "Orange"}},
    {"Russia", {"A Mobile", "Beeline", "Megafon", "Motiv", "Smarts", "USI"}},
    {"Slovakia", {"T-Mobile", "O2", "Orange"}},
    {"Slovenia", {"BOB", "Debitel", "Izimobil", "Mobitel", "SiMobil", "T-2", "Telemach", "Tusmobil"}},
    {"South Africa", {"MTN", "Vodacom"}},
    {"Spain", {"MOVISTAR", "ORANGE", "VODAFONE", "YOIGO"}},
    {"Sweden", {"Tele2", "Telenor", "Telia", "Tre", "Vodafone"}},
    {"Switzerland", {"Orange", "Sunrise", "Swisscom"}},
    {"Turkey", {"Turkcell"}},
    {"Ukraine", {"KYIVSTAR", "MTC-Vodafone", "LifeCell"}},
    {"United Kingdom", {"BT", "O2", "Orange", "Tesco", "Three", "T-Mobile", "Virgin", "Vodafone"}},
};

TEST(CarrierLayout, CountriesAndCarriersAreInFileOrder) {
  const CarrierCatalogue catalogue;
  // Both sizes are asserted before the loop, because it uses one index for this table and for the
  // catalogue.
  ASSERT_EQ(catalogue.CountryCount(), 37u);
  ASSERT_EQ(kExpectedCountries.size(), 37u);
  std::size_t total = 0;
  for (std::size_t c = 0; c < kExpectedCountries.size(); ++c) {
    const ExpectedCountry& expected = kExpectedCountries[c];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(catalogue.CountryName(c), expected.name) << "country " << c;
    // Stops the test on a mismatch, since the loop below asks the catalogue for each position the
    // expected row has.
    ASSERT_EQ(catalogue.CarrierCount(c), expected.carriers.size());
    const CountryCarriers country = catalogue.Countries()[c];
    // The country entry carries a count beside its range of profiles; the two have to agree.
    EXPECT_EQ(country.profiles.size(), country.count);
    for (std::size_t i = 0; i < expected.carriers.size(); ++i) {
      EXPECT_EQ(catalogue.CarrierName(c, i), expected.carriers[i]) << "carrier " << i;
    }
    total += expected.carriers.size();
  }
  // Sums the rows of the table above. As each row was matched against the catalogue's own count,
  // this also fixes the catalogue's total at 142.
  EXPECT_EQ(total, 142u);
}

// Spot checks with literal positions, independent of the long table: if a country were inserted
// there and in the catalogue alike, these numbers would still show the shift.
TEST(CarrierLayout, PositionsTheDialogListsRelyOn) {
  const CarrierCatalogue catalogue;
  struct Case {
    CatalogueIndex country;
    std::string_view countryName;
    std::uint32_t carriers;
    std::string_view lastCarrier;
  };
  // China precedes Chile, the one break in the alphabetical order.
  const std::array<Case, 6> cases = {{
      {6, "China", 4, "Hongkong CSL"},
      {7, "Chile", 2, "Entel"},
      {20, "Mexico", 1, "Telcel"},
      {22, "New Zealand", 1, "Vodafone"},
      {29, "Slovenia", 8, "Tusmobil"},
      {36, "United Kingdom", 8, "Vodafone"},
  }};
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue.CountryName(c.country), c.countryName);
    EXPECT_EQ(catalogue.CarrierCount(c.country), c.carriers);
    // The last carrier sits at count minus one, 3 for China's four. A row with a count of 0 would
    // wrap around in unsigned arithmetic, so each case needs at least one carrier.
    EXPECT_EQ(catalogue.CarrierName(c.country, c.carriers - 1), c.lastCarrier);
  }
}

// One port with the carriers that use it, grouped as a country name and carrier positions within
// that country.
struct PortRow {
  std::string_view port;
  std::vector<CarrierGroup> carriers;
  // Written by hand beside the groups as a checksum: a position dropped or added by mistake no
  // longer matches it.
  std::size_t count;
};

// Every carrier not listed here uses "8080".
const std::vector<PortRow> kPortExceptions = {
    {"80",
     {{"America", {0, 1, 2}},
      {"Australia", {1}},
      {"Austria", {4}},
      {"Canada", {0, 1, 2, 3, 4}},
      {"China", {0, 1, 2}},
      {"Czech", {4}},
      {"Estonia", {0}},
      {"Germany", {3}},
      {"Ireland", {3}},
      {"Italy", {1}},
      {"Spain", {2, 3}}},
     20},
    {"8799",
     {{"Australia", {2}},
      {"Austria", {1}},
      {"Ireland", {0, 2}},
      {"Italy", {2}},
      {"Netherlands", {3}},
      {"Portugal", {0, 2}},
      {"Slovakia", {2}},
      {"Sweden", {1, 4}},
      {"United Kingdom", {7}}},
     12},
    {"5080", {{"Belgium", {0}}, {"Netherlands", {0}}}, 2},
    {"9201", {{"Slovenia", {0, 4}}}, 2},
    {"8070", {{"Australia", {0}}}, 1},
    {"8001", {{"Austria", {0}}}, 1},
    {"3130", {{"Cyprus", {1}}}, 1},
    {"8008", {{"Germany", {2}}}, 1},
};

TEST(CarrierLayout, MmsPortOfEveryCarrier) {
  const CarrierCatalogue catalogue;
  // The table is checked before the catalogue, so a slip in a row is reported as such and not as a
  // wrong port of some carrier.
  for (const PortRow& row : kPortExceptions) {
    ASSERT_EQ(CountOf(row.carriers), row.count) << "port table row " << row.port;
  }
  std::size_t defaultPorts = 0;
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    std::string_view expected = "8080";
    // There is no early exit, so a carrier listed in two rows would take the later port. The rows
    // are meant to be disjoint, and the total at the end depends on it.
    for (const PortRow& row : kPortExceptions) {
      if (Contains(row.carriers, ref)) {
        expected = row.port;
      }
    }
    // Counts what the table expects, not what the catalogue holds, so it tests the exception rows
    // themselves.
    defaultPorts += expected == "8080" ? 1 : 0;
    EXPECT_EQ(profile.mmsPort, expected) << Describe(ref);
  });
  // The exception rows add up to 20 + 12 + 2 + 2 + 1 + 1 + 1 + 1 = 40, and 142 - 40 = 102. A
  // carrier listed twice, or a country name that matches nothing, would leave more than 102 on the
  // default.
  EXPECT_EQ(defaultPorts, 102u);
}

// Which of fields 2 to 6 (MMS account, MMS password, data APN, data account,
// data password) a carrier fills.
struct FillRow {
  // Index i stands for field i + 2, so {false, false, true, true, false} means that fields 4 and 5
  // are filled and the others are empty.
  std::array<bool, 5> filled;  // fields 2, 3, 4, 5, 6
  std::vector<CarrierGroup> carriers;
  std::size_t count;
};

// The pattern of every carrier that no row below lists.
constexpr std::array<bool, 5> kDataApnOnly = {false, false, true, false, false};

// The rows cover 54 + 6 + 2 + 2 + 1 + 1 = 66 carriers. A carrier that gains or loses one of the
// five settings has to move to the row of its new pattern, and both row counts change with it.
const std::vector<FillRow> kFillPattern = {
    {{true, true, true, true, true},
     {{"Austria", {0, 2, 3}},
      {"Belgium", {0, 1, 2, 3}},
      {"Bulgaria", {1}},
      {"Czech", {2, 3, 4}},
      {"Finland", {1}},
      {"France", {1}},
      {"Germany", {0, 2}},
      {"Ireland", {0, 1, 3}},
      {"Italy", {2}},
      {"Lithuania", {0, 1}},
      {"Mexico", {0}},
      {"Netherlands", {2, 3}},
      {"Norway", {0}},
      {"Poland", {0, 1, 2, 3, 5}},
      {"Portugal", {0, 1, 2}},
      {"Romania", {0}},
      {"Russia", {0, 1, 3, 4}},
      {"Slovenia", {0, 1, 2, 3, 4, 7}},
      {"Spain", {0, 1, 2}},
      {"Switzerland", {1}},
      {"United Kingdom", {0, 1, 2, 3, 5, 7}}},
     54},
    {{true, true, true, false, false},
     {{"Canada", {2}}, {"Cyprus", {0, 1}}, {"Hungary", {1}}, {"Sweden", {2}}, {"Turkey", {0}}},
     6},
    {{true, true, false, false, false}, {{"Chile", {0, 1}}}, 2},
    {{false, false, true, true, false}, {{"South Africa", {0}}, {"Spain", {3}}}, 2},
    {{false, false, true, true, true}, {{"Russia", {2}}}, 1},
    {{true, false, true, true, false}, {{"United Kingdom", {6}}}, 1},
};

TEST(CarrierLayout, FilledSettingsOfEveryCarrier) {
  const CarrierCatalogue catalogue;
  for (const FillRow& row : kFillPattern) {
    ASSERT_EQ(CountOf(row.carriers), row.count);
  }
  std::size_t dataApnOnly = 0;
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    std::array<bool, 5> expected = kDataApnOnly;
    for (const FillRow& row : kFillPattern) {
      if (Contains(row.carriers, ref)) {
        expected = row.filled;
      }
    }
    // Works as a count of unlisted carriers only because no row repeats the default pattern.
    dataApnOnly += expected == kDataApnOnly ? 1 : 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto field = static_cast<CarrierField>(i + 2);
      // Tests presence in both directions: a setting that should be empty but is filled fails as
      // well. The text itself is not compared here.
      EXPECT_EQ(!profile.Field(field).empty(), expected[i]) << Describe(ref) << " field " << i + 2;
    }
    // These five must be filled for every carrier, whatever its pattern, so they have no column in
    // the table.
    for (const CarrierField always : {CarrierField::Name, CarrierField::MmsApn, CarrierField::MmscUrl,
                                      CarrierField::MmsProxy, CarrierField::MmsPort}) {
      EXPECT_FALSE(profile.Field(always).empty()) << Describe(ref) << " field " << static_cast<std::size_t>(always);
    }
  });
  // 142 carriers less the 66 listed ones.
  EXPECT_EQ(dataApnOnly, 76u);
}

TEST(CarrierLayout, DataSettingsEqualMmsSettingsFor85Carriers) {
  const CarrierCatalogue catalogue;
  std::size_t same = 0;
  ForEachCarrier(catalogue, [&](const CarrierRef&, const CarrierProfile& p) {
    // Two empty strings are equal, so a carrier with only a data APN counts as soon as that APN
    // matches its MMS one. Chile's two carriers cannot count: their data APN is empty while the
    // MMS APN is always filled.
    if (p.dataApn == p.mmsApn && p.dataAccount == p.mmsAccount && p.dataPassword == p.mmsPassword) {
      ++same;
    }
  });
  // Only the number is held, so a failure does not name the carrier; a deliberate change to either
  // group of settings may require a new count.
  EXPECT_EQ(same, 85u);
}

TEST(CarrierLayout, ResoldNetworksShareTheirSettings) {
  const CarrierCatalogue catalogue;
  struct Pair {
    CarrierRef entry;
    CarrierRef sameAs;
  };
  // The positions refer to the country table above: Norway 2 is "TELENOR/CBB MOBIL" and Denmark 4
  // "Telenor/CBB Mobil"; Slovenia 0 is "BOB" and Slovenia 4 "SiMobil". An edit to one side of a
  // pair has to be made to the other, as with port 9201, which lists Slovenia 0 and 4 together.
  const std::array<Pair, 5> pairs = {{
      {{"Norway", 2}, {"Denmark", 4}},
      {{"Norway", 3}, {"Denmark", 1}},
      {{"Norway", 4}, {"Denmark", 2}},
      {{"Slovenia", 0}, {"Slovenia", 4}},
      {{"Slovenia", 1}, {"Slovenia", 3}},
  }};
  for (const Pair& pair : pairs) {
    const CarrierProfile entry = ProfileAt(catalogue, pair.entry);
    const CarrierProfile sameAs = ProfileAt(catalogue, pair.sameAs);
    // Starts at 1 to leave out the name, which differs within a pair, if only in case as with
    // "TELIA" and "Telia". All other fields must match, including those that are empty.
    for (std::size_t f = 1; f < kCarrierFieldCount; ++f) {
      const auto field = static_cast<CarrierField>(f);
      EXPECT_EQ(entry.Field(field), sameAs.Field(field))
          << Describe(pair.entry) << " vs " << Describe(pair.sameAs) << " field " << f;
    }
  }
}

}  // namespace
}  // namespace camtune::test
