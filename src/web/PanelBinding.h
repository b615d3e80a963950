// The main window for JavaScript: its lists, number fields, interval unit and
// On/Off pairs as the form holds them, and the user's events forwarded to the
// form. The dialogs the window opens work on the same record (Config()).
#pragma once

#include <emscripten/val.h>

#include "config/CameraConfig.h"
#include "config/forms/PanelForm.h"
#include "web/JsValues.h"

namespace camtune::web {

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
      val list = val::object();
      list.set("label", StringOf(kPanelListLabels[i]));
      list.set("entries", StringsOf(kPanelLists[i].options));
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

  // The record the window and its dialogs edit, and the window's form.
  CameraConfig& Config() { return config_; }
  PanelForm& Form() { return form_; }

 private:
  CameraConfig config_;
  PanelForm form_;
};

}  // namespace camtune::web
