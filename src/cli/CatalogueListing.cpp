/*
 * Finds catalogue entries by index or name, and renders the carrier and mail-preset catalogues as
 * text lines or JSON arrays. The Find functions differ only in how they supply the names;
 * FindEntry does the matching for them. The listings number entries from 0 by the same positions
 * FindEntry takes, so a number read from a listing can be given back as an argument.
 */
#include "cli/CatalogueListing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"
#include "config/OptionLists.h"

namespace camtune::cli {
namespace {

// Narrows each UTF-16 unit to one char, which is right for ASCII only: U+00E9 would become the
// single byte 0xE9, not its UTF-8 form.
std::string Ascii(const std::u16string& s) { return {s.begin(), s.end()}; }

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter because std::tolower is undefined for a negative char other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A number outside the option list, such as -1, comes out as its digits instead of indexing past
// the list.
std::string EncryptionName(std::int32_t e) {
  return e >= 0 && std::size_t(e) < kSmtpEncryptOptions.size() ? std::string(kSmtpEncryptOptions[std::size_t(e)])
                                                               : std::to_string(e);
}

}  // namespace

// The position of an entry given as its index, its exact name, or its name
// ignoring case; `name(i)` is entry i's name, `count` the number of entries.
template <class NameOf>
std::optional<std::size_t> FindEntry(const std::string& indexOrName, std::size_t count, NameOf name) {
  std::size_t index = 0;
  const char* end = indexOrName.data() + indexOrName.size();
  const auto [ptr, ec] = std::from_chars(indexOrName.data(), end, index);
  // The whole text must be digits to count as an index. With 5 entries, "3" gives 3, "7" gives
  // nothing without a look at the names, and "3a" stops at the a and goes on to the name search,
  // as does a number too large for size_t.
  if (ec == std::errc() && ptr == end && !indexOrName.empty()) {
    if (index < count) return index;
    return std::nullopt;
  }
  // The exact pass covers the whole list before case is ignored, so with entries "abc" and "ABC"
  // the text "ABC" finds position 1, not 0.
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
  // Needed before countries[country] below, which has no range check of its own.
  if (country >= countries.size()) return std::nullopt;
  const auto profiles = countries[country].profiles;
  return FindEntry(indexOrName, profiles.size(), [&](std::size_t i) { return profiles[i].name; });
}

std::optional<std::size_t> FindMailPreset(const std::string& indexOrName) {
  const MailPresetTable presets;
  // FindEntry compares with 8-bit text, so the UTF-16 names are copied first. The vector must
  // outlive the FindEntry call, because the lambda hands out views into it.
  std::vector<std::string> names;
  for (std::size_t i = 0; i < presets.Size(); ++i) {
    const std::u16string name = presets.Entry(i)->name;  // printable ASCII
    names.emplace_back(name.begin(), name.end());
  }
  return FindEntry(indexOrName, names.size(), [&](std::size_t i) { return std::string_view(names[i]); });
}

std::vector<std::string> CountryLines() {
  std::vector<std::string> lines;
  const auto countries = CarrierCatalogue().Countries();
  for (std::size_t i = 0; i < countries.size(); ++i) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%2zu  %-16s %u carrier%s", i, std::string(countries[i].name).c_str(),
                  countries[i].count, countries[i].count == 1 ? "" : "s");
    lines.emplace_back(buf);
  }
  return lines;
}

std::vector<std::string> CarrierLines(std::size_t country) {
  std::vector<std::string> lines;
  const auto entry = CarrierCatalogue().Country(country);
  // An unknown country gives an empty list, which a caller cannot tell from a country without
  // carriers.
  if (!entry) return lines;
  for (std::size_t j = 0; j < entry->profiles.size(); ++j)
    lines.push_back(std::to_string(j) + "  " + std::string(entry->profiles[j].name));
  return lines;
}

nlohmann::ordered_json CarriersJson(std::optional<std::size_t> onlyCountry) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  const auto countries = CarrierCatalogue().Countries();
  for (std::size_t i = 0; i < countries.size(); ++i) {
    if (onlyCountry && *onlyCountry != i) continue;
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const auto& p : countries[i].profiles) names.push_back(std::string(p.name));
    // The nested braces become a JSON object, and ordered_json keeps its keys in the order written
    // here.
    out.push_back({{"index", i}, {"name", std::string(countries[i].name)}, {"carriers", names}});
  }
  return out;
}

std::vector<std::string> PresetLines() {
  std::vector<std::string> lines;
  const MailPresetTable table;
  for (std::size_t i = 0; i < table.Size(); ++i) {
    const MailPreset p = *table.Entry(i);
    char buf[128];
    // The temporaries behind each c_str() live until this statement ends, so the pointers hold for
    // the whole call. A preset without a server gets a note in its place, and output past 127
    // characters is cut.
    std::snprintf(buf, sizeof buf, "%zu  %-8s %-9s port %-4s %s", i, Ascii(p.name).c_str(),
                  EncryptionName(p.encryption).c_str(), Ascii(p.port).c_str(),
                  p.server.empty() ? "(server of your choice)" : Ascii(p.server).c_str());
    lines.emplace_back(buf);
  }
  return lines;
}

// Gives the encryption twice, as the stored number and as its list name; for a number outside the
// list, the name is just its digits.
nlohmann::ordered_json PresetsJson() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  const MailPresetTable table;
  for (std::size_t i = 0; i < table.Size(); ++i) {
    const MailPreset p = *table.Entry(i);
    out.push_back({{"index", i},
                   {"name", Ascii(p.name)},
                   {"encryption", p.encryption},
                   {"encryptionName", EncryptionName(p.encryption)},
                   {"server", Ascii(p.server)},
                   {"port", Ascii(p.port)}});
  }
  return out;
}

}  // namespace camtune::cli
