// The MMS / 4G dialog for JavaScript: its layout (boxes, their labels and
// controls in tab order), and a dialog object over the dialog's form opened
// on the main window's record. The page renders the form's lists, fields and
// view box after every event it forwards; OK stores into the window's record.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string_view>

#include "catalogue/MailPresetTable.h"
#include "config/forms/MmsForm.h"
#include "config/forms/MmsLayout.h"
#include "web/JsValues.h"
#include "web/PanelBinding.h"

namespace camtune {
namespace {

using emscripten::val;
using web::StringOf;
using web::Utf16Of;

// The page's presets, as the desktop program's: one table for every opening,
// whose entry 0 ("Other") each opening makes the record's SMTP settings.
MailPresetTable& PagePresets() {
  static MailPresetTable presets;
  return presets;
}

std::string_view KindName(MmsControl kind) {
  switch (kind) {
    case MmsControl::Box: return "box";
    case MmsControl::Label: return "label";
    case MmsControl::Field: return "field";
    case MmsControl::List: return "list";
    case MmsControl::ViewBox: return "viewBox";
    case MmsControl::ProviderDatabase: return "providerDatabase";
    case MmsControl::Ok: return "ok";
    case MmsControl::Cancel: return "cancel";
  }
  return "";
}

// {caption, boxes: [{title, row, column, rowSpan, columnSpan, items}], buttons}
// in tab order. An item: {kind, text, row, column, rowSpan, columnSpan,
// widthChars, field, list, password, maxLength, name, description}: `field` (MmsText) and `list`
// (MmsList) are -1 where the item is not one; `maxLength` is the most
// characters a field takes, its record field's width.
val MmsLayoutOf() {
  val boxes = val::array();
  val buttons = val::array();
  val box = val::null();
  for (const MmsLayoutItem& item : MmsLayout()) {
    val out = val::object();
    out.set("kind", StringOf(KindName(item.kind)));
    out.set("text", StringOf(item.text));
    out.set("row", item.row);
    out.set("column", item.column);
    out.set("rowSpan", item.rowSpan);
    out.set("columnSpan", item.columnSpan);
    out.set("widthChars", item.widthChars);
    if (item.kind == MmsControl::Box) {
      out.set("title", StringOf(item.text));
      out.set("items", val::array());
      boxes.call<void>("push", out);
      box = out;
      continue;
    }
    if (item.box == MmsBox::None) {
      buttons.call<void>("push", out);
      continue;
    }
    const bool field = item.kind == MmsControl::Field;
    out.set("field", field ? int(item.field) : -1);
    out.set("list", item.kind == MmsControl::List ? int(item.list) : -1);
    out.set("password", item.password);
    out.set("maxLength", field ? int(SlotOf(item.field).field.width) : -1);
    out.set("name", StringOf(item.name));
    out.set("description", StringOf(item.description));
    box["items"].call<void>("push", out);
  }
  val out = val::object();
  out.set("caption", StringOf(kMmsDialogCaption));
  out.set("boxes", boxes);
  out.set("buttons", buttons);
  return out;
}

// One opening of the dialog on the window's record: made when the dialog
// opens, done with at OK or Cancel.
class MmsDialog {
 public:
  explicit MmsDialog(web::Panel& panel) : panel_(panel), form_(PagePresets()) { form_.Open(panel_.Config()); }

  // [{entries, catalogueNames, selection, enabled}] in MmsList order;
  // entries that are not catalogue names are program texts, to translate.
  val Lists() const {
    val out = val::array();
    for (std::size_t i = 0; i < kMmsListCount; ++i) {
      const MmsListState& list = form_.List(MmsList(i));
      val l = val::object();
      l.set("entries", web::StringsOf(list.entries));
      l.set("catalogueNames", list.catalogueNames);
      l.set("selection", list.selection);
      l.set("enabled", list.enabled);
      out.call<void>("push", l);
    }
    return out;
  }

