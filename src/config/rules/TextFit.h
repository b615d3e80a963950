// Whether a text from outside (a file, a database) can be stored in a text
// field of the record as it stands: the record holds one printable ASCII byte
// per character and cuts what is longer than the field, so anything else would
// reach the camera changed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace camtune {

// Empty when `utf8` fits a field of `width`; otherwise why not, for example
// "is 60 characters long; the field holds 50" or "holds "é", outside printable ASCII".
std::optional<std::string> WhyTextDoesNotFit(std::string_view utf8, std::size_t width);

}  // namespace camtune
