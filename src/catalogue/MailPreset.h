// One entry of the mail-provider presets: an SMTP server with its port and
// encryption.
#pragma once

#include <cstdint>
#include <string>

namespace camtune {

// Lines of the dialog's Encrypt list; a preset names one of them.
inline constexpr std::int32_t kEncryptNoSsl = 0;
inline constexpr std::int32_t kEncryptSsl = 1;
inline constexpr std::int32_t kEncryptStartTls = 2;

// One SMTP preset of the Type list. The sender address and password are kept
// for entry 0 ("Other"), which mirrors the record's own SMTP settings; the
// dialog never reads them from a preset.
struct MailPreset {
  std::u16string name;
  std::int32_t encryption = kEncryptNoSsl;
  std::u16string server;
  std::u16string port;
  std::u16string senderAddress;
  std::u16string senderPassword;

  friend bool operator==(const MailPreset&, const MailPreset&) = default;
};

}  // namespace camtune
