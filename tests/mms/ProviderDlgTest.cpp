// The provider database chooser driven as a user does: country, search,
// provider, access points, the preview of the nine values and what OK hands on.

#include <QComboBox>
#include <QLabel>
#include <QStringList>

#include "DialogTestSupport.h"
#include "catalogue/CarrierCatalogue.h"
#include "mms/CProviderDlg.h"
#include "mms/ProviderIds.h"

namespace camtune::testing {
namespace {

ProviderApn Apn(std::string apn, std::string label, std::string user = {}, std::string password = {},
                std::string mmsc = {}, std::string proxyHost = {}, std::string proxyPort = {}) {
  return ProviderApn{std::move(apn),  std::move(label),     std::move(user),     std::move(password),
                     std::move(mmsc), std::move(proxyHost), std::move(proxyPort)};
}

// A small database of the odd cases: several data access points, no MMS, a
// value the record cannot hold.
ProviderData SmallDatabase() {
  ProviderData data;
  data.countries.push_back(
      {"GB",
       "United Kingdom",
       {
           {"Vodafone",
            {Apn("internet", "Contract", "web", "web"), Apn("pp.vodafone.co.uk", "Prepaid", "wap", "wap")},
            {Apn("wap.vodafone.co.uk", "", "wap", "wap", "http://mms.vodafone.co.uk/servlets/mms", "212.183.137.12",
                 "8799")}},
           {"Data Only", {Apn("data.only.example", "")}, {}},
           {"Long Proxy", {}, {Apn("mms", "", "", "", "mmsc.example", "mms-proxy.long.example", "")}},
       }});
  data.countries.push_back({"IE", "Ireland", {{"Three Ireland", {Apn("3ireland.ie", "")}, {}}}});
  return data;
}

QStringList Entries(CDialogEx& dlg, int id) {
  QStringList entries;
  for (int i = 0; i < dlg.List(id)->count(); ++i) entries << dlg.List(id)->itemText(i);
  return entries;
}

QStringList Preview(CDialogEx& dlg) {
  QStringList values;
  for (int i = 0; i < 9; ++i) values << dlg.ItemText(IDC_PROVIDER_VALUE_FIRST + i);
  return values;
}

void Choose(CDialogEx& dlg, int id, int index) {
  dlg.List(id)->setCurrentIndex(index);
  emit dlg.List(id)->activated(index);
}

class ProviderDlgTest : public DialogTest {
 protected:
  ProviderData data = SmallDatabase();
};

TEST_F(ProviderDlgTest, ChoosingFillsThePreviewAndOkHandsOnTheNineValues) {
  host.QueueDialog([](CDialogEx& dlg) {
    // By name, though the database lists them by code.
    EXPECT_EQ(Entries(dlg, IDC_PROVIDER_COUNTRY), QStringList({"Ireland (IE)", "United Kingdom (GB)"}));
    Choose(dlg, IDC_PROVIDER_COUNTRY, 1);
    EXPECT_EQ(Entries(dlg, IDC_PROVIDER_LIST), QStringList({"Vodafone", "Data Only", "Long Proxy"}));
    EXPECT_EQ(Entries(dlg, IDC_PROVIDER_DATA_APN), QStringList({"internet (Contract)", "pp.vodafone.co.uk (Prepaid)"}));
    EXPECT_TRUE(dlg.IsItemEnabled(IDC_PROVIDER_DATA_APN));
    EXPECT_FALSE(dlg.IsItemEnabled(IDC_PROVIDER_MMS_APN));  // one MMS access point: nothing to choose
    Choose(dlg, IDC_PROVIDER_DATA_APN, 1);
    EXPECT_EQ(Preview(dlg), QStringList({"wap.vodafone.co.uk", "wap", "wap", "pp.vodafone.co.uk", "wap", "wap",
                                         "http://mms.vodafone.co.uk/servlets/mms", "212.183.137.12", "8799"}));
    EXPECT_EQ(dlg.ItemText(IDC_PROVIDER_NOTE), QString());
    dlg.Button(IDOK)->click();
  });
  CProviderDlg dlg(data, false, {});
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.Parameters(), (ManualParameters{"wap.vodafone.co.uk", "wap", "wap", "pp.vodafone.co.uk", "wap", "wap",
                                                "http://mms.vodafone.co.uk/servlets/mms", "212.183.137.12", "8799"}));
  EXPECT_EQ(host.Unscripted(), 0);
}

TEST_F(ProviderDlgTest, SearchNoMmsRefusedValueAndAnotherCountry) {
  CProviderDlg dlg(data, false, {});
  Open(dlg);
  Choose(dlg, IDC_PROVIDER_COUNTRY, 1);
  // The search narrows the list; the provider's missing MMS settings are said.
  Type(dlg, IDC_PROVIDER_SEARCH, QStringLiteral("only"));
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_LIST), QStringList({"Data Only"}));
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_MMS_APN), QStringList({"(none)"}));
  EXPECT_EQ(Preview(dlg), QStringList({"", "", "", "data.only.example", "", "", "", "", "(as it is)"}));
  EXPECT_EQ(dlg.ItemText(IDC_PROVIDER_NOTE), QStringLiteral("The database gives no MMS settings for this provider."));
  EXPECT_TRUE(dlg.IsItemEnabled(IDOK));

  // Nothing matches: nothing to take.
  Type(dlg, IDC_PROVIDER_SEARCH, QStringLiteral("zzz"));
  EXPECT_EQ(dlg.List(IDC_PROVIDER_LIST)->count(), 0);
  EXPECT_EQ(dlg.ItemText(IDC_PROVIDER_NOTE), QStringLiteral("No provider of any country matches the search."));
  EXPECT_FALSE(dlg.IsItemEnabled(IDOK));

  // A value the record cannot hold: refused with the reason, never cut.
  Type(dlg, IDC_PROVIDER_SEARCH, QStringLiteral("LONG"));
  EXPECT_EQ(dlg.ItemText(IDC_PROVIDER_NOTE),
            QStringLiteral("MMS proxy \"mms-proxy.long.example\" of Long Proxy is 22 characters long; the field "
                           "holds 15."));
  EXPECT_FALSE(dlg.IsItemEnabled(IDOK));
  EXPECT_EQ(Preview(dlg), QStringList(9, QString()));

  // Another country starts with its whole list.
  Choose(dlg, IDC_PROVIDER_COUNTRY, 0);
  EXPECT_EQ(dlg.ItemText(IDC_PROVIDER_SEARCH), QString());
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_LIST), QStringList({"Three Ireland"}));
  EXPECT_TRUE(dlg.IsItemEnabled(IDOK));
}

