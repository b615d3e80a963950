#include "config/rules/OnOffRules.h"

#include <algorithm>

#include "config/rules/FeatureRules.h"

namespace camtune {

const FieldInfo* FieldClearedWhenOff(U32Field offFlag) {
  const FeatureRule* feature = FeatureSwitchedBy(offFlag);
  return feature != nullptr ? feature->clearedWhenOff : nullptr;
}

void StoreOnOff(CameraConfig& config, U32Field offFlag, bool on) {
  config.Set(offFlag, on ? 0u : 1u);
  if (on) return;
  if (const FieldInfo* cleared = FieldClearedWhenOff(offFlag)) {
    const std::span<std::uint8_t> bytes = config.Bytes(*cleared);
    std::fill(bytes.begin(), bytes.end(), 0);
  }
}

}  // namespace camtune
