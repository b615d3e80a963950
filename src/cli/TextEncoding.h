// UTF-8 and UTF-16, the two encodings camtune-cli meets: UTF-8 on its standard
// streams, in files and on Linux command lines; UTF-16 in the record's text
// fields (as ReadTextField gives them) and on Windows command lines and consoles.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace camtune::cli {

// UTF-8 to UTF-16; nullopt for a malformed sequence (an overlong form, an
// encoded surrogate, a value above U+10FFFF, a cut or stray byte).
std::optional<std::u16string> DecodeUtf8(std::string_view text);

// The UTF-8 form of one code point (U+0000..U+10FFFF, no surrogate) in
// out[0..n), n from 1 to 4.
std::size_t EncodeCodePoint(char32_t cp, char (&out)[4]);

// The character that begins at text[i]: the code point of a surrogate pair,
// with `i` moved onto the pair's second unit, or the unit itself (a surrogate
// without its partner too), `i` unchanged.
char32_t CodePointAt(std::u16string_view text, std::size_t& i);

// UTF-16 to UTF-8; a surrogate pair becomes one four-byte character. A
// surrogate without its partner has no UTF-8 form: the result is then empty
// and `badUnit`, when given, receives the position of that code unit.
std::optional<std::string> EncodeUtf8(std::u16string_view text, std::size_t* badUnit = nullptr);

}  // namespace camtune::cli
