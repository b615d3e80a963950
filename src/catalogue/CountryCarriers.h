// One country of the carrier catalogue with its carriers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/CarrierProfile.h"

namespace camtune {

// One country of the carrier catalogue: its name as the camera lists it, its
// ISO 3166 alpha-2 code (upper case; the camera's names are its own, "America",
// "Czech", so other lists of countries are matched by the code), a view of its
// carriers in catalogue order (the catalogue owns them) and how many there are
// (1 to 8).
struct CountryCarriers {
  std::string_view name;
  std::string_view code;
  std::span<const CarrierProfile> profiles;
  std::uint32_t count = 0;
};

}  // namespace camtune
