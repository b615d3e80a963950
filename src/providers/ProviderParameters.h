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
#include "config/rules/MmsRules.h"
#include "config/rules/RuleResult.h"
#include "providers/ProviderDatabase.h"

namespace camtune {

// The nine parameters in the order the MMS / 4G dialog goes through its fields,
// as the provider chooser and its messages use them.
struct ManualParameterSlot {
  std::string_view label;  // as messages and the provider chooser name it
  TextField field;
};
inline constexpr std::array<ManualParameterSlot, 9> kManualParameterSlots = [] {
  std::array<ManualParameterSlot, 9> table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = {kCarrierParameterTable[i].label, SlotOf(kCarrierParameterTable[i].text).field};
  return table;
}();
// The slot of the proxy's port, which the database may not give.
inline constexpr std::size_t kMmsPortSlot = [] {
  std::size_t i = 0;
  while (kCarrierParameterTable[i].providerValue != ProviderApnValue::ProxyPort) ++i;
  return i;
}();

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
