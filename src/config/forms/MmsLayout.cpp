#include "config/forms/MmsLayout.h"

#include <algorithm>
#include <array>

namespace camtune {
namespace {

using enum MmsText;
using B = MmsBox;
using K = MmsControl;
using A = MmsAlign;

// Widths, in average characters, of what a field shows at once; longer texts scroll.
constexpr int kNameWidth = 22;   // APNs, accounts, passwords, servers, mailboxes (32 stored)
constexpr int kUrlWidth = 30;    // MMSC address (50 stored)
constexpr int kProxyWidth = 15;  // an IPv4 address in full
constexpr int kPortWidth = 6;
constexpr int kPhoneWidth = 16;
constexpr int kFolderWidth = 14;  // FTP directory, beside its hint
constexpr int kListWidth = 10;    // SMTP type and encryption, FTP directory choice

// An item at a cell of its box's grid; the helpers below set the rest.
constexpr MmsLayoutItem At(K kind, B box, int row, int column, std::string_view text = {}, A align = A::Fill,
                           int columnSpan = 1) {
  MmsLayoutItem item;
  item.kind = kind;
  item.box = box;
  item.row = row;
  item.column = column;
  item.text = text;
  item.align = align;
  item.columnSpan = columnSpan;
  return item;
}

constexpr MmsLayoutItem Box(B box, std::string_view title, int row, int column, int rowSpan = 1) {
  MmsLayoutItem item = At(K::Box, box, row, column, title, A::Top);
  item.rowSpan = rowSpan;
  return item;
}

constexpr MmsLayoutItem Label(B box, std::string_view text, int row, int column = 0, A align = A::Fill) {
  return At(K::Label, box, row, column, text, align);
}

constexpr MmsLayoutItem Field(B box, MmsText field, int row, int column, int columnSpan, int width,
                              bool password = false) {
  MmsLayoutItem item = At(K::Field, box, row, column, {}, A::Left, columnSpan);
  item.field = field;
  item.widthChars = width;
  item.password = password;
  return item;
}

constexpr MmsLayoutItem List(B box, MmsList list, int row, int column, int columnSpan, int width) {
  MmsLayoutItem item = At(K::List, box, row, column, {}, A::Left, columnSpan);
  item.list = list;
  item.widthChars = width;
  return item;
}

// A setting of the Setup box: its label, then its list in the next column.
constexpr std::array<MmsLayoutItem, 2> Setting(std::string_view label, MmsList list, int row, int column, int width) {
  return {Label(B::Setup, label, row, column), List(B::Setup, list, row, column + 1, 1, width)};
}

// A label and its field on one row of a group box; the label comes first, so
// it names the field for screen readers.
constexpr std::array<MmsLayoutItem, 2> Row(B box, int row, std::string_view label, MmsText field, int width,
                                           bool password = false) {
  return {Label(box, label, row), Field(box, field, row, 1, 2, width, password)};
}
constexpr std::array<MmsLayoutItem, 2> ListRow(B box, int row, std::string_view label, MmsList list, int width) {
  return {Label(box, label, row), List(box, list, row, 1, 2, width)};
}

template <std::size_t... N>
constexpr auto Join(const std::array<MmsLayoutItem, N>&... parts) {
  std::array<MmsLayoutItem, (N + ...)> all{};
  std::size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + i), i += N), ...);
  return all;
}

template <typename... Items>
constexpr std::array<MmsLayoutItem, sizeof...(Items)> One(const Items&... items) {
  return {items...};
}

