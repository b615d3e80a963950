// The nine network parameters of Manual mode, taken from a provider of the
// database: which value goes where, and a refusal (never a cut) for a value the
// record cannot hold.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"
#include "config/Translatable.h"
#include "config/rules/RuleResult.h"
#include "providers/ProviderDatabase.h"

namespace camtune {

// The nine parameters in the order the MMS / 4G dialog goes through its fields.
struct ManualParameterSlot {
  std::string_view label;  // as messages and the provider chooser name it
  TextField field;
};
inline constexpr std::array<ManualParameterSlot, 9> kManualParameterSlots{{
    {CAMTUNE_TRANSLATE_NOOP("camtune", "MMS APN"), field::MmsApn},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "MMS account"), field::MmsAccount},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "MMS password"), field::MmsPassword},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Data APN"), field::DataApn},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Data account"), field::DataAccount},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Data password"), field::DataPassword},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "MMSC address"), field::MmscUrl},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "MMS proxy"), field::MmsProxy},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "MMS port"), field::MmsPort},
}};
inline constexpr std::size_t kMmsPortSlot = 8;

// One value per slot; an empty optional leaves the field as it is (the MMS
// port when the database gives the proxy no port).
using ManualParameters = std::array<std::optional<std::string>, 9>;

// The chosen access points: positions in the provider's data and MMS lists,
// none where the provider has no such list. Without an MMS access point the
// MMS values are emptied; without a data one, the data values.
struct ProviderApnChoice {
  std::optional<std::size_t> data;
  std::optional<std::size_t> mms;
};

// The first of each list, as a user who picks nothing gets.
ProviderApnChoice DefaultApnChoice(const Provider& provider);

// The nine values, or the first that the record cannot hold, with the reason.
RuleResult<ManualParameters> ManualParametersFor(const Provider& provider, const ProviderApnChoice& choice);

// How an access point is listed for choosing: "internet (Prepaid)".
std::string DescribeApn(const ProviderApn& apn);

}  // namespace camtune
