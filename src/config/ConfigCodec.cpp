/*
 * Works in place on the caller's buffer: 0x01 becomes 0xFF, 0x00 stays.
 */
#include "config/ConfigCodec.h"

namespace camtune {

void ConfigCodec(std::span<std::uint8_t, kConfigSize> buffer) {
  for (std::uint8_t& b : buffer) b = static_cast<std::uint8_t>(0u - b);
}

}  // namespace camtune
