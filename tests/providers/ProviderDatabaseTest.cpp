// The provider database reader on a small hand-written database, and the nine
// Manual-mode values it gives. Nothing here reads the system's own database.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/resource.h>
#include <unistd.h>

#include "ChildProcess.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "providers/ProviderDatabase.h"
#include "providers/ProviderParameters.h"

namespace camtune::test {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(CAMTUNE_PROVIDER_FIXTURES) / "serviceproviders-small.xml";

ProviderData LoadFixture() {
  ProviderLoad load = LoadProviderDatabase(kFixture);
  EXPECT_TRUE(load.data) << load.error;
  return load.data ? *load.data : ProviderData{};
}

std::vector<std::string> Names(const ProviderCountry& country) {
  std::vector<std::string> names;
  for (const Provider& provider : country.providers) names.push_back(provider.name);
  return names;
}

TEST(ProviderDatabase, ReadsCountriesProvidersAndAccessPoints) {
  const ProviderData data = LoadFixture();
  // "zz" has only a CDMA provider: nothing to offer, so it is not listed.
  ASSERT_EQ(data.countries.size(), 2u);
  const ProviderCountry& gb = data.countries[0];
  EXPECT_EQ(gb.code, "GB");
  EXPECT_EQ(gb.name, "United Kingdom");  // the untranslated name, though a French one comes first
  EXPECT_EQ(Names(gb), (std::vector<std::string>{"Vodafone", "Data Only", "Long Address"}));
  EXPECT_EQ(data.countries[1].name, "XK");  // no name in the file: the code stands in

  const Provider& vodafone = gb.providers[0];
  ASSERT_EQ(vodafone.dataApns.size(), 2u);  // the "wap" access point is neither data nor MMS
  EXPECT_EQ(vodafone.dataApns[0].apn, "internet");
  EXPECT_EQ(vodafone.dataApns[0].label, "Contract");
  EXPECT_EQ(vodafone.dataApns[1].username, "wap");
  ASSERT_EQ(vodafone.mmsApns.size(), 1u);
  EXPECT_EQ(vodafone.mmsApns[0].mmsc, "http://mms.vodafone.co.uk/servlets/mms");
  EXPECT_EQ(vodafone.mmsApns[0].proxyHost, "212.183.137.12");
  EXPECT_EQ(vodafone.mmsApns[0].proxyPort, "8799");

  // An access point without a usage serves data; an unknown element inside it,
  // with an <apn> of its own, is skipped whole.
  const Provider& dataOnly = gb.providers[1];
  ASSERT_EQ(dataOnly.dataApns.size(), 1u);
  EXPECT_EQ(dataOnly.dataApns[0].apn, "data.only.example");
  EXPECT_TRUE(dataOnly.mmsApns.empty());

  // The combined usage serves both.
  const Provider& umlaut = data.countries[1].providers[0];
  EXPECT_EQ(umlaut.dataApns.size(), 1u);
  EXPECT_EQ(umlaut.mmsApns.size(), 1u);

  EXPECT_EQ(data.FindCountry("gb"), &gb);
  EXPECT_EQ(data.FindCountry("united kingdom"), &gb);
  EXPECT_EQ(FindProvider(gb, "DATA ONLY"), &dataOnly);
  EXPECT_EQ(FindProvider(gb, "Only CDMA"), nullptr);
}

TEST(ProviderDatabase, ManualParametersOrRefusal) {
  const ProviderData data = LoadFixture();
  const ProviderCountry& gb = data.countries[0];
  struct Case {
    const Provider* provider;
    ProviderApnChoice choice;
    ManualParameters expected;  // when refused: empty
    std::string refusal;
  };
  const std::vector<Case> cases = {
      // The second data access point, the MMS port from the proxy's.
      {&gb.providers[0],
       {1, 0},
       ManualParameters{"wap.vodafone.co.uk", "wap", "wap", "pp.vodafone.co.uk", "wap", "wap",
                        "http://mms.vodafone.co.uk/servlets/mms", "212.183.137.12", "8799"},
       ""},
      // No MMS: its values emptied, the port left as it is.
      {&gb.providers[1], DefaultApnChoice(gb.providers[1]),
       ManualParameters{"", "", "", "data.only.example", "", "", "", "", std::nullopt}, ""},
      {&gb.providers[2],
       DefaultApnChoice(gb.providers[2]),
       {},
       "MMSC address \"http://mms.long.example/a/path/far/too/long/for/the/record/field\" of Long Address is 64 "
       "characters long; the field holds 50."},
      {&data.countries[1].providers[0],
       DefaultApnChoice(data.countries[1].providers[0]),
       {},
       "MMS APN \"web.\xC3\xBCmlaut\" of \xC3\x9Cmlaut Mobil holds \"\xC3\xBC\", outside printable ASCII."},
  };
  for (const Case& c : cases) {
    const auto result = ManualParametersFor(*c.provider, c.choice);
    if (c.refusal.empty()) {
      ASSERT_TRUE(result.ok()) << c.provider->name << ": " << result.error().text;
      EXPECT_EQ(*result, c.expected) << c.provider->name;
    } else {
      ASSERT_FALSE(result.ok()) << c.provider->name;
      EXPECT_EQ(result.error().text, c.refusal);
    }
  }
}

TEST(ProviderDatabase, DamagedForeignOrMissingFilesSaySo) {
  struct Case {
    std::string xml;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"<serviceproviders>\n<country code=\"gb\">\n<provider>",
       "The mobile provider database t.xml is damaged (line 3: no element found)."},
      {"<serviceproviders><country code=\"gb\"></provider></serviceproviders>",
       "The mobile provider database t.xml is damaged (line 1: mismatched tag)."},
      {"", "The mobile provider database t.xml is damaged (line 1: no element found)."},
      {"<html><body/></html>",
       "The file t.xml is no mobile provider database (it holds <html>, not <serviceproviders>)."},
      {"<serviceproviders format=\"2.0\"/>",
       "The mobile provider database t.xml lists no provider with an access point."},
  };
  for (const Case& c : cases) {
    const ProviderLoad load = ParseProviderDatabase(c.xml, "t.xml");
    EXPECT_FALSE(load.data) << c.xml;
    EXPECT_EQ(load.error, c.error) << c.xml;
  }
  const ProviderLoad missing = LoadProviderDatabase("/nonexistent/serviceproviders.xml");
  EXPECT_FALSE(missing.data);
  EXPECT_EQ(
      missing.error,
      "The mobile provider database /nonexistent/serviceproviders.xml cannot be read: No such file or directory.");
}

