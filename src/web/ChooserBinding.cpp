// The parameter view lock and the provider database chooser, for JavaScript:
// the password prompt's texts and its one attempt, and the chooser's form over
// a database given as the bytes of its file. What is trimmed, what matches,
// which country the chooser opens on, what a search finds and what OK hands on
// are the core's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/access/ParamAccess.h"
#include "config/forms/ParamPasswordForm.h"
#include "config/forms/ProviderChooserForm.h"
#include "config/rules/RuleMessages.h"
#include "providers/ProviderDatabase.h"
#include "providers/ProviderParameters.h"
#include "web/JsValues.h"

namespace camtune {
namespace {

using emscripten::val;
using web::NamedTexts;
using web::StringOf;
using web::Utf16Of;

// The name the page fetches the database by, beside itself; messages name it.
constexpr std::string_view kDatabaseFile = "serviceproviders.xml";

// {caption, password, ok, cancel, unavailable, messageCaption, configured}:
// the prompt's texts in English, for the page to translate (messageCaption,
// the program's name, stays as it is); `configured`:
// a hash was supplied, else the prompt shows `unavailable` and takes nothing.
val ParamPasswordTexts() {
  val out = NamedTexts({{"caption", param_password::kCaption},
                        {"password", param_password::kPasswordLabel},
                        {"ok", param_password::kOk},
                        {"cancel", param_password::kCancel},
                        {"unavailable", param_password::kUnavailable},
                        {"messageCaption", msg::kApplicationName}});
  out.set("configured", ParamAccessConfigured());
  return out;
}

// One attempt: {matched, message}; message: the text to show first (the wrong
// password's), null for none.
val CheckParamPassword(const val& typed) {
  std::u16string entry = Utf16Of(typed);
  const ParamEntryOutcome outcome = CheckParamEntry(entry);
  std::fill(entry.begin(), entry.end(), u'\0');
  val out = val::object();
  out.set("matched", outcome == ParamEntryOutcome::Matched);
  out.set("message", outcome == ParamEntryOutcome::Wrong ? StringOf(param_password::kWrongPassword) : val::null());
  return out;
}

// The build's hash is the deployment's (CAMTUNE_PARAM_ACCESS_HASH). A page
// built without one takes one hash at run time, as the desktop's tests install
// theirs; a deployment's hash is never replaced.
bool InstallParamAccessHash(const std::string& hash) {
  if (ParamAccessConfigured()) return false;
  SetParamAccessHash(hash);
  return true;
}

// {source, text}: a program text for tr() ("%1" filled with text) or, with
// source "", a text of the database as it is.
val TextOf(const ChooserText& text) {
  val out = val::object();
  out.set("source", StringOf(text.source));
  out.set("text", StringOf(text.text));
  return out;
}

val ListOf(const ChooserList& list) {
  val entries = val::array();
  for (const ChooserText& entry : list.entries) entries.call<void>("push", TextOf(entry));
  val out = val::object();
  out.set("entries", entries);
  out.set("selection", list.selection);
  out.set("enabled", list.enabled);
  return out;
}

// The chooser over one read of the database's file.
class ProviderChooser {
 public:
  // `bytes`: the file (a Uint8Array), or null when it could not be fetched,
  // with `failure` the reason. `languageTag`: the browser's language
  // ("de-DE"), whose region is the locale's country.
  ProviderChooser(const val& bytes, const std::string& failure, bool masked, const std::string& catalogueCode,
                  const std::string& languageTag) {
    if (bytes.isNull() || bytes.isUndefined()) {
      error_ = UnreadableDatabaseMessage(std::string(kDatabaseFile), failure);
      return;
    }
    const std::vector<std::uint8_t> data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    ProviderLoad load = ParseProviderDatabase(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                                              std::string(kDatabaseFile));
    if (!load.data) {
      error_ = load.error;
      return;
    }
    data_ = std::make_unique<ProviderData>(std::move(*load.data));
    // The country names in the browser's order for its language, as the
    // desktop orders them by its locale.
    const val collator = val::global("Intl")["Collator"].new_();
    form_.emplace(*data_, masked, catalogueCode, RegionOfLanguageTag(languageTag),
                  [collator](const std::string& a, const std::string& b) {
                    return collator.call<int>("compare", val(a), val(b)) < 0;
                  });
  }

