// Finding countries, providers and access points in a read database, by code,
// name or a word of a name.
#include <algorithm>
#include <array>

#include "config/CameraConfig.h"
#include "providers/ProviderDatabase.h"
#include "providers/ProviderText.h"

namespace camtune {

using provider_text::Trimmed;

// The label takes no part, so two entries that differ only in their label count as the same
// settings.
bool SameSettings(const ProviderApn& a, const ProviderApn& b) {
  return a.apn == b.apn && a.username == b.username && a.password == b.password && a.mmsc == b.mmsc &&
         a.proxyHost == b.proxyHost && a.proxyPort == b.proxyPort;
}

namespace {

// The entries whose name (one of `names(entry)`) is exactly `given`, else
// those whose name is `given` ignoring case.
template <class Entry, class Names>
std::vector<const Entry*> FindByName(const std::vector<Entry>& entries, std::string_view given, Names names) {
  // The results point into `entries`, so they hold only while that vector is neither changed nor
  // destroyed.
  std::vector<const Entry*> found;
  // The second pass runs only when the first found nothing. With "Orange" and "ORANGE" listed,
  // "Orange" finds one entry, while "orange" finds both.
  for (const bool ignoringCase : {false, true}) {
    for (const Entry& entry : entries) {
      for (const std::string& name : names(entry)) {
        if (ignoringCase ? SameNameIgnoringCase(name, given) : name == given) {
          found.push_back(&entry);
          // An entry whose code and name both match is listed once; OnlyOne relies on this, as it
          // counts the entries.
          break;
        }
      }
    }
    if (!found.empty()) break;
  }
  return found;
}

// Null stands both for no match and for several, so an ambiguous name is never settled by taking
// the first.
template <class Entry>
const Entry* OnlyOne(const std::vector<const Entry*>& found) {
  return found.size() == 1 ? found.front() : nullptr;
}

}  // namespace

std::vector<const ProviderCountry*> FindCountries(const ProviderData& data, std::string_view codeOrName) {
  return FindByName(data.countries, codeOrName, [](const ProviderCountry& c) {
    return std::array<std::string, 2>{c.code, c.name};
  });
}

std::vector<const Provider*> FindProviders(const ProviderCountry& country, std::string_view name) {
  return FindByName(country.providers, name, [](const Provider& p) { return std::array<std::string, 1>{p.name}; });
}

const ProviderCountry* ProviderData::FindCountry(std::string_view codeOrName) const {
  return OnlyOne(FindCountries(*this, codeOrName));
}

const Provider* FindProvider(const ProviderCountry& country, std::string_view name) {
  return OnlyOne(FindProviders(country, name));
}

const ProviderCountry* StartingCountry(const ProviderData& data, std::string_view catalogueCode,
                                       std::string_view localeCode) {
  // The catalogue's code is tried against every country before the locale's code is looked at.
  for (const std::string_view code : {catalogueCode, localeCode}) {
    // Without this, an empty code would match a country whose own code is empty.
    if (code.empty()) continue;
    for (const ProviderCountry& country : data.countries)
      if (SameNameIgnoringCase(country.code, code)) return &country;
  }
  return nullptr;
}

// The chosen country is searched first, and the whole list only when a non-empty word finds
// nothing there. With no country chosen, the whole list is searched at once.
std::vector<ProviderMatch> MatchProviders(std::span<const ProviderCountry* const> countries,
                                          const ProviderCountry* chosen, std::string_view search) {
  const std::string word = Trimmed(search);
  const auto holds = [&](const Provider& p) {
    return std::search(p.name.begin(), p.name.end(), word.begin(), word.end(),
                       [](char x, char y) { return AsciiLower(x) == AsciiLower(y); }) != p.name.end();
  };
  const auto matching = [&](const ProviderCountry& country, std::vector<ProviderMatch>& found) {
    // The empty word is tested apart because std::search returns begin for it, which for an empty
    // name equals end and would read as not found.
    for (const Provider& provider : country.providers)
      if (word.empty() || holds(provider)) found.push_back({&country, &provider});
  };
  std::vector<ProviderMatch> found;
  if (chosen != nullptr) matching(*chosen, found);
  // With no word to search for, a chosen country without providers gives an empty result, not
  // everyone else's providers.
  if (!found.empty() || (chosen != nullptr && word.empty())) return found;
  // The chosen country may come up again here; it had no match, so this adds nothing twice.
  for (const ProviderCountry* country : countries) matching(*country, found);
  return found;
}

// Returns positions in list order. Unlike FindByName, it makes a single pass, and the caller
// decides about case.
std::vector<std::size_t> FindApns(const std::vector<ProviderApn>& apns, std::string_view apnOrName, bool ignoringCase) {
  std::vector<std::size_t> found;
  const auto same = [&](const std::string& text) {
    return ignoringCase ? SameNameIgnoringCase(text, apnOrName) : text == apnOrName;
  };
  // An empty label is not compared, so an empty search text cannot match through it.
  for (std::size_t i = 0; i < apns.size(); ++i)
    if (same(apns[i].apn) || (!apns[i].label.empty() && same(apns[i].label))) found.push_back(i);
  return found;
}

}  // namespace camtune
