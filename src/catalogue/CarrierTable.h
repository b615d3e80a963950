#pragma once

#include <span>

#include "catalogue/CountryCarriers.h"

namespace camtune {

// The catalogue's constant data, in catalogue order. Used by CarrierCatalogue;
// other code goes through that class and its checked lookups.
std::span<const CountryCarriers> BuiltInCarrierTable();

}  // namespace camtune
