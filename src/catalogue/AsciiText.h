// How the catalogues' texts are held and shown: printable ASCII in the data,
// UTF-16 in the dialogs.
#pragma once

#include <string>
#include <string_view>

namespace camtune {

// The catalogues keep their texts as printable ASCII; the dialogs work in
// UTF-16. Each byte becomes the code unit of the same value.
std::u16string WidenAscii(std::string_view text);

// True when every character lies in 0x20..0x7E.
constexpr bool IsPrintableAscii(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E) {
      return false;
    }
  }
  return true;
}

}  // namespace camtune
