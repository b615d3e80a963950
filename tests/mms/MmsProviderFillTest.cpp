// Manual mode filled from the mobile provider database: the "Provider
// database..." button of the MMS / 4G dialog, the chooser it opens, what the
// nine fields show and what OK stores.
#include <QTemporaryDir>
#include <functional>

#include "MmsDialogFixture.h"
#include "mms/ProviderIds.h"

namespace camtune::testing {
namespace {

constexpr int kAuto = 0, kManual = 1;

// Vodafone of the United Kingdom in the tests' small database, with its
// prepaid data access point: the nine values, in the order of the fields.
const QStringList kVodafonePrepaid = {
    "wap.vodafone.co.uk", "wap", "wap", "pp.vodafone.co.uk", "wap", "wap", "http://mms.vodafone.co.uk/servlets/mms",
    "212.183.137.12",     "8799"};

class MmsProviderFillTest : public MmsDialogTest {
 protected:
  // Opens the dialog in Manual mode on a record with typed parameters; with
  // `unlocked`, the view was unlocked in Auto mode first.
  void OpenManual(bool unlocked) {
    config.Set(field::ApnMode, unlocked ? kAuto : kManual);
    config.SetText(field::MmsPort, u"9201");
    config.SetText(field::DataApn, u"typed.apn");
    OpenDialog();
    if (unlocked) {
      ClickShowParameters();
      ASSERT_TRUE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
      Choose(IDC_APN_MODE, kManual);  // the box stays checked; the fields are blank
      TypeInto(IDC_MMS_PORT, "9201");
      TypeInto(IDC_DATA_APN, "typed.apn");
    }
  }

