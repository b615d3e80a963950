// Picking, in any list of the MMS / 4G dialog, the entry it already shows
// changes nothing that OK stores.
#include <functional>

#include "MmsDialogFixture.h"

namespace camtune::testing {
namespace {

// These are positions in the dialog's lists. The record stores the same numbers, so the checks
// below compare its fields with them directly.
constexpr int kAuto = 0, kManual = 1;
constexpr int kUnitedKingdom = 36, kVodafone = 7, kFrance = 14;
constexpr int kVga = 0, kSmtp = 0, kSpecified = 1;
constexpr int kOther = 0, kGmail = 1;
constexpr int kStartTls = 2;

// Each case opens the dialog on the defaults with United Kingdom / Vodafone, makes its picks with
// the repeated one last, presses OK and then reads the record. A list handler that reacts to an
// unchanged entry as to a new one shows up as a lost value.
TEST_F(MmsDialogTest, PickingTheShownEntryAgainChangesNothingOkStores) {
  const struct {
    const char* what;
    std::function<void()> steps;  // on the opened dialog, the re-pick last
    // Runs after OK has closed the dialog and checks the record, not the controls.
    std::function<void()> stored;
  } cases[] = {
      {"Country United Kingdom again keeps Vodafone", [this] { Choose(IDC_COUNTRY, kUnitedKingdom); },
       [this] {
         EXPECT_EQ(config.Get(field::CountryIndex), kUnitedKingdom);
         // A newly chosen country starts at its first carrier, index 0, so a repeated pick handled
         // as a change would store 0 here instead of 7.
         EXPECT_EQ(config.Get(field::CarrierIndex), kVodafone);
         EXPECT_EQ(At(field::MmsApn), Stored("wap.vodafone.co.uk", field::MmsApn.width));
       }},
      {"Mode Auto again keeps the country chosen",
       [this] {
         // France differs from the record's country on purpose. Coming back from Manual to Auto
         // reloads the record's carrier, and a repeated Auto must not do that: it would bring back
         // 36 / 7 in place of 14 / 0.
         Choose(IDC_COUNTRY, kFrance);
         Choose(IDC_APN_MODE, kAuto);
       },
       [this] {
         EXPECT_EQ(config.Get(field::CountryIndex), kFrance);
         EXPECT_EQ(config.Get(field::CarrierIndex), 0);
       }},
      {"Mode Manual again keeps a typed parameter",
       [this] {
         Choose(IDC_APN_MODE, kManual);
         TypeInto(IDC_MMS_APN, "typed.apn");
         Choose(IDC_APN_MODE, kManual);
       },
       [this] { EXPECT_EQ(At(field::MmsApn), Stored("typed.apn", field::MmsApn.width)); }},
      {"Type Gmail again keeps StartTLS",
       [this] {
         Choose(IDC_DATA_OPTION, kSmtp);
         Choose(IDC_SMTP_TYPE, kGmail);
         // Set after the first Gmail pick, so the second pick is the only step that could replace
         // it with the preset's encryption.
         Choose(IDC_SMTP_ENCRYPT, kStartTls);
         Choose(IDC_SMTP_TYPE, kGmail);
       },
       [this] {
         EXPECT_EQ(config.Get(field::SmtpType), kGmail);
         EXPECT_EQ(config.Get(field::SmtpEncrypt), kStartTls);
       }},
      {"Type Other again keeps a typed server and port",
       [this] {
         // The defaults leave the SMTP fields disabled, so SMTP has to be chosen before anything
         // is typed there.
         Choose(IDC_DATA_OPTION, kSmtp);
         TypeInto(IDC_SMTP_SERVER, "smtp.typed.example");
         TypeInto(IDC_SMTP_PORT, "587");
         Choose(IDC_SMTP_TYPE, kOther);
       },
       [this] {
         EXPECT_EQ(At(field::SmtpServer), Stored("smtp.typed.example", field::SmtpServer.width));
         EXPECT_EQ(At(field::SmtpPort), Stored("587", field::SmtpPort.width));
       }},
      {"Data Option SMTP again keeps a typed address",
       [this] {
         Choose(IDC_DATA_OPTION, kSmtp);
         TypeInto(IDC_SMTP_EMAIL, "typed@example.com");
         TypeInto(IDC_MAILBOX1, "to@example.com");
         Choose(IDC_DATA_OPTION, kSmtp);
       },
       [this] {
         EXPECT_EQ(At(field::SmtpEmail), Stored("typed@example.com", field::SmtpEmail.width));
         EXPECT_EQ(At(field::Mailbox1), Stored("to@example.com", field::Mailbox1.width));
       }},
      {"MMS Option VGA again keeps a typed phone",
       [this] {
         Choose(IDC_MMS_OPTION, kVga);
         TypeInto(IDC_PHONE2, "5550100");
         Choose(IDC_MMS_OPTION, kVga);
       },
       [this] { EXPECT_EQ(At(field::Phone2), Stored("5550100", field::Phone2.width)); }},
      {"FTP Directory Specified again keeps a typed name",
       [this] {
         // The name field is disabled while Root is shown, so Specified comes first.
         Choose(IDC_FTP_DIRECTORY_CHOICE, kSpecified);
         TypeInto(IDC_FTP_DIRECTORY, "photos");
         Choose(IDC_FTP_DIRECTORY_CHOICE, kSpecified);
       },
       [this] { EXPECT_EQ(At(field::FtpDirectory), Stored("photos", field::FtpDirectory.width)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one record. It goes back to the defaults before the carrier is set, and both
    // happen before the dialog opens and reads them.
    ApplyDefaults(config);
    config.Set(field::CountryIndex, kUnitedKingdom);
    config.Set(field::CarrierIndex, kVodafone);
    OpenDialog();
    c.steps();
    PressOk();
    ASSERT_FALSE(StillOpen(*dlg));
    c.stored();
  }
}

}  // namespace
}  // namespace camtune::testing
