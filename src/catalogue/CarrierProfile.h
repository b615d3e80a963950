#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"

namespace camtune {

// The ten texts of one carrier, in the order the MMS / 4G dialog consumes them.
enum class CarrierField : std::size_t {
  Name = 0,
  MmsApn,
  MmsAccount,
  MmsPassword,
  DataApn,
  DataAccount,
  DataPassword,
  MmscUrl,
  MmsProxy,
  MmsPort,
};

inline constexpr std::size_t kCarrierFieldCount = 10;

// Width of the record field each value ends up in, as the record's layout
// gives it (the name is only shown, so it has none). No catalogue value may be
// longer: the record would cut it.
inline constexpr std::optional<std::size_t> RecordWidth(CarrierField field) {
  switch (field) {
    case CarrierField::Name: return std::nullopt;
    case CarrierField::MmsApn: return field::MmsApn.width;
    case CarrierField::MmsAccount: return field::MmsAccount.width;
    case CarrierField::MmsPassword: return field::MmsPassword.width;
    case CarrierField::DataApn: return field::DataApn.width;
    case CarrierField::DataAccount: return field::DataAccount.width;
    case CarrierField::DataPassword: return field::DataPassword.width;
    case CarrierField::MmscUrl: return field::MmscUrl.width;
    case CarrierField::MmsProxy: return field::MmsProxy.width;
    case CarrierField::MmsPort: return field::MmsPort.width;
  }
  return std::nullopt;
}

// One carrier's settings. Every text is printable ASCII; an unused setting is an
// empty text, never a missing one.
struct CarrierProfile {
  std::string_view name;
  std::string_view mmsApn;
  std::string_view mmsAccount;
  std::string_view mmsPassword;
  std::string_view dataApn;
  std::string_view dataAccount;
  std::string_view dataPassword;
  std::string_view mmscUrl;
  std::string_view mmsProxy;
  std::string_view mmsPort;

  constexpr std::string_view Field(CarrierField field) const {
    constexpr std::array<std::string_view CarrierProfile::*, kCarrierFieldCount> kMembers = {
        &CarrierProfile::name,         &CarrierProfile::mmsApn,  &CarrierProfile::mmsAccount,
        &CarrierProfile::mmsPassword,  &CarrierProfile::dataApn, &CarrierProfile::dataAccount,
        &CarrierProfile::dataPassword, &CarrierProfile::mmscUrl, &CarrierProfile::mmsProxy,
        &CarrierProfile::mmsPort};
    return this->*kMembers[static_cast<std::size_t>(field)];
  }

  // The same text as the dialogs hold it (UTF-16).
  std::u16string Text(CarrierField field) const;
};

}  // namespace camtune
