#include "catalogue/MailPresetTable.h"

#include <string_view>
#include <utility>

namespace camtune {
namespace {

// Hotmail accounts are Outlook.com accounts and send through the same server.
constexpr char16_t kOutlookSmtpServer[] = u"smtp-mail.outlook.com";

constexpr char16_t kGmailServer[] = u"smtp.gmail.com";
constexpr char16_t kYahooServer[] = u"smtp.mail.yahoo.com";
constexpr char16_t kQqServer[] = u"smtp.qq.com";
constexpr char16_t kPlainPort[] = u"25";
constexpr char16_t kSslPort[] = u"465";
constexpr char16_t kStartTlsPort[] = u"587";

// Every preset's server and port fit the record's SMTP fields.
constexpr std::u16string_view kServers[] = {kGmailServer, kOutlookSmtpServer, kYahooServer, kQqServer};
constexpr std::u16string_view kPorts[] = {kPlainPort, kSslPort, kStartTlsPort};
constexpr bool FitsRecord() {
  for (const std::u16string_view s : kServers)
    if (s.size() > MailPresetTable::kServerWidth) return false;
  for (const std::u16string_view p : kPorts)
    if (p.size() > MailPresetTable::kPortWidth) return false;
  return true;
}
static_assert(FitsRecord(), "a preset's server or port would be cut by the record");

}  // namespace

// Row order is the stored position, so reordering rows would make existing records select another
// preset.
MailPresetTable::MailPresetTable()
    : entries_{{
          {u"Other", kEncryptNoSsl, u"", kPlainPort, u"", u""},
          {u"Gmail", kEncryptSsl, kGmailServer, kSslPort, u"", u""},
          {u"Outlook", kEncryptStartTls, kOutlookSmtpServer, kStartTlsPort, u"", u""},
          {u"Hotmail", kEncryptStartTls, kOutlookSmtpServer, kStartTlsPort, u"", u""},
          {u"Yahoo", kEncryptSsl, kYahooServer, kSslPort, u"", u""},
          {u"QQ", kEncryptSsl, kQqServer, kSslPort, u"", u""},
      }} {}

std::optional<MailPreset> MailPresetTable::Entry(CatalogueIndex index) const {
  // Compared at full 64-bit width before the cast: with a 32-bit size_t, 4294967297 would
  // otherwise narrow to 1 and return Gmail.
  if (index >= entries_.size()) {
    return std::nullopt;
  }
  return entries_[static_cast<std::size_t>(index)];
}

void MailPresetTable::SetOther(std::int32_t encryption, std::u16string server, std::u16string port,
                               std::u16string senderAddress, std::u16string senderPassword) {
  MailPreset& other = entries_[kOtherIndex];
  other.encryption = encryption;
  other.server = std::move(server);
  other.port = std::move(port);
  other.senderAddress = std::move(senderAddress);
  other.senderPassword = std::move(senderPassword);
}

}  // namespace camtune