  QStringList StoredParameters() const {
    QStringList stored;
    for (const MmsText t : kCarrierParameters) stored << QString::fromStdU16String(config.Text(SlotOf(t).field));
    return stored;
  }
};

TEST_F(MmsProviderFillTest, ButtonIsForManualModeOnly) {
  OpenDialog();
  EXPECT_FALSE(Enabled(IDC_PROVIDER_DATABASE));
  EXPECT_EQ(dlg->ItemText(IDC_PROVIDER_DATABASE), "Provider database...");
  Choose(IDC_APN_MODE, kManual);
  EXPECT_TRUE(Enabled(IDC_PROVIDER_DATABASE));
  Choose(IDC_APN_MODE, kAuto);
  EXPECT_FALSE(Enabled(IDC_PROVIDER_DATABASE));

  // A damaged ApnMode leaves the fields to the user, as Manual mode does.
  config.Set(field::ApnMode, 7);
  OpenDialog();
  EXPECT_TRUE(Enabled(IDC_PROVIDER_DATABASE));
}

// The chooser's OK fills the nine fields, in clear while the view is unlocked
// and masked while it is locked; OK stores the values either way, never the
// mask, and the user's own typing in a field wins.
TEST_F(MmsProviderFillTest, FilledValuesAreShownOrMaskedAndStored) {
  const QStringList masks(9, kMask);
  QStringList typedOver = kVodafonePrepaid;
  typedOver[3] = "own.apn";
  QStringList noMms = {"", "", "", "data.only.example", "", "", "", "", "9201"};
  const struct {
    const char* what;
    bool unlocked;
    ProviderPick pick;
    QStringList shown;     // after the chooser's OK
    const char* typedApn;  // then typed into the data APN field, if any
    QStringList stored;
  } cases[] = {
      {"unlocked", true, {0, 0, 1}, kVodafonePrepaid, nullptr, kVodafonePrepaid},
      {"locked", false, {0, 0, 1}, masks, nullptr, kVodafonePrepaid},
      {"unlocked, the data APN typed over", true, {0, 0, 1}, kVodafonePrepaid, "own.apn", typedOver},
      {"locked, the data APN typed over the mask", false, {0, 0, 1}, masks, "own.apn", typedOver},
      // No MMS settings: the MMS values are emptied; no port: it stays as typed.
      {"unlocked, no MMS and no port", true, {0, 1}, noMms, nullptr, noMms},
      {"locked, no MMS and no port",
       false,
       {0, 1},
       {kMask, kMask, kMask, kMask, kMask, kMask, kMask, kMask, "9201"},
       nullptr,
       noMms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ApplyDefaults(config);
    OpenManual(c.unlocked);
    FillFromDatabase(c.pick);
    EXPECT_EQ(ParametersShown(), c.shown);
    for (const int id : kParameterIds) EXPECT_TRUE(Enabled(id)) << id;
    if (c.typedApn) TypeInto(IDC_DATA_APN, c.typedApn);
    PressOk();
    ASSERT_EQ(dlg->result(), IDOK);
    EXPECT_EQ(config.Get(field::ApnMode), kManual);
    EXPECT_EQ(StoredParameters(), c.stored);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.Unscripted(), 0);
  }
}

// The chooser opens on the catalogue country that Auto mode showed last: the
// record's, or the one the user picked there before switching to Manual.
TEST_F(MmsProviderFillTest, ChooserOpensOnTheCataloguesCountry) {
  providers = ProviderDatabase(ProviderSearch{CAMTUNE_PROVIDER_COUNTRIES_FIXTURE, {}});
  const ScopedLocale locale(QStringLiteral("fr_FR"));  // a country this database lacks
  constexpr int kAmerica = 0, kFrance = 14, kGermany = 15;
  const struct {
    const char* what;
    int recordCountry;
    int pickedInAuto;  // -1: the record is in Manual mode
    QString shown;
  } cases[] = {
      {"the record's", kAmerica, -1, "United States (US)"},
      {"picked in Auto mode", kAmerica, kGermany, "Germany (DE)"},
      {"the record's, which the database lacks", kFrance, -1, "Austria (AT)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ApplyDefaults(config);
    config.Set(field::CountryIndex, std::uint8_t(c.recordCountry));
    config.Set(field::CarrierIndex, 0);
    config.Set(field::ApnMode, c.pickedInAuto < 0 ? kManual : kAuto);
    OpenDialog();
    if (c.pickedInAuto >= 0) {
      Choose(IDC_COUNTRY, c.pickedInAuto);
      Choose(IDC_APN_MODE, kManual);
    }
    QString shown;
    host.QueueDialog([&shown](CDialogEx& chooser) {
      shown = chooser.List(IDC_PROVIDER_COUNTRY)->currentText();
      chooser.Button(IDCANCEL)->click();
    });
    dlg->Button(IDC_PROVIDER_DATABASE)->click();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(host.Unscripted(), 0);
  }
}

// What the fill leaves behind when the user changes course.
TEST_F(MmsProviderFillTest, CancelAndModeChangesLeaveNoHiddenValue) {
  const QStringList typed = {"", "", "", "typed.apn", "", "", "", "", "9201"};
  const QStringList blank(9, QString());
  const struct {
    const char* what;
    std::function<void()> steps;
    QStringList stored;
  } cases[] = {
      {"the chooser cancelled",
       [this] {
         FillFromDatabase({0, 0}, false);
       },
       typed},
      // Auto and back to Manual blanks the fields: the masked values go with them.
      {"Auto and back to Manual after a masked fill",
       [this] {
         FillFromDatabase({0, 0});
         Choose(IDC_APN_MODE, kAuto);
         Choose(IDC_APN_MODE, kManual);
       },
       blank},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ApplyDefaults(config);
    OpenManual(false);
    c.steps();
    PressOk();
    ASSERT_EQ(dlg->result(), IDOK);
    EXPECT_EQ(StoredParameters(), c.stored);
    EXPECT_EQ(host.Unscripted(), 0);
  }
}

TEST_F(MmsProviderFillTest, NoDatabaseSaysWhyAndChangesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string missing = dir.filePath("serviceproviders.xml").toStdString();
  providers = ProviderDatabase(ProviderSearch{missing, {}});
  OpenManual(false);
  const QStringList before = ParametersShown();
  dlg->Button(IDC_PROVIDER_DATABASE)->click();
  ExpectOwnMessages({QString::fromStdString("The mobile provider database " + missing +
                                            " cannot be read: No such file or directory.")});
  EXPECT_TRUE(Enabled(IDC_PROVIDER_DATABASE));
  EXPECT_EQ(ParametersShown(), before);
  EXPECT_EQ(host.Unscripted(), 0);
}

}  // namespace
}  // namespace camtune::testing
