// The same choices on the MMS / 4G page, made in the dialog and given to
// camtune-cli set, write the same file, byte for byte.
#include <QProcess>
#include <QTemporaryDir>
#include <variant>

#include "MmsDialogFixture.h"
#include "config/ConfigFile.h"
#include "mms/MmsEditFields.h"

namespace camtune::testing {
namespace {

using enum MmsText;

// One choice, as the user makes it in the dialog and as set takes it.
struct Pick {
  int list;  // the dialog's list
  int position;
  std::string setting;  // NAME=VALUE for set
};
struct Typed {
  MmsText text;
  std::string value;
};
// Manual mode filled from the tests' small provider database: the chooser's
// picks in the dialog, Provider=COUNTRY/PROVIDER[/APN] for set.
struct FromDatabase {
  ProviderPick pick;
  std::string setting;
};
using Choice = std::variant<Pick, Typed, FromDatabase>;

Pick Mode(int m) { return {IDC_APN_MODE, m, std::string("ApnMode=") + (m == 0 ? "Auto" : "Manual")}; }
Pick SmtpType(int t, const char* name) { return {IDC_SMTP_TYPE, t, std::string("SmtpType=") + name}; }
Pick Encrypt(int e) { return {IDC_SMTP_ENCRYPT, e, "SmtpEncrypt=" + std::to_string(e)}; }
Pick Mms(int o) { return {IDC_MMS_OPTION, o, "MmsOption=" + std::to_string(o)}; }
Pick Data(int o) { return {IDC_DATA_OPTION, o, "DataOption=" + std::to_string(o)}; }

std::string NameOf(MmsText t) { return std::string(InfoOf(SlotOf(t).field).name); }

// A record with a value in every text of the page, in Manual mode, SMTP
// delivery through the user's own server, MMS in VGA and a directory.
CameraConfig FullRecord() {
  CameraConfig c = FactoryDefaultConfig();
  c.Set(field::ApnMode, 1);
  c.Set(field::CountryIndex, 15);  // Germany, O2
  c.Set(field::CarrierIndex, 1);
  c.Set(field::MmsOption, 0);
  c.Set(field::DataOption, 0);
  c.Set(field::SmtpType, 0);
  c.Set(field::SmtpEncrypt, 2);
  for (const MmsTextSlot& s : kMmsStoringOrder)
    c.SetText(s.field, u"v" + std::u16string(1, char16_t(u'a' + int(s.text))));
  return c;
}

class MmsPageRoadsTest : public MmsDialogTest {
 protected:
  // The dialog: the choices in the order a user goes down the page, each
  // list first, then the typing; then OK.
  CameraConfig ThroughDialog(const CameraConfig& start, const std::vector<Choice>& choices) {
    config = start;
    OpenDialog();
    for (const int list :
         {IDC_APN_MODE, IDC_COUNTRY, IDC_OPERATOR, IDC_SMTP_TYPE, IDC_SMTP_ENCRYPT, IDC_MMS_OPTION, IDC_DATA_OPTION}) {
      for (const Choice& c : choices)
        if (const auto* p = std::get_if<Pick>(&c); p && p->list == list) Choose(list, p->position);
    }
    for (const Choice& c : choices)
      if (const auto* d = std::get_if<FromDatabase>(&c)) FillFromDatabase(d->pick);
    for (const Choice& c : choices) {
      const auto* t = std::get_if<Typed>(&c);
      if (!t) continue;
      const QString value = QString::fromStdString(t->value);
      if (t->text == FtpDirectory) Choose(IDC_FTP_DIRECTORY_CHOICE, value.isEmpty() ? 0 : 1);
      TypeInto(FieldIdOf(t->text), value);
    }
    PressOk();
    EXPECT_EQ(dlg->result(), IDOK);
    return config;
  }

  // camtune-cli set on a file that holds `start`.
  CameraConfig ThroughSet(const CameraConfig& start, const std::vector<Choice>& choices) {
    const QString file = dir.filePath("set.cfg");
    EXPECT_TRUE(SaveConfigFile(file.toStdString(), start).ok);
    QStringList args{"set", file};
    for (const Choice& c : choices) {
      if (const auto* p = std::get_if<Pick>(&c)) args << QString::fromStdString(p->setting);
      if (const auto* t = std::get_if<Typed>(&c)) args << QString::fromStdString(NameOf(t->text) + "=" + t->value);
      if (const auto* d = std::get_if<FromDatabase>(&c))
        args << QString::fromStdString(d->setting) << "--database" << CAMTUNE_PROVIDER_FIXTURE;
    }
    QProcess cli;
    cli.start(CAMTUNE_CLI, args);
    // Far past camtune-cli's own 30 s wait for a held file, so that a run that
    // gives up says why instead of being cut off (wine starts slowly under load).
    EXPECT_TRUE(cli.waitForFinished(120000)) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    CameraConfig written;
    EXPECT_TRUE(LoadConfigFile(file.toStdString(), written).ok());
    return written;
  }

