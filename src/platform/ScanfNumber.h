// The unsigned-number conversion of number fields, as the C library's scanf
// "%u" reads it: leading white space skipped, an optional sign, at least one
// decimal digit; characters after the digits are ignored. A minus sign negates
// modulo 2^32 and so does a number too large for 32 bits (it keeps its low 32
// bits), as the classic run-time library does.
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace camtune {

// Only the first 63 characters of a field are read, as the framework reads a
// number field into a 64-character buffer.
inline constexpr int kNumberFieldReadLimit = 63;

std::optional<std::uint32_t> ScanUnsigned(QStringView text);

}  // namespace camtune
