// The forms of the catalogue's setting values: what the record can hold and
// what the dialogs show. Expected counts and limits are written by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/CarrierCatalogue.h"

namespace camtune::test {
namespace {

// Holds the texts of the carrier catalogue to hand-written widths, lengths, patterns and totals.
// Each test builds its own catalogue and walks it with ForEachCarrier; the callback asserts on the
// spot, naming the carrier through Describe, or adds to counters captured by reference that are
// compared after the walk. Patterns go through Matches, which requires the whole text to fit and
// copies the view into a string, because std::regex_match takes no string_view. A change to the
// catalogue can thus fail here by a value out of form or by a total that no longer agrees.
bool Matches(std::string_view text, const std::regex& pattern) { return std::regex_match(std::string(text), pattern); }

// Accepts 0x20 to 0x7E, so a space passes while a tab or a byte from 0x80 up fails, whether char
// is signed or not. An empty text passes, which unset accounts and passwords rely on.
bool IsPrintable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

TEST(CarrierValues, PrintableAndWithinTheRecordFieldWidths) {
  const CarrierCatalogue catalogue;
  struct Width {
    CarrierField field;
    std::size_t width;
  };
  // Name is missing from this list, so it is checked for printable characters only. A value may
  // fill its field to the last byte; no room for a terminator is asked for.
  const std::array<Width, 9> widths = {{
      {CarrierField::MmsApn, 32},
      {CarrierField::MmsAccount, 32},
      {CarrierField::MmsPassword, 32},
      {CarrierField::DataApn, 32},
      {CarrierField::DataAccount, 32},
      {CarrierField::DataPassword, 32},
      {CarrierField::MmscUrl, 50},
      {CarrierField::MmsProxy, 15},
      {CarrierField::MmsPort, 5},
  }};
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    EXPECT_TRUE(IsPrintable(profile.name)) << Describe(ref);
    for (const Width& w : widths) {
      const std::string_view text = profile.Field(w.field);
      EXPECT_TRUE(IsPrintable(text)) << Describe(ref) << " " << text;
      EXPECT_LE(text.size(), w.width) << Describe(ref) << " " << text;
    }
  });
}

// The upper limit is an equality, not a bound: if the longest proxy shrank to 14 characters it
// would still fit the record, yet this test would fail and ask for a new figure.
TEST(CarrierValues, LengthsReachExactlyTheLongestValues) {
  const CarrierCatalogue catalogue;
  struct Limit {
    const char* what;
    std::vector<CarrierField> fields;
    std::size_t shortest;  // lower bound for a set value
    std::size_t longest;   // reached by at least one value
  };
  const std::vector<Limit> limits = {
      {"name", {CarrierField::Name}, 1, 17},
      {"APN", {CarrierField::MmsApn, CarrierField::DataApn}, 3, 23},
      {"account", {CarrierField::MmsAccount, CarrierField::DataAccount}, 2, 31},
      {"password", {CarrierField::MmsPassword, CarrierField::DataPassword}, 2, 11},
      {"MMSC address", {CarrierField::MmscUrl}, 1, 35},
      {"proxy", {CarrierField::MmsProxy}, 8, 15},
      {"port", {CarrierField::MmsPort}, 2, 4},
  };
  for (const Limit& limit : limits) {
    // Starts again for each limit but is shared by the fields of one limit, so the 23 for APNs may
    // come from the MMS or the data APN.
    std::size_t longest = 0;
    ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
      for (const CarrierField field : limit.fields) {
        const std::string_view text = profile.Field(field);
        // An empty text means the setting is not set. It is skipped before the lower bound, since
        // a length of 0 would fail even a shortest of 1.
        if (text.empty()) {
          continue;
        }
        EXPECT_GE(text.size(), limit.shortest) << limit.what << " of " << Describe(ref);
        longest = std::max(longest, text.size());
      }
    });
    EXPECT_EQ(longest, limit.longest) << limit.what;
  }
}

TEST(CarrierValues, ApnsAreWordsOrDomainNamesAndPortsDigits) {
  const CarrierCatalogue catalogue;
  // Groups joined by single dots: "wap.cingular" fits, while "a..b" or a trailing dot does not.
  const std::regex apn("[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*");
  const std::regex port("[0-9]+");
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    // The MMS APN and port are matched without a guard, and their patterns need at least one
    // character, so an empty one fails. Only the data APN may be empty.
    EXPECT_TRUE(Matches(profile.mmsApn, apn)) << Describe(ref) << " " << profile.mmsApn;
    if (!profile.dataApn.empty()) {
      EXPECT_TRUE(Matches(profile.dataApn, apn)) << Describe(ref) << " " << profile.dataApn;
    }
    EXPECT_TRUE(Matches(profile.mmsPort, port)) << Describe(ref);
    for (const std::string_view password : {profile.mmsPassword, profile.dataPassword}) {
      EXPECT_EQ(password.find(' '), std::string_view::npos) << Describe(ref);
    }
  });
}

bool IsDottedQuad(std::string_view text) {
  static const std::regex quad("([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})");
  std::smatch groups;
  // The match groups hold iterators into this string, so it has to outlive them; a temporary would
  // not do.
  const std::string s(text);
  if (!std::regex_match(s, groups, quad)) {
    return false;
  }
  for (std::size_t g = 1; g <= 4; ++g) {
    // Three digits at most reach stoi, so it cannot overflow. It reads decimal, so a padded 010
    // counts as 10.
    if (std::stoi(groups[g].str()) > 255) {
      return false;
    }
  }
  return true;
}

