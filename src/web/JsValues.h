// What the binding hands between the core and JavaScript: texts as the
// desktop's fields hold them (UTF-16), a record's file image as bytes, and a
// file's bytes loaded as the desktop loads a file.
#pragma once

#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "config/CameraConfig.h"
#include "config/ConfigFile.h"

namespace camtune::web {

using emscripten::val;

// A JavaScript string as UTF-16 code units, as the desktop's fields take typed text.
std::u16string Utf16Of(const val& text);
// UTF-16 code units, or UTF-8 text, as a JavaScript string.
val StringOf(const std::u16string& text);
val StringOf(std::string_view text);
// Texts (of any kind StringOf takes) as a JavaScript array of strings.
template <class Texts>
val StringsOf(const Texts& texts) {
  val out = val::array();
  for (const auto& text : texts) out.call<void>("push", StringOf(text));
  return out;
}
inline val StringsOf(std::initializer_list<std::string_view> texts) {
  return StringsOf<std::initializer_list<std::string_view>>(texts);
}
// Fixed texts by name as a JavaScript object: {name: text, ...}.
val NamedTexts(std::initializer_list<std::pair<const char*, std::string_view>> texts);
// A file image as a Uint8Array of its own.
val BytesOf(const ConfigImage& image);
// A file's bytes (a Uint8Array) loaded into `config` as the desktop loads a
// file; on any refusal the record is left as it was.
LoadResult LoadBytes(const val& bytes, CameraConfig& config);
// {status: "ok" | "tooShort" | "cannotOpen", fileSize, trailingBytes, error}
val ResultOf(const LoadResult& result);

}  // namespace camtune::web
