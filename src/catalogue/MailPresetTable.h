// The mail-provider presets of the MMS / 4G settings' SMTP Type list, with the
// entry that stands for the user's own server.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/CatalogueIndex.h"
#include "catalogue/MailPreset.h"

namespace camtune {

// The six SMTP presets of the Type list, in the order the record stores as
// SmtpType. Entries 1 to 5 (the mail providers) never change; entry 0, "Other",
// is overwritten with the record's SMTP settings whenever the MMS / 4G dialog
// opens. A default-constructed table holds the initial contents.
class MailPresetTable {
 public:
  static constexpr std::size_t kEntryCount = 6;
  static constexpr std::size_t kOtherIndex = 0;
  // The widths of the record's SMTP server and port fields (the MMS / 4G rules
  // check that they are): every preset's server and port fit them.
  static constexpr std::size_t kServerWidth = 32;
  static constexpr std::size_t kPortWidth = 5;

  MailPresetTable();

  std::size_t Size() const { return entries_.size(); }

  // Nothing for a position outside 0..5 (a damaged file may store any byte).
  std::optional<MailPreset> Entry(CatalogueIndex index) const;

  // Replaces everything of entry 0 but its name.
  void SetOther(std::int32_t encryption, std::u16string server, std::u16string port, std::u16string senderAddress,
                std::u16string senderPassword);

 private:
  std::array<MailPreset, kEntryCount> entries_;
};

}  // namespace camtune