  QTemporaryDir dir;
};

TEST_F(MmsPageRoadsTest, DialogAndSetWriteTheSameFileForTheSameChoices) {
  ASSERT_TRUE(dir.isValid());
  const CameraConfig defaults = FactoryDefaultConfig();
  const CameraConfig full = FullRecord();
  CameraConfig autoFull = full;
  autoFull.Set(field::ApnMode, 0);
  const struct {
    const char* what;
    const CameraConfig& start;
    std::vector<Choice> choices;
  } rows[] = {
      {"a carrier on the factory defaults",
       defaults,
       {Pick{IDC_COUNTRY, 36, "Carrier=36/7"}, Pick{IDC_OPERATOR, 7, ""}}},
      {"Manual mode with typed parameters",
       defaults,
       {Mode(1), Typed{MmsApn, " my apn "}, Typed{MmscUrl, "//mms.example.org/ x"}, Typed{MmsProxy, "10.0.0.1:80"},
        Typed{MmsPort, "80 80"}}},
      {"MMS and SMTP delivery through a provider",
       defaults,
       {Mms(1), Data(0), SmtpType(1, "Gmail"), Typed{Phone1, "555 0100"}, Typed{Phone3, "+44 1"},
        Typed{SmtpEmail, "me@example.org"}, Typed{SmtpPassword, " s3cret pw "}, Typed{Mailbox1, "a@b.org; c@d.org,"}}},
      {"FTP delivery with MMS off: Phone 1 only",
       defaults,
       {Mms(2), Data(1), Typed{Phone1, "123"}, Typed{FtpServer, "ftp.example.org"}, Typed{FtpPort, "21"},
        Typed{FtpAccount, "cam 1"}, Typed{FtpPassword, "p w"}, Typed{FtpDirectory, " pics "}}},
      {"MMS switched off blanks the phones", full, {Mms(2)}},
      {"FTP delivery blanks the mailboxes and SMTP, keeps the FTP texts", full, {Data(1)}},
      {"data off", full, {Data(2), Mms(1)}},
      {"a provider's server, port and encryption", full, {SmtpType(4, "Yahoo")}},
      {"back to the user's own server",
       full,
       {SmtpType(0, "Other"), Typed{SmtpServer, "smtp.example.org"}, Typed{SmtpPort, "2525"}, Encrypt(1)}},
      {"Auto mode stores the record's carrier", full, {Mode(0)}},
      {"Manual mode blanks the carrier's parameters", autoFull, {Mode(1), Typed{DataApn, "own.apn"}}},
      {"a new carrier in Auto mode", autoFull, {Pick{IDC_COUNTRY, 8, "Carrier=8/2"}, Pick{IDC_OPERATOR, 2, ""}}},
      {"the directory goes to Root", full, {Typed{FtpDirectory, ""}}},
      {"one mailbox typed", full, {Typed{Mailbox2, "x@y.org"}}},
      // The view is locked: the dialog fills the fields masked.
      {"a provider's access points from Auto mode",
       defaults,
       {Pick{IDC_APN_MODE, 1, ""}, FromDatabase{{0, 0, 1}, "Provider=GB/Vodafone/pp.vodafone.co.uk"}}},
      {"a provider without MMS settings or port", full, {FromDatabase{{0, 1}, "Provider=gb/DATA ONLY"}}},
      {"a provider's values with the data APN typed over",
       full,
       {FromDatabase{{0, 0}, "Provider=United Kingdom/vodafone"}, Typed{DataApn, "own.apn"}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const CameraConfig dialog = ThroughDialog(r.start, r.choices);
    std::vector<Choice> forSet;
    for (const Choice& c : r.choices)
      if (const auto* p = std::get_if<Pick>(&c); !p || !p->setting.empty()) forSet.push_back(c);
    ASSERT_EQ(host.Unscripted(), 0);
    const CameraConfig set = ThroughSet(r.start, forSet);
    for (std::size_t i = 0; i < kConfigSize; ++i)
      EXPECT_EQ(set.Image()[i], dialog.Image()[i]) << "offset 0x" << std::hex << i;
  }
}

}  // namespace
}  // namespace camtune::testing