  // [{text, enabled, masked}] in MmsText order; a masked field shows the
  // mask over a value that OK stores.
  val Fields() const {
    val out = val::array();
    for (std::size_t i = 0; i < kMmsTextCount; ++i) {
      const MmsFieldState& field = form_.Field(MmsText(i));
      val f = val::object();
      f.set("text", StringOf(field.text));
      f.set("enabled", field.enabled);
      f.set("masked", field.masked);
      out.call<void>("push", f);
    }
    return out;
  }

  // {enabled, checked}: the "Show 4G Parameters" box.
  val ViewBox() const {
    val out = val::object();
    out.set("enabled", form_.ViewBox().enabled);
    out.set("checked", form_.ViewBox().checked);
    return out;
  }

  bool ProviderDatabaseEnabled() const { return form_.ProviderDatabaseEnabled(); }
  bool InAutoMode() const { return form_.InAutoMode(); }
  bool ParameterViewLocked() const { return form_.ParameterViewLocked(); }
  val CatalogueCountryCode() const { return StringOf(form_.CatalogueCountryCode()); }

  // A list's choice by its MmsList, as the user makes it.
  void Choose(unsigned list, int position) {
    if (list >= kMmsListCount) return;
    switch (MmsList(list)) {
      case MmsList::Mode: form_.ChooseMode(position); break;
      case MmsList::Country: form_.ChooseCountry(position); break;
      case MmsList::Operator: form_.ChooseOperator(position); break;
      case MmsList::MmsOption: form_.ChooseMmsOption(position); break;
      case MmsList::DataOption: form_.ChooseDataOption(position); break;
      case MmsList::SmtpType: form_.ChooseSmtpType(position); break;
      case MmsList::SmtpEncrypt: form_.ChooseEncryption(position); break;
      case MmsList::FtpDirectory: form_.ChooseFtpDirectory(position); break;
    }
  }
  bool ChooseCarrier(int country, int carrier) { return form_.ChooseCarrier(country, carrier); }

  // The field's whole text after the user's edit, by its MmsText.
  void Type(unsigned field, const val& text) {
    if (field < kMmsTextCount) form_.Type(MmsText(field), Utf16Of(text));
  }

  // The lock's answer: true when the password matched, false when the box
  // was cleared.
  void ShowParameters(bool show) { form_.ShowParameters(show); }

  // The provider chooser's nine values (string or null: none, the field
  // keeps what it holds) in the order of the carrier parameters.
  void FillFromProviderDatabase(const val& values) {
    MmsParameterValues filled;
    for (std::size_t i = 0; i < filled.size(); ++i)
      if (const val v = values[i]; v.isString()) filled[i] = Utf16Of(v);
    form_.FillFromProviderDatabase(filled);
  }

  void Ok() { form_.Ok(panel_.Config()); }
  void Cancel() { form_.Cancel(); }

 private:
  web::Panel& panel_;
  MmsForm form_;
};

}  // namespace
}  // namespace camtune

EMSCRIPTEN_BINDINGS(camtune_mms) {
  using camtune::MmsDialog;
  emscripten::function("mmsLayout", &camtune::MmsLayoutOf);
  emscripten::class_<MmsDialog>("MmsDialog")
      .constructor<camtune::web::Panel&>()
      .function("lists", &MmsDialog::Lists)
      .function("fields", &MmsDialog::Fields)
      .function("viewBox", &MmsDialog::ViewBox)
      .function("providerDatabaseEnabled", &MmsDialog::ProviderDatabaseEnabled)
      .function("inAutoMode", &MmsDialog::InAutoMode)
      .function("parameterViewLocked", &MmsDialog::ParameterViewLocked)
      .function("catalogueCountryCode", &MmsDialog::CatalogueCountryCode)
      .function("choose", &MmsDialog::Choose)
      .function("chooseCarrier", &MmsDialog::ChooseCarrier)
      .function("type", &MmsDialog::Type)
      .function("showParameters", &MmsDialog::ShowParameters)
      .function("fillFromProviderDatabase", &MmsDialog::FillFromProviderDatabase)
      .function("ok", &MmsDialog::Ok)
      .function("cancel", &MmsDialog::Cancel);
}
