// The main window's dialogs for JavaScript: the dialog of each On/Off pair
// (password, serial number, time-lapse, organization name, SMS control) and
// the timer dialog, each over its form and opened on the window's record, as
// the desktop opens them; and the texts of Default Config's question and of
// the About box. The page shows what these describe and hands the user's
// typing back; each OK is the form's, and so is every refusal.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "config/forms/AboutTexts.h"
#include "config/forms/FeatureDialogTexts.h"
#include "config/forms/FeatureForms.h"
#include "config/forms/TimerForm.h"
#include "config/rules/RuleMessages.h"
#include "web/JsValues.h"
#include "web/PanelBinding.h"

namespace camtune {
namespace {

using emscripten::val;
using web::NamedTexts;
using web::StringOf;
using web::StringsOf;
using web::Utf16Of;

// An OK's answer: null when the form stored its values, else the refusal as
// the dialog shows it: {field: the form's number of the field to focus, -1
// for none; caption; message}. The page translates the message as tr()
// translates any: a message made from a template by its template.
val OutcomeOf(const FormOutcome& outcome) {
  if (!outcome) return val::null();
  val refusal = val::object();
  refusal.set("field", outcome->field ? int(*outcome->field) : -1);
  refusal.set("caption", StringOf(CaptionOf(outcome->message)));
  refusal.set("message", StringOf(outcome->message.text));
  return refusal;
}

const char* StopName(DialogStop stop) {
  switch (stop) {
    case DialogStop::Fields: return "fields";
    case DialogStop::CheckBox: return "checkBox";
    case DialogStop::Ok: return "ok";
    case DialogStop::Cancel: return "cancel";
  }
  return "fields";
}

// The dialog an On/Off pair's "On" opens (its PanelSwitch number), opened on
// the window's record. Cancel is dropping it: nothing is stored.
class PairDialog {
 public:
  PairDialog(web::Panel& panel, unsigned pair)
      : config_(panel.Config()), kind_(FeatureDialog(pair)), form_(FormOf(Checked(pair))) {
    std::visit([this](auto& form) { form.Open(config_); }, form_);
  }

  // {title, fields: [{label, heading, name, text, maxLength, digits}], checkBox,
  // order, ok, cancel}: label names a field ("" for the fields after the
  // first), heading stands above it, name is its own accessible name,
  // maxLength is where typing stops (0: nowhere), digits marks a field that
  // takes a number; checkBox is the check box's text ("" for none); order
  // lists what Tab visits ("fields", "checkBox", "ok", "cancel").
  val Describe() const {
    const FeatureDialogTexts& texts = TextsOf(kind_);
    val fields = val::array();
    for (std::size_t i = 0; i < texts.fieldCount; ++i) {
      val field = val::object();
      field.set("label", StringOf(i == 0 ? texts.label : std::string_view()));
      field.set("heading", StringOf(texts.headings[i]));
      field.set("name", StringOf(texts.names[i].empty() ? texts.label : texts.names[i]));
      field.set("text", StringOf(Text(i)));
      field.set("maxLength", unsigned(TypingLimit()));
      field.set("digits", kind_ != FeatureDialog::OrgName);
      fields.call<void>("push", field);
    }
    val order = val::array();
    for (std::size_t i = 0; i < texts.stopCount; ++i) order.call<void>("push", std::string(StopName(texts.order[i])));
    val out = val::object();
    out.set("title", StringOf(texts.title));
    out.set("fields", fields);
    out.set("checkBox", StringOf(texts.checkBox));
    out.set("order", order);
    out.set("ok", StringOf(dialog_text::kOk));
    out.set("cancel", StringOf(dialog_text::kCancel));
    return out;
  }

  void Type(unsigned field, const val& text) {
    std::visit(
        [&](auto& form) {
          using Form = std::decay_t<decltype(form)>;
          if constexpr (requires { Form::kFieldCount; }) {
            if (field < Form::kFieldCount) form.Type(field, Utf16Of(text));
          } else if (field == 0) {
            form.Type(Utf16Of(text));
          }
        },
        form_);
  }

  // Whether the code field hides what it holds (only the password's does),
  // and the "Show password" switch that decides it.
  bool Masked() const { return kind_ == FeatureDialog::Password && mask_.Mask() != CodeMask::Plain; }
  bool Shown() const { return mask_.Shown(); }
  void SetShown(bool shown) {
    if (kind_ == FeatureDialog::Password) mask_.SetShown(shown);
  }

  // OK: the form's check and store; see OutcomeOf.
  val Ok() {
    return OutcomeOf(std::visit([this](auto& form) { return form.Ok(config_); }, form_));
  }

 private:
  std::u16string Text(std::size_t field) const {
    return std::visit(
        [field](const auto& form) {
          using Form = std::decay_t<decltype(form)>;
          if constexpr (requires { Form::kFieldCount; })
            return form.Text(field);
          else
            return form.Text();
        },
        form_);
  }
  std::size_t TypingLimit() const {
    return std::visit(
        [](const auto& form) -> std::size_t {
          using Form = std::decay_t<decltype(form)>;
          if constexpr (requires { Form::kTypingLimit; })
            return Form::kTypingLimit;
          else
            return 0;
        },
        form_);
  }

