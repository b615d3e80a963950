// The provider chooser's form without widgets, over a small database of four
// countries (two with a Vodafone): where it opens, what a search finds and
// what OK hands on. The same cases natively and as WebAssembly under node.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/forms/ProviderChooserForm.h"
#include "providers/ProviderDatabase.h"

namespace camtune {
namespace {

class ProviderChooserFormTest : public ::testing::Test {
 protected:
  ProviderChooserFormTest() {
    ProviderLoad load = LoadProviderDatabase(CAMTUNE_PROVIDER_FIXTURES "/serviceproviders-countries.xml");
    EXPECT_TRUE(load.data) << load.error;
    if (load.data) data = std::move(*load.data);
  }
  static std::vector<std::string> Texts(const ChooserList& list) {
    std::vector<std::string> texts;
    for (const ChooserText& entry : list.entries)
      texts.push_back(entry.source.empty() ? entry.text : "tr:" + std::string(entry.source));
    return texts;
  }
  ProviderData data;
};

TEST_F(ProviderChooserFormTest, OpensOnTheCatalogueCodeElseTheLocalesElseTheFirstByName) {
  struct Case {
    const char* catalogueCode;
    const char* localeCode;
    const char* shown;
  };
  const Case cases[] = {
      {"gb", "DE", "United Kingdom (GB)"},
      {"FR", "DE", "Germany (DE)"},  // France is not in this database
      {"", "us", "United States (US)"},
      {"", "", "Austria (AT)"},  // the first by name, not by code
  };
  for (const Case& c : cases) {
    const ProviderChooserForm form(data, false, c.catalogueCode, c.localeCode);
    ASSERT_GE(form.Country(), 0);
    EXPECT_EQ(form.Countries()[std::size_t(form.Country())], c.shown) << c.catalogueCode << "/" << c.localeCode;
    EXPECT_TRUE(form.OkEnabled());  // its first provider is chosen
  }
  // The window's own order of names decides the list.
  const ProviderChooserForm reversed(data, false, "", "",
                                     [](const std::string& a, const std::string& b) { return a > b; });
  EXPECT_EQ(reversed.Countries(),
            (std::vector<std::string>{"United States (US)", "United Kingdom (GB)", "Germany (DE)", "Austria (AT)"}));
}

TEST_F(ProviderChooserFormTest, ASearchReachesEveryCountryAndOkHandsOnTheChosenValues) {
  ProviderChooserForm form(data, false, "AT", "");
  form.TypeSearch("vodafone");
  EXPECT_EQ(Texts(form.Providers()), (std::vector<std::string>{"Vodafone.de (Germany)", "Vodafone (United Kingdom)"}));
  form.ChooseProvider(1);
  EXPECT_EQ(form.Parameters(),
            (ManualParameters{"wap.vodafone.co.uk", std::string(), std::string(), "internet", "web", "web",
                              "http://mms.vodafone.co.uk/servlets/mms", "212.183.137.12", "8799"}));
  form.TypeSearch("vodafone ");  // typing on keeps the provider while the search shows it
  EXPECT_EQ(form.Providers().selection, 1);
  form.TypeSearch("zzz");
  EXPECT_TRUE(form.Providers().entries.empty());
  EXPECT_EQ(form.Note().source, "No provider of any country matches the search.");
  EXPECT_FALSE(form.OkEnabled());
  EXPECT_EQ(form.Parameters(), ManualParameters{});
  form.ChooseCountry(1);  // another country empties the search and lists all its providers
  EXPECT_EQ(form.Search(), "");
  EXPECT_EQ(Texts(form.Providers()), (std::vector<std::string>{"Telekom", "Vodafone.de"}));
}

TEST_F(ProviderChooserFormTest, ALockedViewPreviewsTheMaskAndNamesTheAccessPoints) {
  ProviderChooserForm form(data, true, "GB", "");
  form.ChooseProvider(1);
  EXPECT_EQ(Texts(form.DataApns()), (std::vector<std::string>{"tr:Access point %1"}));
  EXPECT_EQ(form.DataApns().entries[0].text, "1");
  EXPECT_FALSE(form.DataApns().enabled);  // one access point: nothing to choose
  // Every value, the empty ones too, goes by the mask.
  for (const ChooserText& shown : form.Preview()) EXPECT_EQ(shown, (ChooserText{"", "*****"}));
  EXPECT_EQ(form.Parameters()[3], "internet");  // the values themselves are handed on
}

TEST(RegionOfLanguageTagTest, TheRegionSubtagElseNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"de-DE", "DE"}, {"en_gb", "GB"}, {"zh-Hans-CN", "CN"}, {"fr", ""}, {"es-419", ""}, {"", ""}, {"DE", ""},
  };
  for (const auto& [tag, region] : cases) EXPECT_EQ(RegionOfLanguageTag(tag), region) << tag;
}

}  // namespace
}  // namespace camtune
