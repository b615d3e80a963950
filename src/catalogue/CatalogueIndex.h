// The type of a position in the built-in catalogues, as every lookup takes it.
#pragma once

#include <cstdint>

namespace camtune {

// Positions into the built-in catalogues. The record stores them in one byte or
// four, and a damaged file can hold any value there, so lookups take the widest
// unsigned type: every stored value arrives intact and is checked against the
// table's bounds, never wrapped or narrowed into a valid-looking position first.
using CatalogueIndex = std::uint64_t;

}  // namespace camtune