  using AnyForm = std::variant<TimeLapseForm, SmsCtrlForm, DigitCodeForm, OrgNameForm>;

  static FeatureDialog Checked(unsigned pair) {
    if (pair >= kFeatureDialogCount) val::global("RangeError").new_(std::string("no such On/Off pair")).throw_();
    return FeatureDialog(pair);
  }
  static AnyForm FormOf(FeatureDialog dialog) {
    switch (dialog) {
      case FeatureDialog::Password: return DigitCodeForm(feature::CameraPassword);
      case FeatureDialog::SerialNo: return DigitCodeForm(feature::SerialNumber);
      case FeatureDialog::TimeLapse: return TimeLapseForm();
      case FeatureDialog::OrgName: return OrgNameForm();
      case FeatureDialog::SmsCtrl: break;
    }
    return SmsCtrlForm();
  }

  CameraConfig& config_;
  FeatureDialog kind_;
  AnyForm form_;
  PasswordMask mask_;
};

// The Timer button's dialog, opened on the window's record.
class TimerDialog {
 public:
  explicit TimerDialog(web::Panel& panel) : config_(panel.Config()) { form_.Open(config_); }

  // {title, on, start, stop, ok, cancel, timers: [{title, shown, on, fields:
  // [{name, text}]}]}: on, start and stop are the texts of each timer's
  // switch and of the labels before its start and stop hours; each timer's
  // fields in TimerForm::Part order (field number: timer * 4 + part), each
  // named by two texts, each translated, a space between: its timer's title
  // and its part ("Timer-1" "Start Time hours").
  val Describe() const {
    const TimerDialogTexts& texts = kTimerDialogTexts;
    val timers = val::array();
    for (std::size_t i = 0; i < kTimerCount; ++i) {
      val fields = val::array();
      for (std::size_t part = 0; part < texts.parts.size(); ++part) {
        val field = val::object();
        field.set("name", StringsOf({texts.timers[i], texts.parts[part]}));
        field.set("text", StringOf(form_.Text(i, TimerForm::Part(part))));
        fields.call<void>("push", field);
      }
      val timer = val::object();
      timer.set("title", StringOf(texts.timers[i]));
      timer.set("shown", !TimerForm::IsHidden(i));
      timer.set("on", form_.IsOn(i));
      timer.set("fields", fields);
      timers.call<void>("push", timer);
    }
    val out = val::object();
    out.set("title", StringOf(texts.title));
    out.set("on", StringOf(texts.on));
    out.set("start", StringOf(texts.start));
    out.set("stop", StringOf(texts.stop));
    out.set("ok", StringOf(dialog_text::kOk));
    out.set("cancel", StringOf(dialog_text::kCancel));
    out.set("timers", timers);
    return out;
  }

  void Type(unsigned field, const val& text) {
    if (field < TimerForm::kFieldCount) form_.Type(field, Utf16Of(text));
  }
  void Switch(unsigned timer, bool on) {
    if (timer < kTimerCount) form_.Switch(timer, on);
  }
  val Ok() { return OutcomeOf(form_.Ok(config_)); }

 private:
  CameraConfig& config_;
  TimerForm form_;
};

// {question: {caption, text, yes, no}: Default Config's question, about:
// {menuItem, caption, lines, ok, version}: the About box and what opens it,
// with the version built}.
val DialogTexts() {
  val question = NamedTexts(
      {{"caption", msg::kCaptionDefault}, {"text", msg::kRestoreDefaults}, {"yes", msg::kYes}, {"no", msg::kNo}});
  val box = val::object();
  box.set("caption", StringOf(about::kCaption));
  box.set("lines", StringsOf({about::kLine1, about::kLine2}));
  box.set("ok", StringOf(dialog_text::kOk));
  box.set("menuItem", StringOf(about::kMenuItem));
  // As camtune --version names the program built.
  box.set("version", StringOf(std::string(msg::kApplicationName) + " " + CAMTUNE_VERSION));
  val out = val::object();
  out.set("question", question);
  out.set("about", box);
  return out;
}

}  // namespace
}  // namespace camtune

EMSCRIPTEN_BINDINGS(camtune_dialogs) {
  using camtune::PairDialog;
  using camtune::TimerDialog;
  using camtune::web::Panel;
  emscripten::class_<PairDialog>("PairDialog")
      .constructor<Panel&, unsigned>()
      .function("describe", &PairDialog::Describe)
      .function("type", &PairDialog::Type)
      .function("masked", &PairDialog::Masked)
      .function("shown", &PairDialog::Shown)
      .function("setShown", &PairDialog::SetShown)
      .function("ok", &PairDialog::Ok);
  emscripten::class_<TimerDialog>("TimerDialog")
      .constructor<Panel&>()
      .function("describe", &TimerDialog::Describe)
      .function("type", &TimerDialog::Type)
      .function("switch", &TimerDialog::Switch)
      .function("ok", &TimerDialog::Ok);
  emscripten::function("dialogTexts", &camtune::DialogTexts);
}
