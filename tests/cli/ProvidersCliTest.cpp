// camtune-cli providers and set Provider=, on a small database of the tests'
// own (never the system's, whose contents change with the distribution).

#include <nlohmann/json.hpp>

#include "CliFixture.h"

namespace camtune::test {
namespace {

// Runs the command-line program through Cli and compares its exit status, output and error text
// literally with what the fixture databases should give. The set tests then read the written file
// back through ReadRecord, cut out byte ranges with Field and compare them with the padded bytes
// from Stored, so they check the stored layout rather than the program's own account of it. Files
// go into the fixture's dir_, and each command names its database explicitly, except in the
// Windows test, which is about finding one unasked.
const std::string kDatabase = std::string("--database ") + CAMTUNE_PROVIDER_FIXTURE;

std::vector<std::uint8_t> ReadRecord(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  // The file holds each byte negated modulo 256, so negating again restores it: a stored 0xFF
  // reads as 1, and 0 stays 0.
  for (auto& b : bytes) b = std::uint8_t(0u - b);
  return bytes;
}

// Nothing checks the range here: offset + width must not exceed the record's size, so a caller has
// to know the record was read in full.
std::vector<std::uint8_t> Field(const std::vector<std::uint8_t>& record, std::size_t offset, std::size_t width) {
  return {record.begin() + std::ptrdiff_t(offset), record.begin() + std::ptrdiff_t(offset + width)};
}

// A text field's bytes as stored: the text, then zeros up to the width.
std::vector<std::uint8_t> Stored(std::string_view text, std::size_t width) {
  // The text must fit in width, since the copy does not stop at the end of the buffer. An empty
  // text gives a field of zeros, which is how a cleared field is expected to look.
  std::vector<std::uint8_t> b(width, 0);
  std::copy(text.begin(), text.end(), b.begin());
  return b;
}

using ProvidersCli = CliTest;

TEST_F(ProvidersCli, ListsCountriesProvidersAndAccessPoints) {
  const CliRun countries = Cli("providers " + kDatabase);
  EXPECT_EQ(countries.status, 0) << countries.err;
  // XK shows its code in the name column too, and a count of one takes the singular.
  EXPECT_EQ(countries.out, "GB  United Kingdom  3 providers\nXK  XK  1 provider\n");
  EXPECT_EQ(Cli("providers \"united kingdom\" " + kDatabase).out, "Vodafone\nData Only\nLong Address\n");
  EXPECT_EQ(Cli("providers gb vodafone " + kDatabase).out,
            "data  internet (Contract)  account web  password web\n"
            "data  pp.vodafone.co.uk (Prepaid)  account wap  password wap\n"
            "MMS   wap.vodafone.co.uk  account wap  password wap  MMSC http://mms.vodafone.co.uk/servlets/mms  proxy "
            "212.183.137.12  port 8799\n");
  // Both sides are parsed, so key order and spacing do not matter, while a missing or additional
  // key still fails.
  EXPECT_EQ(nlohmann::json::parse(Cli("providers GB \"Data Only\" --json " + kDatabase).out), nlohmann::json::parse(R"({
    "country": "GB", "provider": "Data Only", "mms": [],
    "data": [{"apn": "data.only.example", "name": "", "username": "", "password": "", "mmsc": "",
              "proxy": "", "proxyPort": ""}]})"));

  struct Refused {
    std::string args, err;
  };
  const Refused refused[] = {
      {"providers Atlantis " + kDatabase,
       "error: no country \"Atlantis\" in the provider database (see camtune-cli providers)\n"},
      {"providers GB Nobody " + kDatabase,
       "error: no provider \"Nobody\" of United Kingdom in the provider database (see camtune-cli providers GB)\n"},
      {"providers --database /nonexistent/sp.xml",
       "error: The mobile provider database /nonexistent/sp.xml cannot be read: No such file or directory.\n"},
  };
  // A refused listing must leave standard output empty, so that a script reading it never takes an
  // error for data.
  for (const Refused& r : refused) {
    const CliRun run = Cli(r.args);
    EXPECT_EQ(run.status, 2) << r.args;
    EXPECT_EQ(run.out, "") << r.args;
    EXPECT_EQ(run.err, r.err) << r.args;
  }
}

// --search finds providers as the desktop's chooser does: the country's,
// else every country's, each with its country's code.
TEST_F(ProvidersCli, SearchFindsTheCountrysElseEveryCountrysProviders) {
  const std::string countries = std::string(" --database ") + CAMTUNE_PROVIDER_COUNTRIES_FIXTURE;
  struct Case {
    std::string args;
    int status;
    std::string out, err;
  };
  const Case cases[] = {
      {"providers --search vodafone", 0, "DE  Vodafone.de\nGB  Vodafone\n", ""},
      {"providers gb --search VODA", 0, "GB  Vodafone\n", ""},
      {"providers Austria --search Vodafone", 0, "DE  Vodafone.de\nGB  Vodafone\n",
       "no provider of Austria has \"Vodafone\" in its name; other countries' providers that have it:\n"},
      {"providers --search \"&t\" --json", 0, "[\n  {\n    \"country\": \"US\",\n    \"provider\": \"AT&T\"\n  }\n]\n",
       ""},
      {"providers --search Atlantis", 2, "",
       "error: no provider of any country in the provider database has \"Atlantis\" in its name (see camtune-cli "
       "providers)\n"},
      {"providers GB Vodafone --search EE", 2, "", "error: give either PROVIDER or --search WORD, not both\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args + countries);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.out, c.out) << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
  }
}

// The database's texts are the file's, not ours: a line break or a control
// character in them is printed escaped, never raw, so that a crafted name can
// neither fake a line nor send the terminal a command.
TEST_F(ProvidersCli, TheDatabasesTextsReachTheTerminalEscaped) {
  const fs::path database = dir_ / "crafted.xml";
  std::ofstream(database) << "<serviceproviders><country code=\"zz\"><name>Fake&#10;GB  United Kingdom</name>\n"
                             "<provider><name>Red&#x9b;31m</name><gsm><apn value=\"r\"/></gsm></provider>\n"
                             "<provider><name>Back \\ Slash</name><gsm><apn value=\"web&#13;fake\">\n"
                             "<username>a&#x85;b</username></apn></gsm></provider>\n"
                             "<provider><name>M\xC3\xB3vil</name><gsm><apn value=\"m\"/></gsm></provider>\n"
                             "</country></serviceproviders>\n";
  const std::string named = " --database " + database.string();
  struct Case {
    std::string args, out;
  };
  const Case cases[] = {
      {"providers", "ZZ  Fake\\x0AGB  United Kingdom  3 providers\n"},
      {"providers zz", "Red\\x9B31m\nBack \\\\ Slash\nM\xC3\xB3vil\n"},
      {"providers zz \"Back \\ Slash\"", "data  web\\x0Dfake  account a\\x85b\n"},
      // JSON escapes by its own rules: the line break as \n.
      {"providers --json",
       "[\n  {\n    \"code\": \"ZZ\",\n    \"name\": \"Fake\\nGB  United Kingdom\",\n"
       "    \"providers\": 3\n  }\n]\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args + named);
    EXPECT_EQ(run.status, 0) << c.args << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
  // So do the refusals that name them.
  const CliRun refused = Cli("set " + (dir_ / "menu.cfg").string() + " --new" + named + " Provider=zz/Nobody");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "error: Provider: no provider \"Nobody\" of Fake\\x0AGB  United Kingdom in the provider database (see "
            "camtune-cli providers ZZ)\n");
}

TEST_F(ProvidersCli, SetProviderSwitchesToManualAndStoresTheNineValues) {
  const fs::path out = dir_ / "menu.cfg";
  const CliRun run = Cli("set " + out.string() + " --new " + kDatabase + " \"Provider=GB/Vodafone/pp.vodafone.co.uk\"");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto record = ReadRecord(out);
  // This has to stop the test on a short file, because the index below and Field read without
  // bounds checks.
  ASSERT_EQ(record.size(), 1792u);
  EXPECT_EQ(record[0x679], 1) << "ApnMode Manual";
  struct Expected {
    std::size_t offset, width;
    const char* text;
  };
  // The value picks the second of Vodafone's two data access points, and the MMS values come along
  // with it. Both accounts are "wap", so only the two APNs show that the groups were not swapped.
  // Comparing full widths also catches stray bytes after a text and spills into a neighbour: 0x4DC
  // + 50 is 0x50E, where the proxy starts, and 0x50E + 15 is 0x51D, where the port starts.
  const Expected expected[] = {
      {0x47C, 32, "wap.vodafone.co.uk"},
      {0x49C, 32, "wap"},
      {0x4BC, 32, "wap"},
      {0x619, 32, "pp.vodafone.co.uk"},
      {0x639, 32, "wap"},
      {0x659, 32, "wap"},
      {0x4DC, 50, "http://mms.vodafone.co.uk/servlets/mms"},
      {0x50E, 15, "212.183.137.12"},
      {0x51D, 5, "8799"},
  };
  for (const Expected& e : expected) EXPECT_EQ(Field(record, e.offset, e.width), Stored(e.text, e.width)) << e.text;

  // No MMS port in the database: the file's own stays; a later setting wins.
  ASSERT_EQ(Cli("set " + out.string() + " MmsPort=9201 " + kDatabase + " \"Provider=gb/data only\"").status, 0);
  // The port was 8799 after the first run, so 9201 shows that MmsPort took effect and that the
  // Provider after it did not clear it.
  EXPECT_EQ(Field(ReadRecord(out), 0x51D, 5), Stored("9201", 5));
  // No APN was given, so the provider's single data access point is taken.
  EXPECT_EQ(Field(ReadRecord(out), 0x619, 32), Stored("data.only.example", 32));
  // Unlike the port, the MMS APN of the previous provider is emptied.
  EXPECT_EQ(Field(ReadRecord(out), 0x47C, 32), Stored("", 32));

  // Refused, with the reason, and nothing written.
  const auto before = ReadRecord(out);
  struct Refused {
    std::string value, err;
  };
  const Refused refused[] = {
      {"GB/Long Address",
       "error: Provider: MMSC address \"http://mms.long.example/a/path/far/too/long/for/the/record/field\" of Long "
       "Address is 64 characters long; the field holds 50.\n"},
      {"GB/Vodafone/nowhere",
       "error: Provider: no access point \"nowhere\" of Vodafone (see camtune-cli providers GB \"Vodafone\")\n"},
      {"Vodafone",
       "error: Provider: give COUNTRY/PROVIDER[/APN], such as \"GB/Vodafone\" (see camtune-cli providers)\n"},
  };
  // A refused value gives status 1 here, whereas the refused listings above give 2.
  for (const Refused& r : refused) {
    const CliRun bad = Cli("set " + out.string() + " " + kDatabase + " \"Provider=" + r.value + "\"");
    EXPECT_EQ(bad.status, 1) << r.value;
    EXPECT_EQ(bad.err, r.err) << r.value;
  }
  // One comparison after the loop covers every refusal, since a write by any of them would remain
  // in the file.
  EXPECT_EQ(ReadRecord(out), before);
}

#ifdef _WIN32
// Windows has no system copy of the database: the build carries the build
// machine's beside camtune-cli.exe, where the program finds it unasked.
TEST_F(ProvidersCli, FindsTheCopyBesideTheProgram) {
  // The contents depend on the build machine, so only success and some output can be expected.
  const CliRun run = Cli("providers");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out, "");
}
#endif

// Names as the database writes them are taken first, then the same names
// ignoring case; a name that stands for several providers or for access
// points of different settings is refused, never guessed.
TEST_F(ProvidersCli, SetProviderFindsNamesIgnoringCaseAndRefusesAmbiguousOnes) {
  const std::string database = std::string("--database ") + CAMTUNE_PROVIDER_NAMES_FIXTURE;
  const fs::path out = dir_ / "names.cfg";
  struct Case {
    std::string value;
    std::string dataApn, dataAccount;  // stored when taken
    std::string err;                   // else the refusal
  };
  // A provider's name may itself hold a slash, so the value cannot simply be split at each one:
  // "JP/Net/Plus/net.plus" reaches the provider "Net/Plus", while "JP/Net/net.example" reaches
  // "Net". For Bob, whose two access points share the APN bob.jp, the bracketed name chooses, and
  // the account "con" proves which one was stored.
  const Case cases[] = {
      {"japan/MINEO/MINEO.JP", "mineo.jp", "", ""},
      {"JP/TELE A", "upper.example", "", ""},
      {"jp/Tele A", "lower.example", "", ""},
      {"JP/Net/Plus/net.plus", "net.plus", "", ""},
      {"JP/Net/net.example", "net.example", "", ""},
      {"JP/Bob/contract", "bob.jp", "con", ""},
      {"JP/Mineo", "", "",
       "\"Mineo\" names 2 providers of Japan; add the access point to choose one: \"JP/Mineo/mineo-d.jp\", "
       "\"JP/Mineo/mineo.jp\""},
      {"JP/tele a", "", "",
       "\"tele a\" names 2 providers of Japan; add the access point to choose one: \"JP/Tele A/lower.example\", "
       "\"JP/TELE A/upper.example\""},
      {"JP/Net/Plus", "", "",
       "\"Net/Plus\" names both the provider \"Net/Plus\" and the access point \"Plus\" of Net: give "
       "\"JP/Net/Plus/net.plus\" for the one, the access point's APN for the other (see camtune-cli providers JP "
       "\"Net\")"},
      {"JP/Bob/bob.jp", "", "",
       "\"bob.jp\" names 2 data access points of Bob with different settings: \"bob.jp (Prepaid)\", \"bob.jp "
       "(Contract)\"; give the name in brackets instead where the database has one (see camtune-cli providers JP "
       "\"Bob\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Without this, the file of an earlier accepted case would still be there and the check that a
    // refusal creates none would fail. Removing a file that does not exist is no error.
    fs::remove(out);
    const CliRun run = Cli("set " + out.string() + " --new " + database + " \"Provider=" + c.value + "\"");
    // An empty err marks a case that must be accepted; the others end here, as they leave no
    // record to read.
    if (!c.err.empty()) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "error: Provider: " + c.err + "\n");
      EXPECT_FALSE(fs::exists(out));
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    const auto record = ReadRecord(out);
    EXPECT_EQ(Field(record, 0x619, 32), Stored(c.dataApn, 32));
    EXPECT_EQ(Field(record, 0x639, 32), Stored(c.dataAccount, 32));
  }
  // The listing shows every provider of the name, so that the access point
  // that tells them apart can be read there.
  EXPECT_EQ(Cli("providers JP Mineo " + database).out, "data  mineo-d.jp\ndata  mineo.jp\n");
}

}  // namespace
}  // namespace camtune::test
