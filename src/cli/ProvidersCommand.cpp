#include "cli/ProvidersCommand.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CommandFiles.h"
#include "cli/Console.h"
#include "cli/FieldText.h"
#include "config/CameraConfig.h"
#include "config/rules/MmsPage.h"
#include "providers/ProviderParameters.h"

namespace camtune::cli {
namespace {

// All seven keys are written even when their values are empty, unlike the text form, which leaves
// empty parts out.
nlohmann::ordered_json ApnJson(const ProviderApn& apn) {
  return {{"apn", apn.apn},   {"name", apn.label},      {"username", apn.username},  {"password", apn.password},
          {"mmsc", apn.mmsc}, {"proxy", apn.proxyHost}, {"proxyPort", apn.proxyPort}};
}

// A line holding the database's texts, or a message naming them: whatever
// the file holds, it prints as one line and sends the terminal no command.
// (A message about the file itself names its path as it is.)
void PrintLine(std::ostream& out, const std::string& line) { out << PrintableText(line) << "\n"; }

void PrintApn(const char* kind, const ProviderApn& apn) {
  std::string line = kind + std::string("  ") + DescribeApn(apn);
  if (!apn.username.empty()) line += "  account " + apn.username;
  if (!apn.password.empty()) line += "  password " + apn.password;
  if (!apn.mmsc.empty()) line += "  MMSC " + apn.mmsc;
  if (!apn.proxyHost.empty()) line += "  proxy " + apn.proxyHost;
  if (!apn.proxyPort.empty()) line += "  port " + apn.proxyPort;
  PrintLine(std::cout, line);
}

// Returns null after printing the load error, so callers only have to set the exit status. The
// pointer leads into the database's own load result and must not outlive it.
const ProviderData* Data(ProviderDatabase& database) {
  const ProviderLoad& load = database.Get();
  if (!load.data) std::cerr << "error: " << load.error << "\n";
  return load.data ? &*load.data : nullptr;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// The one country that a code or name names.
RuleResult<const ProviderCountry*> OneCountry(const ProviderData& data, const std::string& given) {
  const std::vector<const ProviderCountry*> found = FindCountries(data, given);
  if (found.empty())
    return RuleMessage{"no country " + Quoted(given) + " in the provider database (see camtune-cli providers)"};
  // Picking one of several matches would be a guess, so the message lists each with its code,
  // which the user can give instead.
  if (found.size() > 1) {
    std::vector<std::string> names;
    names.reserve(found.size());
    for (const ProviderCountry* c : found) names.push_back(c->code + " (" + c->name + ")");
    return RuleMessage{Quoted(given) + " names " + std::to_string(found.size()) +
                       " countries of the provider database: " + Listed(names) + "; give the country's code"};
  }
  return found.front();
}

std::string NoProvider(const ProviderCountry& country, const std::string& given) {
  return "no provider " + Quoted(given) + " of " + country.name +
         " in the provider database (see camtune-cli providers " + country.code + ")";
}

// The providers a search word finds, as the desktop's chooser shows them.
int ListMatches(const ProviderData& data, const ProviderCountry* chosen, const std::string& word, bool json) {
  std::vector<const ProviderCountry*> countries;
  countries.reserve(data.countries.size());
  for (const ProviderCountry& c : data.countries) countries.push_back(&c);
  const std::vector<ProviderMatch> found = MatchProviders(countries, chosen, word);
  if (found.empty()) {
    PrintLine(std::cerr, "error: no provider of any country in the provider database has " + Quoted(word) +
                             " in its name (see camtune-cli providers)");
    return kExitFileError;
  }
  if (chosen != nullptr && found.front().country != chosen)
    PrintLine(std::cerr, "no provider of " + chosen->name + " has " + Quoted(word) +
                             " in its name; other countries' providers that have it:");
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const ProviderMatch& m : found) {
    if (json)
      out.push_back({{"country", m.country->code}, {"provider", m.provider->name}});
    else
      PrintLine(std::cout, m.country->code + "  " + m.provider->name);
  }
  if (json) std::cout << out.dump(2) << "\n";
  return kExitOk;
}

}  // namespace

ProviderSearch CliProviderSearch(const std::string& databaseOption, const char* argv0) {
  ProviderSearch search;
  // Without the option explicitPath keeps its default, and only the program's folder is filled in.
  if (!databaseOption.empty()) search.explicitPath = PathFromUtf8(databaseOption);
  search.programDir = ProgramFolder(argv0);
  return search;
}

namespace {

int ListCountries(const ProviderData& data, bool json) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const ProviderCountry& c : data.countries) {
    if (json)
      out.push_back({{"code", c.code}, {"name", c.name}, {"providers", c.providers.size()}});
    else
      PrintLine(std::cout, c.code + "  " + c.name + "  " + std::to_string(c.providers.size()) + " provider" +
                               (c.providers.size() == 1 ? "" : "s"));
  }
  if (json) std::cout << out.dump(2) << "\n";
  return kExitOk;
}