#ifndef _WIN32
// Crafted files, each refused with the bound it passed and without taking
// much memory: each is read in a child whose peak size getrusage reports.
// Without the bounds, the entities alone take over 2 GB.
TEST(ProviderDatabase, CraftedFilesAreRefusedWithinBoundedMemory) {
  const auto repeated = [](std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
  };
  const std::string provider = "<provider><name>P</name><gsm><apn value=\"a\"/></gsm></provider>";
  const auto database = [&](std::string_view doctype, std::string_view inCountry) {
    return "<?xml version=\"1.0\"?>\n" + std::string(doctype) + "<serviceproviders>\n<country code=\"gb\">" +
           std::string(inCountry) + provider + "</country></serviceproviders>\n";
  };
  // An entity expanding 97 times, just under expat's own guard: 7.5 MB
  // of references would make 730 MB of text, skipped or kept.
  const std::string entity = "<!DOCTYPE serviceproviders [<!ENTITY e \"" + std::string(290, 'y') + "\">]>\n";
  // Four bytes for three: under the guard, and each name short, but all of them too much.
  const std::string small = "<!DOCTYPE serviceproviders [<!ENTITY e \"yyyy\">]>\n";
  const std::string smallNames = repeated("<provider><name>" + repeated("&e;", 1000) + "</name></provider>", 2600);
  const std::string refused = "The mobile provider database crafted.xml is refused ";
  struct Case {
    const char* what;
    std::function<std::string()> xml;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"entities in a skipped element",
       [&] { return database(entity, "<unknown>" + repeated("&e;", 2'500'000) + "</unknown>"); },
       refused + "(line 4: entities that expand to more than 4 times the file's text, far beyond a real one)."},
      {"entities in a name",
       [&] { return database(entity, "<provider><name>" + repeated("&e;", 2'500'000) + "</name></provider>"); },
       refused + "(line 4: a text longer than 4096 bytes, far beyond a real one)."},
      {"a long name", [&] { return database("", "<provider><name>" + std::string(7'000'000, 'n') + "</name>"); },
       refused + "(line 3: a text longer than 4096 bytes, far beyond a real one)."},
      {"a long attribute",
       [&] { return database("", "<provider><gsm><apn value=\"" + std::string(5000, 'a') + "\">"); },
       refused + "(line 3: a text longer than 4096 bytes, far beyond a real one)."},
      {"many short names", [&] { return database(small, smallNames); },
       refused + "(line 4: more than 8388608 bytes of text in all, far beyond a real one)."},
      {"a million nested elements", [&] { return database("", repeated("<a>", 1'000'000)); },
       refused + "(line 3: elements nested deeper than 32, far beyond a real one)."},
      {"too many providers", [&] { return database("", repeated(provider, 120'000)); },
       refused + "(line 3: more than 100000 countries, providers and access points, far beyond a real one)."},
      {"ten million nested elements", [&] { return database("", repeated("<a>", 10'000'000)); },
       "The file crafted.xml is too large to be a mobile provider database (over 8 MiB)."},
  };
  constexpr long kPeakKiB = 200L * 1024;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = [&] {
      const ProviderLoad load = ParseProviderDatabase(c.xml(), "crafted.xml");
      return load.data ? std::string("read") : load.error;
    };
#ifdef __EMSCRIPTEN__
    // WebAssembly starts no child processes: the file is read in the test's
    // own, and the peak, a child's measure, is not taken.
    (void)kPeakKiB;
    EXPECT_EQ(read(), c.error);
#else
    const ChildRun run = RunInChild(ChildRights::AsTheTest, read);
    ASSERT_TRUE(run.ran) << run.failure;
    EXPECT_EQ(run.output, c.error);
    // The peak of every child so far: the first row past the bound is the one at fault.
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, kPeakKiB) << "KiB at the peak";
#endif
  }
}
#endif

