#include "cli/ProvidersCommand.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CommandFiles.h"
#include "config/ConfigLayout.h"
#include "providers/ProviderParameters.h"

namespace camtune::cli {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The record field name of a parameter slot, as set takes it.
std::string SettingName(const ManualParameterSlot& slot) {
  for (const FieldInfo& f : kLayout)
    if (f.offset == slot.field.offset) return std::string(f.name);
  return {};
}

nlohmann::ordered_json ApnJson(const ProviderApn& apn) {
  return {{"apn", apn.apn},   {"name", apn.label},      {"username", apn.username},  {"password", apn.password},
          {"mmsc", apn.mmsc}, {"proxy", apn.proxyHost}, {"proxyPort", apn.proxyPort}};
}

void PrintApn(const char* kind, const ProviderApn& apn) {
  std::cout << kind << "  " << DescribeApn(apn);
  if (!apn.username.empty()) std::cout << "  account " << apn.username;
  if (!apn.password.empty()) std::cout << "  password " << apn.password;
  if (!apn.mmsc.empty()) std::cout << "  MMSC " << apn.mmsc;
  if (!apn.proxyHost.empty()) std::cout << "  proxy " << apn.proxyHost;
  if (!apn.proxyPort.empty()) std::cout << "  port " << apn.proxyPort;
  std::cout << "\n";
}

const ProviderData* Data(ProviderDatabase& database) {
  const ProviderLoad& load = database.Get();
  if (!load.data) std::cerr << "error: " << load.error << "\n";
  return load.data ? &*load.data : nullptr;
}

}  // namespace

ProviderSearch CliProviderSearch(const std::string& databaseOption, const char* argv0) {
  ProviderSearch search;
  if (!databaseOption.empty()) search.explicitPath = PathFromUtf8(databaseOption);
  if (argv0 != nullptr) search.programDir = PathFromUtf8(argv0).parent_path();
  return search;
}

int RunProviders(ProviderDatabase& database, const std::string& country, const std::string& provider, bool json) {
  const ProviderData* data = Data(database);
  if (data == nullptr) return kExitFileError;
  if (country.empty()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const ProviderCountry& c : data->countries) {
      if (json)
        out.push_back({{"code", c.code}, {"name", c.name}, {"providers", c.providers.size()}});
      else
        std::cout << c.code << "  " << c.name << "  " << c.providers.size() << " provider"
                  << (c.providers.size() == 1 ? "" : "s") << "\n";
    }
    if (json) std::cout << out.dump(2) << "\n";
    return kExitOk;
  }
  const ProviderCountry* c = data->FindCountry(country);
  if (c == nullptr) {
    std::cerr << "error: no country \"" << country << "\" in the provider database (see camtune-cli providers)\n";
    return kExitFileError;
  }
  if (provider.empty()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Provider& p : c->providers) {
      if (json)
        out.push_back(p.name);
      else
        std::cout << p.name << "\n";
    }
    if (json) std::cout << out.dump(2) << "\n";
    return kExitOk;
  }
  const Provider* p = FindProvider(*c, provider);
  if (p == nullptr) {
    std::cerr << "error: no provider \"" << provider << "\" of " << c->name
              << " in the provider database (see camtune-cli providers " << c->code << ")\n";
    return kExitFileError;
  }
  if (json) {
    nlohmann::ordered_json dataApns = nlohmann::ordered_json::array(), mmsApns = nlohmann::ordered_json::array();
    for (const ProviderApn& apn : p->dataApns) dataApns.push_back(ApnJson(apn));
    for (const ProviderApn& apn : p->mmsApns) mmsApns.push_back(ApnJson(apn));
    std::cout << nlohmann::ordered_json{{"country", c->code},
                                        {"provider", p->name},
                                        {"data", dataApns},
                                        {"mms", mmsApns}}
                     .dump(2)
              << "\n";
  } else {
    for (const ProviderApn& apn : p->dataApns) PrintApn("data", apn);
    for (const ProviderApn& apn : p->mmsApns) PrintApn("MMS ", apn);
  }
  return kExitOk;
}

namespace {

// "COUNTRY/PROVIDER[/APN]": provider names may hold a "/" themselves, so the
// whole rest is tried as a name first, then all but its last part.
CliResult<std::vector<Setting>> ExpandOne(ProviderDatabase& database, const std::string& value) {
  const std::string subject(kProviderSetting);
  const std::size_t slash = value.find('/');
  if (slash == std::string::npos)
    return Refusal{subject, "give COUNTRY/PROVIDER[/APN], such as \"GB/Vodafone\" (see camtune-cli providers)"};
  const ProviderLoad& load = database.Get();
  if (!load.data) return Refusal{subject, load.error};
  const std::string countryText = value.substr(0, slash);
  const ProviderCountry* country = load.data->FindCountry(countryText);
  if (country == nullptr)
    return Refusal{subject, "no country \"" + countryText + "\" in the provider database (see camtune-cli providers)"};
  const std::string rest = value.substr(slash + 1);
  const Provider* provider = FindProvider(*country, rest);
  std::string apnText;
  if (provider == nullptr) {
    if (const std::size_t last = rest.rfind('/'); last != std::string::npos) {
      provider = FindProvider(*country, rest.substr(0, last));
      apnText = rest.substr(last + 1);
    }
  }
  if (provider == nullptr)
    return Refusal{subject, "no provider \"" + rest + "\" of " + country->name +
                                " in the provider database (see camtune-cli providers " + country->code + ")"};
  ProviderApnChoice choice = DefaultApnChoice(*provider);
  if (!apnText.empty()) {
    // A data access point by that name, else an MMS one.
    bool found = false;
    for (std::size_t i = 0; i < provider->dataApns.size() && !found; ++i)
      if (SameIgnoringCase(provider->dataApns[i].apn, apnText)) choice.data = i, found = true;
    for (std::size_t i = 0; i < provider->mmsApns.size() && !found; ++i)
      if (SameIgnoringCase(provider->mmsApns[i].apn, apnText)) choice.mms = i, found = true;
    if (!found)
      return Refusal{subject, "no access point \"" + apnText + "\" of " + provider->name +
                                  " (see camtune-cli providers " + country->code + " \"" + provider->name + "\")"};
  }
  const auto values = ManualParametersFor(*provider, choice);
  if (!values) return Refusal{subject, values.message().text};
  std::vector<Setting> settings{{"ApnMode", "Manual"}};
  for (std::size_t i = 0; i < values->size(); ++i)
    if ((*values)[i]) settings.push_back({SettingName(kManualParameterSlots[i]), *(*values)[i]});
  return settings;
}

}  // namespace

CliResult<std::vector<Setting>> ExpandProviderSettings(ProviderDatabase& database, std::vector<Setting> settings) {
  std::vector<Setting> expanded;
  Refusals refusals;
  for (Setting& s : settings) {
    if (!SameIgnoringCase(s.name, kProviderSetting)) {
      expanded.push_back(std::move(s));
      continue;
    }
    auto one = ExpandOne(database, s.value);
    if (!one) {
      refusals.insert(refusals.end(), one.refusals().begin(), one.refusals().end());
      continue;
    }
    expanded.insert(expanded.end(), one->begin(), one->end());
  }
  if (!refusals.empty()) return refusals;
  return expanded;
}

}  // namespace camtune::cli