bool HasZeroPaddedGroup(std::string_view address) {
  return std::regex_search(std::string(address), std::regex("(^|\\.)0[0-9]"));
}

TEST(CarrierValues, ProxiesAreDottedQuadsButVerizonsHostName) {
  const CarrierCatalogue catalogue;
  const std::regex fullWidth("[0-9]{3}\\.[0-9]{3}\\.[0-9]{3}\\.[0-9]{3}");
  std::size_t fullWidthProxies = 0;
  std::size_t paddedFullWidth = 0;
  std::size_t paddedShorter = 0;
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    const std::string_view proxy = profile.mmsProxy;
    // The name is checked along with the position, so a reordered table shows up here. The host
    // pattern alone would accept a dotted quad too, hence the extra demand for a letter.
    if (ref.country == "America" && ref.index == 2) {
      EXPECT_EQ(profile.name, "VERIZON");
      EXPECT_TRUE(Matches(proxy, std::regex("[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+"))) << proxy;
      EXPECT_TRUE(std::any_of(proxy.begin(), proxy.end(),
                              [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }));
      // Leaves this callback only; the walk goes on with the next carrier, and this proxy enters
      // none of the three counts.
      return;
    }
    EXPECT_TRUE(IsDottedQuad(proxy)) << Describe(ref) << " " << proxy;
    EXPECT_GE(proxy.size(), 8u) << Describe(ref);
    EXPECT_LE(proxy.size(), 15u) << Describe(ref);
    // Four groups of three digits and three dots make 15 characters, so a quad of any other shape
    // must be shorter.
    if (Matches(proxy, fullWidth)) {
      ++fullWidthProxies;
      paddedFullWidth += HasZeroPaddedGroup(proxy) ? 1 : 0;
    } else {
      EXPECT_LT(proxy.size(), 15u) << Describe(ref) << ": 15 characters only with three digits a group";
      paddedShorter += HasZeroPaddedGroup(proxy) ? 1 : 0;
    }
  });
  EXPECT_EQ(fullWidthProxies, 33u);
  EXPECT_EQ(paddedFullWidth, 12u);
  EXPECT_EQ(paddedShorter, 1u);
  // The Croatian T-Mobile proxy fills the record's 15-byte field completely.
  EXPECT_EQ(ProfileAt(catalogue, {"Croatia", 0}).mmsProxy.size(), 15u);
}

TEST(CarrierValues, MmscAddressForms) {
  const CarrierCatalogue catalogue;
  // Host name, dotted quad or single word, then an optional port and path. The
  // dialog removes spaces before storing, so the shape is judged without them.
  const std::regex shape("(http://)?[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*(:[0-9]+)?(/[A-Za-z0-9./-]*)?");
  std::size_t withScheme = 0;
  std::size_t anyScheme = 0;
  std::size_t endingInSlash = 0;
  std::size_t withSpace = 0;
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    const std::string_view mmsc = profile.mmscUrl;
    EXPECT_LE(mmsc.size(), 35u) << Describe(ref);
    // Only this copy loses its spaces. The length and the counts below use the stored text,
    // otherwise withSpace would stay 0.
    std::string withoutSpaces(mmsc);
    std::erase(withoutSpaces, ' ');
    EXPECT_TRUE(Matches(withoutSpaces, shape)) << Describe(ref) << " " << mmsc;
    withScheme += mmsc.starts_with("http://") ? 1 : 0;
    // Finds a scheme at any place in the text. As every value counted in withScheme is counted
    // here too, equal totals mean that no address has another scheme or a misplaced one.
    anyScheme += mmsc.find("://") != std::string_view::npos ? 1 : 0;
    endingInSlash += mmsc.ends_with('/') ? 1 : 0;
    withSpace += mmsc.find(' ') != std::string_view::npos ? 1 : 0;
  });
  EXPECT_EQ(withScheme, 10u);
  EXPECT_EQ(anyScheme, 10u);
  EXPECT_EQ(endingInSlash, 6u);
  EXPECT_EQ(withSpace, 1u);
}

TEST(CarrierValues, OneCarrierOffersTwoAccountsEach) {
  const CarrierCatalogue catalogue;
  // Requires one space on each side of the slash: "a / b" is a pair, "a/b" is not and then fails
  // the check for a stray slash below.
  const std::regex twoAlternatives("[^ /]+ / [^ /]+");
  std::size_t carriers = 0;
  std::size_t addressLike = 0;
  ForEachCarrier(catalogue, [&](const CarrierRef& ref, const CarrierProfile& profile) {
    const bool mmsPair = Matches(profile.mmsAccount, twoAlternatives);
    const bool dataPair = Matches(profile.dataAccount, twoAlternatives);
    EXPECT_EQ(mmsPair, dataPair) << Describe(ref);
    for (const std::string_view account : {profile.mmsAccount, profile.dataAccount}) {
      if (!Matches(account, twoAlternatives)) {
        EXPECT_EQ(account.find('/'), std::string_view::npos) << Describe(ref);
      }
      // Counts accounts, not carriers: one carrier with an address in both its MMS and data
      // account adds 2.
      addressLike += account.find('@') != std::string_view::npos ? 1 : 0;
    }
    carriers += mmsPair && dataPair ? 1 : 0;
  });
  EXPECT_EQ(carriers, 1u);
  EXPECT_GE(addressLike, 2u) << "a few accounts are address-like user names";
}

}  // namespace
}  // namespace camtune::test
