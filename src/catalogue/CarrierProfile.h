// One carrier of the catalogue: its ten texts, which is which, and how long
// each may be.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// Width of the record field each value ends up in (the name is only shown, so
// it has none). No catalogue value may be longer: the record would cut it. The
// catalogue sits below the record, so the numbers are written here; the MMS / 4G
// rules check at build time that they are the record's.
inline constexpr std::optional<std::size_t> RecordWidth(CarrierField field) {
  switch (field) {
    case CarrierField::Name: return std::nullopt;
    case CarrierField::MmsApn:
    case CarrierField::MmsAccount:
    case CarrierField::MmsPassword:
    case CarrierField::DataApn:
    case CarrierField::DataAccount:
    case CarrierField::DataPassword: return 32;
    case CarrierField::MmscUrl: return 50;
    case CarrierField::MmsProxy: return 15;
    case CarrierField::MmsPort: return 5;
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