  // The desktop's message when the database could not be read or parsed; "" when it was.
  std::string Error() const { return error_; }

  // {caption, labels: {country, search, provider, dataApn, mmsApn, values, ok, cancel}}
  static val Texts() {
    namespace t = provider_chooser;
    val out = NamedTexts({{"caption", t::kCaption}});
    out.set("labels", NamedTexts({{"country", t::kCountry},
                                  {"search", t::kSearch},
                                  {"provider", t::kProvider},
                                  {"dataApn", t::kDataApn},
                                  {"mmsApn", t::kMmsApn},
                                  {"values", t::kValues},
                                  {"ok", t::kOk},
                                  {"cancel", t::kCancel}}));
    return out;
  }

  // {countries: [text], country, search, providers, dataApns, mmsApns (each
  // {entries: [{source, text}], selection, enabled}), preview: [{label, value:
  // {source, text}}] for the nine values, note: {source, text}, okEnabled};
  // null when there is no database.
  val State() const {
    if (!form_) return val::null();
    val preview = val::array();
    for (std::size_t i = 0; i < form_->Preview().size(); ++i) {
      val row = val::object();
      row.set("label", StringOf(kManualParameterSlots[i].label));
      row.set("value", TextOf(form_->Preview()[i]));
      preview.call<void>("push", row);
    }
    val out = val::object();
    out.set("countries", web::StringsOf(form_->Countries()));
    out.set("country", form_->Country());
    out.set("search", StringOf(form_->Search()));
    out.set("providers", ListOf(form_->Providers()));
    out.set("dataApns", ListOf(form_->DataApns()));
    out.set("mmsApns", ListOf(form_->MmsApns()));
    out.set("preview", preview);
    out.set("note", TextOf(form_->Note()));
    out.set("okEnabled", form_->OkEnabled());
    return out;
  }

  void ChooseCountry(int index) {
    if (form_) form_->ChooseCountry(index);
  }
  void TypeSearch(const std::string& search) {
    if (form_) form_->TypeSearch(search);
  }
  void ChooseProvider(int index) {
    if (form_) form_->ChooseProvider(index);
  }
  void ChooseDataApn(int index) {
    if (form_) form_->ChooseDataApn(index);
  }
  void ChooseMmsApn(int index) {
    if (form_) form_->ChooseMmsApn(index);
  }

  // What OK hands on: the nine values (null: the field stays as it is), in
  // the order of the MMS / 4G dialog's parameter fields; null while OK is
  // disabled.
  val Parameters() const {
    if (!form_ || !form_->OkEnabled()) return val::null();
    val out = val::array();
    for (const std::optional<std::string>& value : form_->Parameters())
      out.call<void>("push", value ? StringOf(*value) : val::null());
    return out;
  }

 private:
  std::string error_;
  std::unique_ptr<ProviderData> data_;  // where the form's entries point
  std::optional<ProviderChooserForm> form_;
};

}  // namespace
}  // namespace camtune

EMSCRIPTEN_BINDINGS(camtune_chooser) {
  using camtune::ProviderChooser;
  // The deployment's hash, from the build setting (empty: none).
  camtune::SetParamAccessHash(CAMTUNE_PARAM_ACCESS_HASH);
  emscripten::function("paramPasswordTexts", &camtune::ParamPasswordTexts);
  emscripten::function("checkParamPassword", &camtune::CheckParamPassword);
  emscripten::function("installParamAccessHash", &camtune::InstallParamAccessHash);
  emscripten::class_<ProviderChooser>("ProviderChooser")
      .constructor<const emscripten::val&, const std::string&, bool, const std::string&, const std::string&>()
      .class_function("texts", &ProviderChooser::Texts)
      .function("error", &ProviderChooser::Error)
      .function("state", &ProviderChooser::State)
      .function("chooseCountry", &ProviderChooser::ChooseCountry)
      .function("typeSearch", &ProviderChooser::TypeSearch)
      .function("chooseProvider", &ProviderChooser::ChooseProvider)
      .function("chooseDataApn", &ProviderChooser::ChooseDataApn)
      .function("chooseMmsApn", &ProviderChooser::ChooseMmsApn)
      .function("parameters", &ProviderChooser::Parameters);
}
