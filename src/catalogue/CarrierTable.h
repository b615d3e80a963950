// The rows of the carrier catalogue, kept apart from the class that checks
// every lookup in them.
#pragma once

#include <span>

#include "catalogue/CountryCarriers.h"

namespace camtune {

// The catalogue's constant data, in catalogue order. Used by CarrierCatalogue;
// other code goes through that class and its checked lookups.
std::span<const CountryCarriers> BuiltInCarrierTable();

}  // namespace camtune