constexpr auto kItems = Join(
    // Across the top: the mode, the carrier and the delivery choices.
    One(At(K::Box, B::Setup, 0, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "Setup"), A::Fill, 3)),
    Setting(CAMTUNE_TRANSLATE_NOOP("camtune", "Mode"), MmsList::Mode, 0, 0, 8),
    Setting(CAMTUNE_TRANSLATE_NOOP("camtune", "Country"), MmsList::Country, 0, 2, 15),
    Setting(CAMTUNE_TRANSLATE_NOOP("camtune", "Operator"), MmsList::Operator, 0, 4, 18),
    Setting(CAMTUNE_TRANSLATE_NOOP("camtune", "MMS Option"), MmsList::MmsOption, 1, 0, 8),
    Setting(CAMTUNE_TRANSLATE_NOOP("camtune", "Data Option"), MmsList::DataOption, 1, 2, 8),
    One(At(K::ViewBox, B::Setup, 1, 4, CAMTUNE_TRANSLATE_NOOP("camtune", "Show 4G Parameters"), A::Left, 2),
        // Manual mode from the provider database. It takes the free end of the
        // second row, under the Operator list, so that no other control moves.
        At(K::ProviderDatabase, B::Setup, 1, 5, CAMTUNE_TRANSLATE_NOOP("camtune", "Provider database..."), A::Right)),

    // First column: the network parameters a carrier supplies.
    One(Box(B::MmsApn, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS APN"), 1, 0)),
    Row(B::MmsApn, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "APN"), MmsApn, kNameWidth),
    Row(B::MmsApn, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "Account"), MmsAccount, kNameWidth),
    Row(B::MmsApn, 2, CAMTUNE_TRANSLATE_NOOP("camtune", " Password"), MmsPassword, kNameWidth),

    One(Box(B::MmsServer, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS Server"), 2, 0),
        Label(B::MmsServer, CAMTUNE_TRANSLATE_NOOP("camtune", "URL"), 0),
        Label(B::MmsServer, CAMTUNE_TRANSLATE_NOOP("camtune", "(MMSC)"), 1, 0, A::Top)),
    One([] {
      MmsLayoutItem url = Field(B::MmsServer, MmscUrl, 0, 1, 2, kUrlWidth);
      url.name = CAMTUNE_TRANSLATE_NOOP("camtune", "URL (MMSC)");
      return url;
    }()),
    Row(B::MmsServer, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "Proxy (IP)"), MmsProxy, kProxyWidth),
    Row(B::MmsServer, 3, CAMTUNE_TRANSLATE_NOOP("camtune", "Port"), MmsPort, kPortWidth),

    One(Box(B::DataApn, CAMTUNE_TRANSLATE_NOOP("camtune", "Data APN"), 3, 0)),
    Row(B::DataApn, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "APN"), DataApn, kNameWidth),
    Row(B::DataApn, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "Account"), DataAccount, kNameWidth),
    Row(B::DataApn, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "Password"), DataPassword, kNameWidth),

    // Second column: who gets the pictures by MMS, and the mail server.
    One(Box(B::Phone, CAMTUNE_TRANSLATE_NOOP("camtune", "Phone Number"), 1, 1)),
    Row(B::Phone, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "Phone 1"), Phone1, kPhoneWidth),
    Row(B::Phone, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "Phone 2"), Phone2, kPhoneWidth),
    Row(B::Phone, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "Phone 3"), Phone3, kPhoneWidth),

    One(Box(B::Smtp, CAMTUNE_TRANSLATE_NOOP("camtune", "SMTP Server"), 2, 1, 2)),
    ListRow(B::Smtp, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "Type"), MmsList::SmtpType, kListWidth),
    ListRow(B::Smtp, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "Encrypt"), MmsList::SmtpEncrypt, kListWidth),
    Row(B::Smtp, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "Server"), SmtpServer, kNameWidth),
    Row(B::Smtp, 3, CAMTUNE_TRANSLATE_NOOP("camtune", "Port"), SmtpPort, kPortWidth),
    Row(B::Smtp, 4, CAMTUNE_TRANSLATE_NOOP("camtune", "Email"), SmtpEmail, kNameWidth),
    Row(B::Smtp, 5, CAMTUNE_TRANSLATE_NOOP("camtune", "Password"), SmtpPassword, kNameWidth, true),

    // Third column: the FTP server, and who gets the pictures by e-mail.
    One(Box(B::Ftp, CAMTUNE_TRANSLATE_NOOP("camtune", "FTP Server"), 1, 2, 2)),
    Row(B::Ftp, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "Server"), FtpServer, kNameWidth),
    Row(B::Ftp, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "Port"), FtpPort, kPortWidth),
    Row(B::Ftp, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "Account"), FtpAccount, kNameWidth),
    Row(B::Ftp, 3, CAMTUNE_TRANSLATE_NOOP("camtune", "Password"), FtpPassword, kNameWidth, true),
    ListRow(B::Ftp, 4, CAMTUNE_TRANSLATE_NOOP("camtune", "FTP Directory"), MmsList::FtpDirectory, kListWidth), One([] {
      MmsLayoutItem folder = Field(B::Ftp, FtpDirectory, 5, 1, 1, kFolderWidth);
      folder.name = CAMTUNE_TRANSLATE_NOOP("camtune", "FTP Directory name");
      folder.description = CAMTUNE_TRANSLATE_NOOP("camtune", "Must Existed");
      return folder;
    }()),
    One(Label(B::Ftp, CAMTUNE_TRANSLATE_NOOP("camtune", "Must Existed"), 5, 2)),

    One(Box(B::Mailbox, CAMTUNE_TRANSLATE_NOOP("camtune", "Recipient Email"), 3, 2)),
    Row(B::Mailbox, 0, CAMTUNE_TRANSLATE_NOOP("camtune", "MailBox 1"), Mailbox1, kNameWidth),
    Row(B::Mailbox, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "MailBox 2"), Mailbox2, kNameWidth),
    Row(B::Mailbox, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "MailBox 3"), Mailbox3, kNameWidth),

    One(At(K::Ok, B::None, 4, 1, CAMTUNE_TRANSLATE_NOOP("camtune", "OK"), A::Right),
        At(K::Cancel, B::None, 4, 2, CAMTUNE_TRANSLATE_NOOP("camtune", "Cancel"), A::Left)));

}  // namespace

std::span<const MmsLayoutItem> MmsLayout() { return kItems; }

}  // namespace camtune