// The system's own database, where it is installed, is read whole.
TEST(ProviderDatabase, ReadsTheSystemsDatabase) {
  if (!std::filesystem::exists(kSystemProviderDatabase))
    GTEST_SKIP() << kSystemProviderDatabase << " is not installed (package mobile-broadband-provider-info)";
  const ProviderLoad load = LoadProviderDatabase(kSystemProviderDatabase);
  ASSERT_TRUE(load.data) << load.error;
  EXPECT_GT(load.data->countries.size(), 100u);
  const ProviderCountry* gb = load.data->FindCountry("GB");
  ASSERT_NE(gb, nullptr);
  EXPECT_FALSE(gb->providers.empty());
}

int ProcessId() {
#ifdef _WIN32
  return _getpid();
#else
  return getpid();
#endif
}

// Sets (or, without a value, removes) an environment variable.
void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");  // an empty value removes it
#else
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
#endif
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    SetVariable(name, value);
  }
  ~ScopedVariable() { SetVariable(name_, old_ ? old_->c_str() : nullptr); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A search looks in the chosen country first and, where that has no match,
// in every country: "Vodafone" typed while Austria is chosen finds Germany's
// and the United Kingdom's.
TEST(ProviderDatabase, SearchFindsTheChosenCountrysElseEveryCountrysProviders) {
  const ProviderLoad load =
      LoadProviderDatabase(std::filesystem::path(CAMTUNE_PROVIDER_FIXTURES) / "serviceproviders-countries.xml");
  ASSERT_TRUE(load.data) << load.error;
  std::vector<const ProviderCountry*> countries;
  for (const ProviderCountry& c : load.data->countries) countries.push_back(&c);
  struct Case {
    const char* chosen;  // a country code, nullptr for none
    std::string search;
    std::vector<std::string> shown;  // "CODE/provider"
  };
  const std::vector<std::string> everyone = {"AT/A1", "DE/Telekom",  "DE/Vodafone.de",
                                             "GB/EE", "GB/Vodafone", "US/AT&T"};
  const Case cases[] = {
      {"DE", "", {"DE/Telekom", "DE/Vodafone.de"}},
      {"DE", "  ", {"DE/Telekom", "DE/Vodafone.de"}},
      // The chosen country answers: the others' matches stay out.
      {"GB", "vodafone", {"GB/Vodafone"}},
      {"GB", "e", {"GB/EE", "GB/Vodafone"}},
      // It does not: every country's, in the order given, the case and the ends' white space aside.
      {"AT", "Vodafone", {"DE/Vodafone.de", "GB/Vodafone"}},
      {"AT", " VODAFONE\t", {"DE/Vodafone.de", "GB/Vodafone"}},
      {"AT", "&t", {"US/AT&T"}},
      {"AT", "Atlantis", {}},
      {nullptr, "a1", {"AT/A1"}},
      {nullptr, "", everyone},
  };
  for (const Case& c : cases) {
    const ProviderCountry* chosen = c.chosen ? load.data->FindCountry(c.chosen) : nullptr;
    std::vector<std::string> shown;
    for (const ProviderMatch& m : MatchProviders(countries, chosen, c.search))
      shown.push_back(m.country->code + "/" + m.provider->name);
    EXPECT_EQ(shown, c.shown) << (c.chosen ? c.chosen : "no country") << ", \"" << c.search << "\"";
  }
}

TEST(ProviderDatabase, LookupOrderAndReadOnce) {
  {
    // The option beats the variable; a file the user names is never replaced by another.
    ScopedVariable variable(kProviderDatabaseVariable, "/from/variable.xml");
    EXPECT_EQ(ProviderDatabaseCandidates({"/from/option.xml", "/opt/camtune/bin"}),
              std::vector<std::filesystem::path>{"/from/option.xml"});
    EXPECT_EQ(ProviderDatabaseCandidates({{}, "/opt/camtune/bin"}),
              std::vector<std::filesystem::path>{"/from/variable.xml"});
    ProviderDatabase named({"/nonexistent/named.xml", {}});
    EXPECT_EQ(named.Get().error,
              "The mobile provider database /nonexistent/named.xml cannot be read: No such file or directory.");
  }
  {
    ScopedVariable variable(kProviderDatabaseVariable, nullptr);
    const std::filesystem::path bin = "/opt/camtune/bin";
    std::vector<std::filesystem::path> expected{bin / "serviceproviders.xml",
                                                bin / ".." / "Resources" / "serviceproviders.xml",
                                                bin / ".." / "share" / "camtune" / "serviceproviders.xml"};
#ifndef _WIN32
    expected.insert(expected.begin(), kSystemProviderDatabase);  // Windows has no system copy
#endif
    EXPECT_EQ(ProviderDatabaseCandidates({{}, bin}), expected);
  }
  // Read on first use, then kept: the copy may vanish afterwards.
  const auto copy = std::filesystem::temp_directory_path() / ("providers-" + std::to_string(ProcessId()) + ".xml");
  std::filesystem::copy_file(kFixture, copy, std::filesystem::copy_options::overwrite_existing);
  ProviderDatabase database({copy, {}});
  EXPECT_FALSE(database.Loaded());
  const ProviderLoad& first = database.Get();
  std::filesystem::remove(copy);
  EXPECT_TRUE(database.Loaded());
  EXPECT_EQ(&database.Get(), &first);
  ASSERT_TRUE(first.data) << first.error;
  EXPECT_EQ(first.data->countries.size(), 2u);
}

}  // namespace
}  // namespace camtune::test
