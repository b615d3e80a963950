// The record and what the core decides about it, for JavaScript: a Record is
// one settings image, made with the factory defaults; the page loads a file's
// bytes into it, makes the MMS / 4G page's choices on it and takes the 1792
// bytes to save. A Panel is the main window's form over a record of its own:
// the page renders its state and forwards the user's events to it. Every
// check, message and stored byte is the core's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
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
#include "web/JsValues.h"
#include "web/PanelBinding.h"

namespace camtune {
namespace {

using emscripten::val;
using web::BytesOf;
using web::LoadBytes;
using web::ResultOf;
using web::StringOf;
using web::Utf16Of;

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

// The button names of PanelTexts, in PanelButton order.
constexpr std::array<const char*, kPanelButtonTexts.size()> kButtonNames{"load", "default", "mms", "save", "timer"};

// The main window's fixed texts: {saveOk, on, off, buttons: {load, default,
// mms, save, timer}}; Default Config's question is in dialogTexts().
val PanelTexts() {
  val out = val::object();
  val buttons = val::object();
  for (std::size_t i = 0; i < kPanelButtonTexts.size(); ++i)
    buttons.set(kButtonNames[i], StringOf(kPanelButtonTexts[i]));
  out.set("buttons", buttons);
  out.set("on", StringOf(kPanelOnText));
  out.set("off", StringOf(kPanelOffText));
  out.set("saveOk", StringOf(msg::kSaveOk));
  return out;
}

// The main window's tab order (kPanelTabOrder): [{kind: "list" | "number" |
// "pair", index} or {kind: "button", id}], a button by its name in PanelTexts.
val PanelTabOrder() {
  const std::array<const char*, 4> kinds{"list", "number", "pair", "button"};
  val order = val::array();
  for (const PanelStop& stop : kPanelTabOrder) {
    val s = val::object();
    s.set("kind", kinds[std::size_t(stop.kind)]);
    if (stop.kind == PanelStop::Kind::Button)
      s.set("id", kButtonNames[stop.index]);
    else
      s.set("index", stop.index);
    order.call<void>("push", s);
  }
  return order;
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
  using camtune::Record;
  using camtune::web::Panel;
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
  emscripten::function("panelTabOrder", &camtune::PanelTabOrder);
  emscripten::function("countries", &camtune::Countries);
  emscripten::function("carriers", &camtune::Carriers);
}