int ListProviders(const ProviderCountry& country, bool json) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const Provider& p : country.providers) {
    if (json)
      out.push_back(p.name);
    else
      PrintLine(std::cout, p.name);
  }
  if (json) std::cout << out.dump(2) << "\n";
  return kExitOk;
}

// Every provider of that name: the database has a few names twice (three
// providers "Mineo" in Japan), told apart by their access points.
int ListApns(const ProviderCountry& country, const std::string& provider, bool json) {
  const std::vector<const Provider*> found = FindProviders(country, provider);
  if (found.empty()) {
    PrintLine(std::cerr, "error: " + NoProvider(country, provider));
    return kExitFileError;
  }
  if (json) {
    nlohmann::ordered_json dataApns = nlohmann::ordered_json::array(), mmsApns = nlohmann::ordered_json::array();
    for (const Provider* p : found) {
      for (const ProviderApn& apn : p->dataApns) dataApns.push_back(ApnJson(apn));
      for (const ProviderApn& apn : p->mmsApns) mmsApns.push_back(ApnJson(apn));
    }
    std::cout << nlohmann::ordered_json{{"country", country.code},
                                        {"provider", found.front()->name},
                                        {"data", dataApns},
                                        {"mms", mmsApns}}
                     .dump(2)
              << "\n";
  } else {
    for (const Provider* p : found) {
      for (const ProviderApn& apn : p->dataApns) PrintApn("data", apn);
      for (const ProviderApn& apn : p->mmsApns) PrintApn("MMS ", apn);
    }
  }
  return kExitOk;
}

}  // namespace

int RunProviders(ProviderDatabase& database, const std::string& country, const std::string& provider,
                 const std::optional<std::string>& search, bool json) {
  if (search && !provider.empty()) {
    std::cerr << "error: give either PROVIDER or --search WORD, not both\n";
    return kExitFileError;
  }
  const ProviderData* data = Data(database);
  if (data == nullptr) return kExitFileError;
  if (search && country.empty()) return ListMatches(*data, nullptr, *search, json);
  if (country.empty()) return ListCountries(*data, json);
  const auto c = OneCountry(*data, country);
  if (!c) {
    PrintLine(std::cerr, "error: " + c.error().text);
    return kExitFileError;
  }
  if (search) return ListMatches(*data, *c, *search, json);
  if (provider.empty()) return ListProviders(**c, json);
  return ListApns(**c, provider, json);
}

