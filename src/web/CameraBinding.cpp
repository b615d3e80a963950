// The record and what the core decides about it, for JavaScript: a Record is
// one settings image, made with the factory defaults; the page loads a file's
// bytes into it, makes the MMS / 4G page's choices on it and takes the 1792
// bytes to save. Every check, message and stored byte is the core's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "config/CameraConfig.h"
#include "config/ConfigFile.h"
#include "config/forms/MmsChoices.h"

namespace camtune {
namespace {

using emscripten::val;

// A JavaScript string as UTF-16 code units, as the desktop's fields take typed text.
std::u16string Utf16Of(const val& text) {
  std::u16string out;
  const auto length = text["length"].as<unsigned>();
  out.reserve(length);
  for (unsigned i = 0; i < length; ++i) out.push_back(char16_t(text.call<unsigned>("charCodeAt", i)));
  return out;
}

val BytesOf(const ConfigImage& image) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(image.size(), image.data()));
}

const char* StatusName(LoadStatus status) {
  switch (status) {
    case LoadStatus::Ok: return "ok";
    case LoadStatus::TooShort: return "tooShort";
    case LoadStatus::CannotOpen: return "cannotOpen";
  }
  return "cannotOpen";
}

class Record {
 public:
  Record() : config_(FactoryDefaultConfig()) {}

  void RestoreDefaults() { config_ = FactoryDefaultConfig(); }

  // The file image: the bytes a save writes.
  val FileBytes() const { return BytesOf(EncodeConfig(config_)); }

  // A file's bytes as the desktop loads a file: through the core's load of a
  // path (here a file of the module's own memory file system), so that the
  // same checks decide. On any refusal the record is left as it was.
  // Returns {status: "ok" | "tooShort" | "cannotOpen", fileSize, trailingBytes, error}.
  val Load(const val& bytes) {
    const std::vector<std::uint8_t> data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    const std::string path = "/camtune-load.cfg";
    LoadResult result;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
      const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
      if (std::fclose(file) == 0 && written) result = LoadConfigFile(path, config_);
      std::remove(path.c_str());
    }
    val out = val::object();
    out.set("status", StatusName(result.status));
    out.set("fileSize", double(result.fileSize));
    out.set("trailingBytes", result.hasTrailingBytes());
    out.set("error", result.error);
    return out;
  }

  // The MMS / 4G page's settings by their record names, as OK stores them:
  // {carrier: [country, carrier], fields: {ApnMode: 1, SmtpServer: "..."}}
  // (lists by position, texts as typed); with nothing given, the page as OK
  // stores it when nothing was changed. Returns the refusals, each
  // {field, reason}; with any refusal, or a name that is not a setting of the
  // page (field "" then names it in the reason), the record is unchanged.
  val StoreMms(const val& settings) {
    MmsChoices choices;
    val refusals = val::array();
    if (const val carrier = settings["carrier"]; !carrier.isUndefined())
      choices.carrier = std::pair{carrier[0].as<int>(), carrier[1].as<int>()};
    if (const val fields = settings["fields"]; !fields.isUndefined()) {
      const val names = val::global("Object").call<val>("keys", fields);
      const auto count = names["length"].as<unsigned>();
      for (unsigned i = 0; i < count; ++i) {
        const auto name = names[i].as<std::string>();
        const FieldInfo* f = FieldNamed(name);
        const val value = fields[name];
        if (std::optional<int>* list = f ? choices.ListAt(f->offset) : nullptr; list && value.isNumber()) {
          *list = value.as<int>();
        } else if (std::optional<std::u16string>* text = f ? choices.TextAt(f->offset) : nullptr;
                   text && value.isString()) {
          *text = Utf16Of(value);
        } else {
          val refusal = val::object();
          refusal.set("field", std::string());
          refusal.set("reason",
                      f ? name + " is not a list position or text of the MMS / 4G page" : "no setting named " + name);
          refusals.call<void>("push", refusal);
        }
      }
    }
    if (refusals["length"].as<unsigned>() > 0) return refusals;
    for (const MmsRefusal& r : StoreMmsChoices(choices, config_)) {
      val refusal = val::object();
      refusal.set("field", std::string(r.field));
      refusal.set("reason", r.reason);
      refusals.call<void>("push", refusal);
    }
    return refusals;
  }

 private:
  CameraConfig config_;
};

// The carrier catalogue's countries, in the order the record counts them.
val Countries() {
  val out = val::array();
  for (const CountryCarriers& country : CarrierCatalogue().Countries())
    out.call<void>("push", std::string(country.name));
  return out;
}

// The carriers of one country, in order; empty for a position outside the catalogue.
val Carriers(unsigned country) {
  val out = val::array();
  const CarrierCatalogue catalogue;
  const auto count = catalogue.CarrierCount(country);
  for (std::uint32_t i = 0; count && i < *count; ++i)
    out.call<void>("push", std::string(*catalogue.CarrierName(country, i)));
  return out;
}

}  // namespace
}  // namespace camtune

EMSCRIPTEN_BINDINGS(camtune) {
  using camtune::Record;
  emscripten::constant("configSize", unsigned(camtune::kConfigSize));
  emscripten::class_<Record>("Record")
      .constructor<>()
      .function("restoreDefaults", &Record::RestoreDefaults)
      .function("fileBytes", &Record::FileBytes)
      .function("load", &Record::Load)
      .function("storeMms", &Record::StoreMms);
  emscripten::function("countries", &camtune::Countries);
  emscripten::function("carriers", &camtune::Carriers);
}
