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

std::string Ascii(const std::u16string& s) { return {s.begin(), s.end()}; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string EncryptionName(std::int32_t e) {
  return e >= 0 && std::size_t(e) < kSmtpEncryptOptions.size() ? std::string(kSmtpEncryptOptions[std::size_t(e)])
                                                                : std::to_string(e);
}

}  // namespace

std::optional<std::size_t> FindCountry(const std::string& indexOrName) {
  const CarrierCatalogue catalogue;
  std::size_t index = 0;
  const char* end = indexOrName.data() + indexOrName.size();
  const auto [ptr, ec] = std::from_chars(indexOrName.data(), end, index);
  if (ec == std::errc() && ptr == end && !indexOrName.empty()) {
    if (catalogue.Country(index)) return index;
    return std::nullopt;
  }
  const auto countries = catalogue.Countries();
  for (std::size_t i = 0; i < countries.size(); ++i)
    if (countries[i].name == indexOrName) return i;
  for (std::size_t i = 0; i < countries.size(); ++i)
    if (SameIgnoringCase(countries[i].name, indexOrName)) return i;
  return std::nullopt;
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
    std::snprintf(buf, sizeof buf, "%zu  %-8s %-9s port %-4s %s", i, Ascii(p.name).c_str(),
                  EncryptionName(p.encryption).c_str(), Ascii(p.port).c_str(),
                  p.server.empty() ? "(server of your choice)" : Ascii(p.server).c_str());
    lines.emplace_back(buf);
  }
  return lines;
}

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