namespace {

// The provider with its first access point, as Provider= takes it.
std::string Example(const ProviderCountry& country, const Provider& provider) {
  // Prefers the data list and falls back to MMS only when there is none. The provider must have an
  // access point in one of the two, since front() needs an element.
  const std::vector<ProviderApn>& apns = provider.dataApns.empty() ? provider.mmsApns : provider.dataApns;
  return Quoted(country.code + "/" + provider.name + "/" + apns.front().apn);
}

// The access point named `given` among the provider's: a data one, else an
// MMS one; exactly as written before ignoring case. Several of one name are
// one choice where their settings agree.
RuleResult<ProviderApnChoice> ChooseApn(const ProviderCountry& country, const Provider& provider,
                                        const std::string& given) {
  // Starting from the default choice means that naming a data access point leaves the default MMS
  // one in place, and the other way round.
  ProviderApnChoice choice = DefaultApnChoice(provider);
  // The case loop is the outer one, so the order is data exact, MMS exact, data ignoring case, MMS
  // ignoring case. An exactly written MMS name therefore wins over a data name that differs only
  // in case.
  for (const bool ignoringCase : {false, true}) {
    for (const bool data : {true, false}) {
      const std::vector<ProviderApn>& apns = data ? provider.dataApns : provider.mmsApns;
      const std::vector<std::size_t> found = FindApns(apns, given, ignoringCase);
      if (found.empty()) continue;
      // Each match is compared with the first; a single match agrees with itself.
      const bool agree = std::all_of(found.begin(), found.end(),
                                     [&](std::size_t i) { return SameSettings(apns[i], apns[found.front()]); });
      // Conflicting matches end the search at once instead of trying the next list, which could
      // otherwise settle on an access point the user did not mean.
      if (!agree) {
        std::vector<std::string> described;
        described.reserve(found.size());
        for (const std::size_t i : found) described.push_back(Quoted(DescribeApn(apns[i])));
        return RuleMessage{
            Quoted(given) + " names " + std::to_string(found.size()) + (data ? " data" : " MMS") +
            " access points of " + provider.name + " with different settings: " + Listed(described) +
            "; give the name in brackets instead where the database has one (see camtune-cli providers " +
            country.code + " " + Quoted(provider.name) + ")"};
      }
      (data ? choice.data : choice.mms) = found.front();
      return choice;
    }
  }
  return RuleMessage{"no access point " + Quoted(given) + " of " + provider.name + " (see camtune-cli providers " +
                     country.code + " " + Quoted(provider.name) + ")"};
}

// What Provider= gives the MMS / 4G page for `provider` with the access point
// `apn` (its first ones when empty): Manual mode, and each value typed into
// its field (printable ASCII, one character a byte, as the values were checked to be).
CliResult<MmsChoices> PageValues(const ProviderCountry& country, const Provider& provider, const std::string& apn) {
  const std::string subject(kProviderSetting);
  ProviderApnChoice choice = DefaultApnChoice(provider);
  if (!apn.empty()) {
    const auto chosen = ChooseApn(country, provider, apn);
    if (!chosen) return Refusal{subject, chosen.error().text};
    choice = *chosen;
  }
  const auto values = ManualParametersFor(provider, choice);
  if (!values) return Refusal{subject, values.error().text};
  MmsChoices page;
  page.apnMode = mms::kManual;
  for (std::size_t i = 0; i < values->size(); ++i)
    if (const std::optional<std::string>& v = (*values)[i])
      *page.TextAt(kManualParameterSlots[i].field.offset) = std::u16string(v->begin(), v->end());
  return page;
}

// "COUNTRY/PROVIDER[/APN]". Provider names may hold a "/" themselves
// ("A1/Telekom Austria"), so the part after the country is read both ways:
// all of it as a provider's name, and, where it holds a "/", a provider's
// name and an access point after the last one. A value that makes sense
// both ways, or names several providers, is refused rather than guessed.
CliResult<MmsChoices> LookUpOne(ProviderDatabase& database, const std::string& value) {
  const std::string subject(kProviderSetting);
  const std::size_t slash = value.find('/');
  if (slash == std::string::npos)
    return Refusal{subject, "give COUNTRY/PROVIDER[/APN], such as \"GB/Vodafone\" (see camtune-cli providers)"};
  const ProviderLoad& load = database.Get();
  if (!load.data) return Refusal{subject, load.error};
  const auto found = OneCountry(*load.data, value.substr(0, slash));
  if (!found) return Refusal{subject, found.error().text};
  const ProviderCountry& country = **found;

  struct Reading {
    std::string provider, apn;
    std::vector<const Provider*> providers;  // of that name, and with that access point where one is given
  };
  const std::string rest = value.substr(slash + 1);
  std::vector<Reading> readings{{rest, "", {}}};
  if (const std::size_t last = rest.rfind('/'); last != std::string::npos)
    readings.push_back({rest.substr(0, last), rest.substr(last + 1), {}});
  std::vector<const Reading*> meant;
  for (Reading& r : readings) {
    for (const Provider* p : FindProviders(country, r.provider))
      if (r.apn.empty() || ChooseApn(country, *p, r.apn).ok()) r.providers.push_back(p);
    if (!r.providers.empty()) meant.push_back(&r);
  }
  if (meant.size() > 1) {
    const Provider& split = *meant[1]->providers.front();
    return Refusal{subject, Quoted(rest) + " names both the provider " + Quoted(meant[0]->providers.front()->name) +
                                " and the access point " + Quoted(meant[1]->apn) + " of " + split.name + ": give " +
                                Example(country, *meant[0]->providers.front()) +
                                " for the one, the access point's APN for the other (see camtune-cli providers " +
                                country.code + " " + Quoted(split.name) + ")"};
  }
  if (meant.empty()) {
    // A provider of that name without such an access point says more than "no provider".
    if (readings.size() > 1) {
      const std::vector<const Provider*> named = FindProviders(country, readings[1].provider);
      if (named.size() == 1) {
        const auto apn = ChooseApn(country, *named.front(), readings[1].apn);
        return Refusal{subject, apn.error().text};
      }
    }
    return Refusal{subject, NoProvider(country, rest)};
  }
  const Reading& reading = *meant.front();
  if (reading.providers.size() > 1) {
    std::vector<std::string> examples;
    for (const Provider* p : reading.providers) examples.push_back(Example(country, *p));
    return Refusal{subject, Quoted(reading.provider) + " names " + std::to_string(reading.providers.size()) +
                                " providers of " + country.name +
                                (reading.apn.empty() ? "; add the access point to choose one: " + Listed(examples)
                                                     : " with the access point " + Quoted(reading.apn))};
  }
  return PageValues(country, *reading.providers.front(), reading.apn);
}

}  // namespace

