#include "web/JsValues.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <cstdio>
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

// A file's bytes as the desktop loads a file: through the core's load of a
// path (here a file of the module's own memory file system), so that the
// same checks decide. On any refusal the record is left as it was.
LoadResult LoadBytes(const val& bytes, CameraConfig& config) {
  const std::vector<std::uint8_t> data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
  const std::string path = "/camtune-load.cfg";
  LoadResult result;
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    if (std::fclose(file) == 0 && written) result = LoadConfigFile(path, config);
    std::remove(path.c_str());
  }
  return result;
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
