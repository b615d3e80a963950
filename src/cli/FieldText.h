// A field's value in the words camtune-cli prints it (show, diff).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"

namespace camtune::cli {

struct ShowOptions {
  bool reveal = false;  // print the secret fields in the clear
};

// A named field's value in the words show prints ("8M  3264x2448 (1)", "6:30",
// "<hidden>" for a secret unless revealed).
std::string FieldValueText(const FieldInfo& f, const CameraConfig& config, const ShowOptions& options);

// The catalogue entry a stored position names (country, carrier, mail
// preset), if there is one.
std::optional<std::string> CatalogueEntry(const FieldInfo& f, const CameraConfig& config, std::uint32_t v);

// A text as the terminal shows it: printable ASCII as is, quotes and
// backslashes escaped, anything else as the stored byte \xNN.
std::string QuoteText(const std::u16string& text);

// A UTF-8 text that camtune-cli did not write (the provider database's), as
// it prints it: escaped as QuoteText escapes, without the quotes, and with
// the printable characters beyond ASCII as they are. No control character
// (C0, DEL, C1) reaches the terminal, so none can start a line of its own or
// a command; a text that is not UTF-8 shows each byte beyond ASCII as \xNN.
std::string PrintableText(std::string_view utf8);

// A name the user gave (a setting, a column, a file), as a refusal shows it:
// as given where PrintableText would escape nothing but backslashes (a
// Windows path keeps its single ones), else PrintableText's form.
std::string PrintableName(std::string_view utf8);

// printf into a std::string, for the short lines camtune-cli prints.
template <class... Args>
std::string Format(const char* fmt, Args... args) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

}  // namespace camtune::cli
