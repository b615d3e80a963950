// The byte transform between the record and the file: every byte is negated
// (two's complement). It takes no key and is its own inverse.
#pragma once

#include <cstdint>
#include <span>

#include "config/CameraConfig.h"

namespace camtune {

void ConfigCodec(std::span<std::uint8_t, kConfigSize> buffer);

}  // namespace camtune
