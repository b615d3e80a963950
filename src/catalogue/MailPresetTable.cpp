#include "catalogue/MailPresetTable.h"

#include <utility>

namespace camtune {
namespace {

// Hotmail accounts are Outlook.com accounts and send through the same server.
constexpr char16_t kOutlookSmtpServer[] = u"smtp-mail.outlook.com";

}  // namespace

MailPresetTable::MailPresetTable()
    : entries_{{
          {u"Other", kEncryptNoSsl, u"", u"25", u"", u""},
          {u"Gmail", kEncryptSsl, u"smtp.gmail.com", u"465", u"", u""},
          {u"Outlook", kEncryptStartTls, kOutlookSmtpServer, u"587", u"", u""},
          {u"Hotmail", kEncryptStartTls, kOutlookSmtpServer, u"587", u"", u""},
          {u"Yahoo", kEncryptSsl, u"smtp.mail.yahoo.com", u"465", u"", u""},
          {u"QQ", kEncryptSsl, u"smtp.qq.com", u"465", u"", u""},
      }} {}

std::optional<MailPreset> MailPresetTable::Entry(CatalogueIndex index) const {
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
