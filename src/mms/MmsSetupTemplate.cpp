#include "mms/MmsSetupTemplate.h"

#include "mms/MmsSetupIds.h"

namespace camtune {
namespace {

// Widths, in average characters, of what a field shows at once; longer texts scroll.
constexpr int kNameWidth = 22;   // APNs, accounts, passwords, servers, mailboxes (32 stored)
constexpr int kUrlWidth = 30;    // MMSC address (50 stored)
constexpr int kProxyWidth = 15;  // an IPv4 address in full
constexpr int kPortWidth = 6;
constexpr int kPhoneWidth = 16;
constexpr int kFolderWidth = 14;  // FTP directory, beside its hint

// A label and its field on one row of a group box; the label comes first, so
// it names the field for screen readers.
void Row(std::vector<ControlSpec>& c, int box, int row, const char* label, int id, ControlKind kind, int width,
         unsigned style = ControlStyle::None) {
  c.push_back({IDC_STATIC, ControlKind::Label, label, {row, 0, 1, 1, box}});
  c.push_back({id, kind, "", {row, 1, 1, 2, box, Qt::AlignLeft}, style, width});
}

void Box(std::vector<ControlSpec>& c, int box, const char* title, int row, int column, int rowSpan = 1) {
  c.push_back({box, ControlKind::GroupBox, title, {row, column, rowSpan, 1, 0, Qt::AlignTop}});
}

std::vector<ControlSpec> Controls() {
  using K = ControlKind;
  std::vector<ControlSpec> c;

  // Across the top: the mode, the carrier and the delivery choices.
  Box(c, IDC_SETUP_BOX, QT_TRANSLATE_NOOP("camtune", "Setup"), 0, 0);
  c.back().place.columnSpan = 3;
  c.back().place.alignment = {};
  const auto setup = [&](int row, int column, const char* label, int id, int width) {
    c.push_back({IDC_STATIC, K::Label, label, {row, column, 1, 1, IDC_SETUP_BOX}});
    c.push_back({id, K::DropDownList, "", {row, column + 1, 1, 1, IDC_SETUP_BOX, Qt::AlignLeft}, 0, width});
  };
  setup(0, 0, QT_TRANSLATE_NOOP("camtune", "Mode"), IDC_APN_MODE, 8);
  setup(0, 2, QT_TRANSLATE_NOOP("camtune", "Country"), IDC_COUNTRY, 15);
  setup(0, 4, QT_TRANSLATE_NOOP("camtune", "Operator"), IDC_OPERATOR, 18);
  setup(1, 0, QT_TRANSLATE_NOOP("camtune", "MMS Option"), IDC_MMS_OPTION, 8);
  setup(1, 2, QT_TRANSLATE_NOOP("camtune", "Data Option"), IDC_DATA_OPTION, 8);
  c.push_back({IDC_SHOW_PARAMETERS,
               K::CheckBox,
               QT_TRANSLATE_NOOP("camtune", "Show 4G Parameters"),
               {1, 4, 1, 2, IDC_SETUP_BOX, Qt::AlignLeft}});
  // Manual mode from the provider database. It takes the free end of the
  // second row, under the Operator list, so that no other control moves.
  c.push_back({IDC_PROVIDER_DATABASE,
               K::PushButton,
               QT_TRANSLATE_NOOP("camtune", "Provider database..."),
               {1, 5, 1, 1, IDC_SETUP_BOX, Qt::AlignRight}});

  // First column: the network parameters a carrier supplies.
  Box(c, IDC_MMS_APN_BOX, QT_TRANSLATE_NOOP("camtune", "MMS APN"), 1, 0);
  Row(c, IDC_MMS_APN_BOX, 0, QT_TRANSLATE_NOOP("camtune", "APN"), IDC_MMS_APN, K::Edit, kNameWidth);
  Row(c, IDC_MMS_APN_BOX, 1, QT_TRANSLATE_NOOP("camtune", "Account"), IDC_MMS_ACCOUNT, K::Edit, kNameWidth);
  Row(c, IDC_MMS_APN_BOX, 2, QT_TRANSLATE_NOOP("camtune", " Password"), IDC_MMS_PASSWORD, K::Edit, kNameWidth);

  Box(c, IDC_MMS_SERVER_BOX, QT_TRANSLATE_NOOP("camtune", "MMS Server"), 2, 0);
  c.push_back({IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("camtune", "URL"), {0, 0, 1, 1, IDC_MMS_SERVER_BOX}});
  c.push_back(
      {IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("camtune", "(MMSC)"), {1, 0, 1, 1, IDC_MMS_SERVER_BOX, Qt::AlignTop}});
  c.push_back({IDC_MMSC_URL, K::Edit, "", {0, 1, 1, 2, IDC_MMS_SERVER_BOX, Qt::AlignLeft}, 0, kUrlWidth});
  Row(c, IDC_MMS_SERVER_BOX, 2, QT_TRANSLATE_NOOP("camtune", "Proxy (IP)"), IDC_MMS_PROXY, K::Edit, kProxyWidth);
  Row(c, IDC_MMS_SERVER_BOX, 3, QT_TRANSLATE_NOOP("camtune", "Port"), IDC_MMS_PORT, K::Edit, kPortWidth);

  Box(c, IDC_DATA_APN_BOX, QT_TRANSLATE_NOOP("camtune", "Data APN"), 3, 0);
  Row(c, IDC_DATA_APN_BOX, 0, QT_TRANSLATE_NOOP("camtune", "APN"), IDC_DATA_APN, K::Edit, kNameWidth);
  Row(c, IDC_DATA_APN_BOX, 1, QT_TRANSLATE_NOOP("camtune", "Account"), IDC_DATA_ACCOUNT, K::Edit, kNameWidth);
  Row(c, IDC_DATA_APN_BOX, 2, QT_TRANSLATE_NOOP("camtune", "Password"), IDC_DATA_PASSWORD, K::Edit, kNameWidth);

  // Second column: who gets the pictures by MMS, and the mail server.
  Box(c, IDC_PHONE_BOX, QT_TRANSLATE_NOOP("camtune", "Phone Number"), 1, 1);
  Row(c, IDC_PHONE_BOX, 0, QT_TRANSLATE_NOOP("camtune", "Phone 1"), IDC_PHONE1, K::Edit, kPhoneWidth);
  Row(c, IDC_PHONE_BOX, 1, QT_TRANSLATE_NOOP("camtune", "Phone 2"), IDC_PHONE2, K::Edit, kPhoneWidth);
  Row(c, IDC_PHONE_BOX, 2, QT_TRANSLATE_NOOP("camtune", "Phone 3"), IDC_PHONE3, K::Edit, kPhoneWidth);

  Box(c, IDC_SMTP_BOX, QT_TRANSLATE_NOOP("camtune", "SMTP Server"), 2, 1, 2);
  Row(c, IDC_SMTP_BOX, 0, QT_TRANSLATE_NOOP("camtune", "Type"), IDC_SMTP_TYPE, K::DropDownList, 10);
  Row(c, IDC_SMTP_BOX, 1, QT_TRANSLATE_NOOP("camtune", "Encrypt"), IDC_SMTP_ENCRYPT, K::DropDownList, 10);
  Row(c, IDC_SMTP_BOX, 2, QT_TRANSLATE_NOOP("camtune", "Server"), IDC_SMTP_SERVER, K::Edit, kNameWidth);
  Row(c, IDC_SMTP_BOX, 3, QT_TRANSLATE_NOOP("camtune", "Port"), IDC_SMTP_PORT, K::Edit, kPortWidth);
  Row(c, IDC_SMTP_BOX, 4, QT_TRANSLATE_NOOP("camtune", "Email"), IDC_SMTP_EMAIL, K::Edit, kNameWidth);
  Row(c, IDC_SMTP_BOX, 5, QT_TRANSLATE_NOOP("camtune", "Password"), IDC_SMTP_PASSWORD, K::Edit, kNameWidth,
      ControlStyle::Password);

  // Third column: the FTP server, and who gets the pictures by e-mail.
  Box(c, IDC_FTP_BOX, QT_TRANSLATE_NOOP("camtune", "FTP Server"), 1, 2, 2);
  Row(c, IDC_FTP_BOX, 0, QT_TRANSLATE_NOOP("camtune", "Server"), IDC_FTP_SERVER, K::Edit, kNameWidth);
  Row(c, IDC_FTP_BOX, 1, QT_TRANSLATE_NOOP("camtune", "Port"), IDC_FTP_PORT, K::Edit, kPortWidth);
  Row(c, IDC_FTP_BOX, 2, QT_TRANSLATE_NOOP("camtune", "Account"), IDC_FTP_ACCOUNT, K::Edit, kNameWidth);
  Row(c, IDC_FTP_BOX, 3, QT_TRANSLATE_NOOP("camtune", "Password"), IDC_FTP_PASSWORD, K::Edit, kNameWidth,
      ControlStyle::Password);
  Row(c, IDC_FTP_BOX, 4, QT_TRANSLATE_NOOP("camtune", "FTP Directory"), IDC_FTP_DIRECTORY_CHOICE, K::DropDownList, 10);
  c.push_back({IDC_FTP_DIRECTORY, K::Edit, "", {5, 1, 1, 1, IDC_FTP_BOX, Qt::AlignLeft}, 0, kFolderWidth});
  c.push_back({IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("camtune", "Must Existed"), {5, 2, 1, 1, IDC_FTP_BOX}});

  Box(c, IDC_MAILBOX_BOX, QT_TRANSLATE_NOOP("camtune", "Recipient Email"), 3, 2);
  Row(c, IDC_MAILBOX_BOX, 0, QT_TRANSLATE_NOOP("camtune", "MailBox 1"), IDC_MAILBOX1, K::Edit, kNameWidth);
  Row(c, IDC_MAILBOX_BOX, 1, QT_TRANSLATE_NOOP("camtune", "MailBox 2"), IDC_MAILBOX2, K::Edit, kNameWidth);
  Row(c, IDC_MAILBOX_BOX, 2, QT_TRANSLATE_NOOP("camtune", "MailBox 3"), IDC_MAILBOX3, K::Edit, kNameWidth);

  c.push_back({IDOK, K::DefaultPushButton, QT_TRANSLATE_NOOP("camtune", "OK"), {4, 1, 1, 1, 0, Qt::AlignRight}});
  c.push_back({IDCANCEL, K::PushButton, QT_TRANSLATE_NOOP("camtune", "Cancel"), {4, 2, 1, 1, 0, Qt::AlignLeft}});
  return c;
}

}  // namespace

const DialogTemplate& MmsSetupTemplate() {
  static const DialogTemplate t{
      .id = IDD_MMS_SETUP, .caption = QT_TRANSLATE_NOOP("camtune", "MMS / 4G Setup"), .controls = Controls()};
  return t;
}

}  // namespace camtune
