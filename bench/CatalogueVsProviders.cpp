// The built-in carrier catalogue beside the desktop's mobile provider database:
// for each of the 142 carriers, whether the database knows it (by country and
// name) and whether its data APN, MMS APN, MMSC address and MMS proxy agree,
// then the totals. A check of our own data, not a test: the database changes
// with the distribution.
//
// Usage: camtune_catalogue_vs_providers [serviceproviders.xml]

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "providers/ProviderDatabase.h"

namespace camtune {
namespace {

// The catalogue's countries by ISO code, in catalogue order.
constexpr std::array<std::string_view, CarrierCatalogue::kCountryCount> kCountryCodes = {
    "US", "AU", "AT", "BE", "BG", "CA", "CN", "CL", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "HU", "IE", "IT",
    "LT", "MX", "NL", "NZ", "NO", "PL", "PT", "RO", "RU", "SK", "SI", "ZA", "ES", "SE", "CH", "TR", "UA", "GB"};

std::string Key(std::string_view text) {
  std::string key;
  for (const char c : text)
    if (std::isalnum(static_cast<unsigned char>(c))) key.push_back(char(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

// "A1 (MobilKom)" is found as "A1", "TDC/TELMORE" as "TDC" or "Telmore": each
// part of the name counts, and a database name that starts with a part
// ("Vodafone UK" for "Vodafone") does too. An exact match wins.
const Provider* FindByName(const ProviderCountry& country, std::string_view name) {
  std::vector<std::string> parts{Key(name)};
  std::string current;
  for (const char c : name) {
    if (c == '/' || c == '(' || c == ')') {
      if (!Key(current).empty()) parts.push_back(Key(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!Key(current).empty() && Key(current) != parts.front()) parts.push_back(Key(current));
  for (const std::string& part : parts)
    for (const Provider& provider : country.providers)
      if (Key(provider.name) == part) return &provider;
  for (const std::string& part : parts)
    for (const Provider& provider : country.providers)
      if (part.size() >= 3 && Key(provider.name).starts_with(part)) return &provider;
  return nullptr;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An MMSC address as the camera uses it: no scheme, no slash at the end, any case.
std::string MmscKey(std::string_view mmsc) {
  std::string out = Lower(mmsc);
  std::erase(out, ' ');
  if (out.starts_with("http://")) out.erase(0, 7);
  while (out.starts_with('/')) out.erase(0, 1);
  while (out.ends_with('/')) out.pop_back();
  return out;
}

// A dotted quad without the zeros that pad its groups.
std::string ProxyKey(std::string_view proxy) {
  std::string out;
  std::string group;
  auto flush = [&] {
    const auto first = group.find_first_not_of('0');
    out += first == std::string::npos ? (group.empty() ? "" : "0") : group.substr(first);
    group.clear();
  };
  for (const char c : Lower(proxy)) {
    if (c == '.') {
      flush();
      out.push_back('.');
    } else {
      group.push_back(c);
    }
  }
  flush();
  return out;
}

struct Tally {
  int compared = 0;
  int agree = 0;
};

// Compares our value with every value the database gives for it; prints the
// database's values when none agrees.
void Compare(const char* what, std::string_view ours, const std::vector<std::string>& theirs,
             std::string (*key)(std::string_view), Tally& tally, std::string& line) {
  std::vector<std::string> given;
  for (const std::string& value : theirs)
    if (!value.empty() && std::find(given.begin(), given.end(), value) == given.end()) given.push_back(value);
  if (given.empty() || ours.empty()) return;
  ++tally.compared;
  const bool agrees =
      std::any_of(given.begin(), given.end(), [&](const std::string& v) { return key(v) == key(ours); });
  if (agrees) {
    ++tally.agree;
    line += std::string("  ") + what + " ok";
    return;
  }
  line += std::string("  ") + what + " DIFFERS: ours \"" + std::string(ours) + "\", database";
  for (const std::string& value : given) line += " \"" + value + "\"";
}

int Run(int argc, char** argv) {
  ProviderDatabase database({argc > 1 ? argv[1] : "", {}});
  const ProviderLoad& load = database.Get();
  if (!load.data) {
    std::fprintf(stderr, "%s\n", load.error.c_str());
    return 1;
  }
  std::printf("Database: %s\n\n", load.path.string().c_str());
  const CarrierCatalogue catalogue;
  int carriers = 0;
  int found = 0;
  Tally dataApn, mmsApn, mmsc, proxy;
  for (std::size_t c = 0; c < catalogue.CountryCount(); ++c) {
    const CountryCarriers country = catalogue.Countries()[c];
    const ProviderCountry* theirs = load.data->FindCountry(kCountryCodes[c]);
    for (std::size_t i = 0; i < country.profiles.size(); ++i) {
      const CarrierProfile& profile = country.profiles[i];
      ++carriers;
      std::string line =
          std::string(country.name) + " " + std::to_string(i) + " \"" + std::string(profile.name) + "\":";
      const Provider* provider = theirs ? FindByName(*theirs, profile.name) : nullptr;
      if (provider == nullptr) {
        std::printf("%s  not in the database\n", line.c_str());
        continue;
      }
      ++found;
      line += " as \"" + provider->name + "\"";
      std::vector<std::string> dataApns, mmsApns, mmscs, proxies;
      for (const ProviderApn& apn : provider->dataApns) dataApns.push_back(apn.apn);
      for (const ProviderApn& apn : provider->mmsApns) {
        mmsApns.push_back(apn.apn);
        mmscs.push_back(apn.mmsc);
        proxies.push_back(apn.proxyHost);
      }
      Compare("data APN", profile.dataApn, dataApns, Lower, dataApn, line);
      Compare("MMS APN", profile.mmsApn, mmsApns, Lower, mmsApn, line);
      Compare("MMSC", profile.mmscUrl, mmscs, MmscKey, mmsc, line);
      Compare("proxy", profile.mmsProxy, proxies, ProxyKey, proxy, line);
      std::printf("%s\n", line.c_str());
    }
  }
  std::printf("\nFound by name: %d of %d carriers\n", found, carriers);
  const std::array<std::pair<const char*, Tally*>, 4> totals = {
      {{"data APN", &dataApn}, {"MMS APN", &mmsApn}, {"MMSC address", &mmsc}, {"MMS proxy host", &proxy}}};
  for (const auto& [what, tally] : totals)
    std::printf("%-15s agrees for %3d of %3d carriers the database gives one for\n", what, tally->agree,
                tally->compared);
  return 0;
}

}  // namespace
}  // namespace camtune

int main(int argc, char** argv) { return camtune::Run(argc, argv); }