TEST_F(ProviderDlgTest, LockedViewShowsTheMaskAndTheAccessPointsByName) {
  CProviderDlg dlg(data, true, {});
  Open(dlg);
  Choose(dlg, IDC_PROVIDER_COUNTRY, 1);
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_DATA_APN), QStringList({"Contract", "Prepaid"}));
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_MMS_APN), QStringList({"Access point 1"}));
  EXPECT_EQ(Preview(dlg), QStringList(9, QStringLiteral("*****")));
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Parameters()[3], "internet");  // the values themselves are handed on
}

// Four countries, two with a Vodafone; by name Austria is the first.
class ProviderDlgCountriesTest : public DialogTest {
 protected:
  ProviderDlgCountriesTest() {
    ProviderLoad load = LoadProviderDatabase(CAMTUNE_PROVIDER_COUNTRIES_FIXTURE);
    EXPECT_TRUE(load.data) << load.error;
    if (load.data) data = std::move(*load.data);
  }
  ProviderData data;
};

// The chooser opens on the MMS / 4G dialog's catalogue country, matched by its
// code (the camera's names are its own: "America" is the United States), else
// on the locale's country, else on the first.
TEST_F(ProviderDlgCountriesTest, OpensOnTheCataloguesCountryElseTheLocalesElseTheFirst) {
  const CarrierCatalogue catalogue;
  const auto codeOf = [&catalogue](std::string_view name) {
    for (const CountryCarriers& c : catalogue.Countries())
      if (c.name == name) return std::string(c.code);
    ADD_FAILURE() << "no catalogue country " << name;
    return std::string();
  };
  struct Case {
    const char* locale;
    const char* catalogueCountry;  // nullptr: none (the record's is out of the catalogue)
    QString shown;
  };
  const Case cases[] = {
      {"de_DE", nullptr, "Germany (DE)"},         {"de_DE", "United Kingdom", "United Kingdom (GB)"},
      {"de_DE", "America", "United States (US)"}, {"de_DE", "France", "Germany (DE)"},  // not in this database
      {"en_US", "France", "United States (US)"},  {"en_GB", "Germany", "Germany (DE)"},
      {"fr_FR", "France", "Austria (AT)"},        {"C", nullptr, "Austria (AT)"},  // the POSIX locale names no country
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + ", " + (c.catalogueCountry ? c.catalogueCountry : "no catalogue country"));
    const ScopedLocale locale(QString::fromLatin1(c.locale));
    CProviderDlg dlg(data, false, c.catalogueCountry ? codeOf(c.catalogueCountry) : std::string());
    Open(dlg);
    EXPECT_EQ(dlg.List(IDC_PROVIDER_COUNTRY)->currentText(), c.shown);
    EXPECT_TRUE(dlg.IsItemEnabled(IDOK));  // its first provider is chosen
  }
}

// A search the chosen country does not answer lists every country's matches,
// each with its country, and the one taken fills the values.
TEST_F(ProviderDlgCountriesTest, SearchReachesEveryCountry) {
  CProviderDlg dlg(data, false, "AT");
  Open(dlg);
  Type(dlg, IDC_PROVIDER_SEARCH, QStringLiteral("vodafone"));
  EXPECT_EQ(dlg.List(IDC_PROVIDER_COUNTRY)->currentText(), QStringLiteral("Austria (AT)"));
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_LIST), QStringList({"Vodafone.de (Germany)", "Vodafone (United Kingdom)"}));
  Choose(dlg, IDC_PROVIDER_LIST, 1);
  EXPECT_EQ(Preview(dlg), QStringList({"wap.vodafone.co.uk", "", "", "internet", "web", "web",
                                       "http://mms.vodafone.co.uk/servlets/mms", "212.183.137.12", "8799"}));
  // Typing on keeps the provider chosen while the search still shows it.
  QTest::keyClick(dlg.Edit(IDC_PROVIDER_SEARCH), Qt::Key_Space);
  EXPECT_EQ(dlg.List(IDC_PROVIDER_LIST)->currentText(), QStringLiteral("Vodafone (United Kingdom)"));
  // Where the chosen country has a match, only its own show, without a country.
  Type(dlg, IDC_PROVIDER_SEARCH, QStringLiteral("a1"));
  EXPECT_EQ(Entries(dlg, IDC_PROVIDER_LIST), QStringList({"A1"}));
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.Parameters()[3], "a1.net");
}

}  // namespace
}  // namespace camtune::testing
