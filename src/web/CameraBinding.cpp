// The record and what the core decides about it, for JavaScript: a Record is
// one settings image, made with the factory defaults; the page loads a file's
// bytes into it, makes the MMS / 4G page's choices on it and takes the 1792
// bytes to save. A Panel is the main window's form over a record of its own:
// the page renders its state and forwards the user's events to it. Every
// check, message and stored byte is the core's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "config/CameraConfig.h"
#include "config/ConfigFile.h"
#include "config/forms/MmsChoices.h"
#include "config/forms/PanelForm.h"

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

const char* StatusName(LoadStatus status) {
  switch (status) {
    case LoadStatus::Ok: return "ok";
    case LoadStatus::TooShort: return "tooShort";
    case LoadStatus::CannotOpen: return "cannotOpen";
  }
  return "cannotOpen";
}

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

class Record {
 public:
  Record() : config_(FactoryDefaultConfig()) {}

  void RestoreDefaults() { config_ = FactoryDefaultConfig(); }

  // The file image: the bytes a save writes.
  val FileBytes() const { return BytesOf(EncodeConfig(config_)); }

  // A file's bytes, loaded as the desktop loads a file.
  val Load(const val& bytes) { return ResultOf(LoadBytes(bytes, config_)); }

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

// The main window: its lists, number fields, interval unit and On/Off pairs as
// the form holds them, and the user's events forwarded to the form. The
// record starts as the window opens, on the factory defaults.
class Panel {
 public:
  Panel() { form_.RestoreDefaults(config_); }

  // [{label, entries: [text...], selection}] in PanelList order; selection -1:
  // none. The interval unit's label is empty: it belongs to the Interval field.
  val Lists() const {
    val out = val::array();
    for (std::size_t i = 0; i < kPanelListCount; ++i) {
      val entries = val::array();
      for (const std::string_view entry : kPanelLists[i].options) entries.call<void>("push", StringOf(entry));
      val list = val::object();
      list.set("label", StringOf(kPanelListLabels[i]));
      list.set("entries", entries);
      list.set("selection", form_.State().selection[i]);
      out.call<void>("push", list);
    }
    return out;
  }

  // [{label, hint, text, unitList}] in PanelNumber order: Video Length,
  // Interval; unitList: the list of the field's unit, -1 for none.
  val Numbers() const {
    val out = val::array();
    for (std::size_t i = 0; i < kPanelNumberCount; ++i) {
      val number = val::object();
      number.set("label", StringOf(kPanelNumberLabels[i]));
      number.set("hint", StringOf(kPanelNumberHints[i]));
      number.set("text", StringOf(form_.State().texts[i]));
      number.set("unitList", PanelNumber(i) == PanelNumber::Interval ? int(PanelList::IntervalUnit) : -1);
      out.call<void>("push", number);
    }
    return out;
  }

  // [{label, shown, on}] in PanelSwitch order; a row not shown is kept all the same.
  val Switches() const {
    val out = val::array();
    for (std::size_t i = 0; i < kPanelSwitches.size(); ++i) {
      val pair = val::object();
      pair.set("label", StringOf(kPanelSwitchLabels[i]));
      pair.set("shown", kPanelSwitchShown[i]);
      pair.set("on", form_.State().on[i]);
      out.call<void>("push", pair);
    }
    return out;
  }

  void Choose(unsigned list, int index) {
    if (list < kPanelListCount) form_.Choose(PanelList(list), index);
  }
  void Type(unsigned number, const val& text) {
    if (number < kPanelNumberCount) form_.Type(PanelNumber(number), Utf16Of(text));
  }
  void Switch(unsigned pair, bool on) {
    if (pair < kPanelSwitches.size()) form_.Switch(PanelSwitch(pair), on);
  }

  // Default Config: the factory defaults, shown.
  void RestoreDefaults() { form_.RestoreDefaults(config_); }

  // A file's bytes, loaded as Record.load does, with the window's message
  // ("" when it loaded); on success the form shows them.
  val Load(const val& bytes) {
    const LoadResult result = LoadBytes(bytes, config_);
    if (result.status == LoadStatus::Ok) form_.Load(config_);
    val out = ResultOf(result);
    out.set("message", StringOf(LoadRefusalText(result.status)));
    return out;
  }

  // Before a save: the form collected into the record, as the window does it.
  // {bytes: the file's 1792 bytes, refusal: null or {field, message}}: a refused
  // number (field: its PanelNumber) keeps its previous value and the rest is
  // collected in any case.
  val Collect() {
    const FormOutcome refused = form_.Collect(config_);
    val out = val::object();
    out.set("bytes", BytesOf(EncodeConfig(config_)));
    if (refused) {
      val refusal = val::object();
      refusal.set("field", refused->field ? int(*refused->field) : -1);
      refusal.set("message", refused->message.text);
      out.set("refusal", refusal);
    } else {
      out.set("refusal", val::null());
    }
    return out;
  }

  bool HasUnsavedEdits() const { return form_.HasUnsavedEdits(config_); }
  // After a save: the settings as they are now are the ones no edit has touched.
  void TakeBaseline() { form_.TakeBaseline(config_); }

 private:
  CameraConfig config_;
  PanelForm form_;
};

// The main window's fixed texts: {saveOk, restoreDefaults, captionDefault}.
val PanelTexts() {
  val out = val::object();
  out.set("saveOk", StringOf(msg::kSaveOk));
  out.set("restoreDefaults", StringOf(msg::kRestoreDefaults));
  out.set("captionDefault", StringOf(msg::kCaptionDefault));
  return out;
}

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
  using camtune::Panel;
  using camtune::Record;
  emscripten::constant("configSize", unsigned(camtune::kConfigSize));
  emscripten::class_<Record>("Record")
      .constructor<>()
      .function("restoreDefaults", &Record::RestoreDefaults)
      .function("fileBytes", &Record::FileBytes)
      .function("load", &Record::Load)
      .function("storeMms", &Record::StoreMms);
  emscripten::class_<Panel>("Panel")
      .constructor<>()
      .function("lists", &Panel::Lists)
      .function("numbers", &Panel::Numbers)
      .function("switches", &Panel::Switches)
      .function("choose", &Panel::Choose)
      .function("type", &Panel::Type)
      .function("switch", &Panel::Switch)
      .function("restoreDefaults", &Panel::RestoreDefaults)
      .function("load", &Panel::Load)
      .function("collect", &Panel::Collect)
      .function("hasUnsavedEdits", &Panel::HasUnsavedEdits)
      .function("takeBaseline", &Panel::TakeBaseline);
  emscripten::function("panelTexts", &camtune::PanelTexts);
  emscripten::function("countries", &camtune::Countries);
  emscripten::function("carriers", &camtune::Carriers);
}
