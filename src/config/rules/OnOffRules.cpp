#include "config/rules/OnOffRules.h"

#include <algorithm>

namespace camtune {
namespace {

struct ClearedWhenOff {
  U32Field offFlag;
  std::size_t valueOffset;
};
constexpr ClearedWhenOff kClearedWhenOff[] = {
    {field::PasswordOff, field::CameraPassword.offset},
    {field::SerialNoOff, field::SerialNumber.offset},
    {field::TimeLapseOff, field::TimeLapseTime.offset},
};

}  // namespace

const FieldInfo* FieldClearedWhenOff(U32Field offFlag) {
  for (const ClearedWhenOff& c : kClearedWhenOff) {
    if (c.offFlag.offset != offFlag.offset) continue;
    for (const FieldInfo& f : kLayout)
      if (f.offset == c.valueOffset) return &f;
  }
  return nullptr;
}

void StoreOnOff(CameraConfig& config, U32Field offFlag, bool on) {
  config.Set(offFlag, on ? 0u : 1u);
  if (on) return;
  if (const FieldInfo* cleared = FieldClearedWhenOff(offFlag)) std::ranges::fill(config.Bytes(*cleared), 0);
}

}  // namespace camtune