CliResult<std::vector<Setting>> LookUpProviders(ProviderDatabase& database, std::vector<Setting> settings) {
  Refusals refusals;
  for (Setting& s : settings) {
    if (!SameNameIgnoringCase(s.name, kProviderSetting)) continue;
    auto one = LookUpOne(database, s.value);
    if (!one) {
      // Once the database is read, a refusal may name its texts.
      const bool named = database.Loaded() && database.Get().data;
      for (const Refusal& r : one.error())
        refusals.push_back({r.subject, named ? PrintableText(r.message) : r.message});
      continue;
    }
    s.page = *one;
  }
  if (!refusals.empty()) return refusals;
  return settings;
}

ProvidersCommand::ProvidersCommand(const CommandLine& line)
    : Command(line, kName,
              "List the mobile provider database: countries, a country's providers, a provider's APNs, or the "
              "providers a search word finds.") {
  AddOption("COUNTRY", country_, "ISO code or name");
  AddOption("PROVIDER", provider_, "provider name");
  AddOption("--search", search_, "the providers whose name holds WORD, ignoring case: COUNTRY's, else every country's",
            "WORD");
  AddFlag("--json", json_, "print JSON");
  AddOption("--database", database_,
            "serviceproviders.xml to read (default: $CAMTUNE_PROVIDER_DATABASE, then "
            "/usr/share/mobile-broadband-provider-info/serviceproviders.xml)");
  SetFooter(kExitStatuses);
}

int ProvidersCommand::Run() {
  ProviderDatabase providers(CliProviderSearch(database_, line().argv0));
  return RunProviders(providers, country_, provider_, search_, json_);
}

}  // namespace camtune::cli
