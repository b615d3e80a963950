#include "web/JsValues.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <vector>

namespace camtune::web {

// A JavaScript string as UTF-16 code units, as the desktop's fields take typed text.
std::u16string Utf16Of(const val& text) {
  std::u16string out;
  const auto length = text["length"].as<unsigned>();
  out.reserve(length);
  for (unsigned i = 0; i < length; ++i) out.push_back(char16_t(text.call<unsigned>("charCodeAt", i)));
  return out;
}

// UTF-16 code units as a JavaScript string.
val StringOf(const std::u16string& text) {
  const val units =
      val(emscripten::typed_memory_view(text.size(), reinterpret_cast<const std::uint16_t*>(text.data())));
  return val::global("TextDecoder").new_(std::string("utf-16le")).call<val>("decode", units);
}

val StringOf(std::string_view text) { return val(std::string(text)); }

val NamedTexts(std::initializer_list<std::pair<const char*, std::string_view>> texts) {
  val out = val::object();
  for (const auto& [name, text] : texts) out.set(name, StringOf(text));
  return out;
}

val BytesOf(const ConfigImage& image) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(image.size(), image.data()));
}

namespace {

const char* StatusName(LoadStatus status) {
  switch (status) {
    case LoadStatus::Ok: return "ok";
    case LoadStatus::TooShort: return "tooShort";
    case LoadStatus::CannotOpen: return "cannotOpen";
  }
  return "cannotOpen";
}

}  // namespace

// A file's bytes (all of them, or the first ones and one more) through the
// core's load from memory, with the same checks as the desktop's load of a
// path. On any refusal the record is left as it was.
LoadResult LoadBytes(const val& bytes, CameraConfig& config) {
  const std::vector<std::uint8_t> data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
  return LoadConfigBytes(data, config);
}

// {status: "ok" | "tooShort" | "cannotOpen", fileSize, trailingBytes, error}
val ResultOf(const LoadResult& result) {
  val out = val::object();
  out.set("status", StatusName(result.status));
  out.set("fileSize", double(result.fileSize));
  out.set("trailingBytes", result.hasTrailingBytes());
  out.set("error", result.error);
  return out;
}

}  // namespace camtune::web
