#include "dialogs/RuleFeedback.h"

#include "config/rules/RuleMessages.h"
#include "platform/CDialogEx.h"
#include "platform/FrameworkMessages.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

// A rule's message in the user's language. A message made from a template
// (the over-length text carries its field's limit) is looked up by its
// template, the value put back after.
QString TranslatedRuleText(std::string_view text) {
  if (const auto made = msg::TemplateOf(text)) {
    return Translated(QString::fromUtf8(made->source.data(), qsizetype(made->source.size())))
        .arg(QString::fromStdString(made->value));
  }
  return Translated(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

}  // namespace

void ShowRuleMessage(CDialogEx& dialog, const RuleMessage& message) {
  const QString text = TranslatedRuleText(message.text);
  if (message.owner == MessageOwner::Framework) {
    FrameworkMessageBox(&dialog, text);
    return;
  }
  MessageBoxEx(nullptr, text, QStringLiteral(" "), MsgIcon::Warning, MsgButtons::Ok, kEnglishUs);
}

void ShowRefusal(CDataExchange& dx, CDialogEx& dialog, const FieldRefusal& refusal, std::span<const int> fieldIds) {
  if (refusal.field) {
    dx.Fail(fieldIds[*refusal.field], TranslatedRuleText(refusal.message.text));
    return;
  }
  ShowRuleMessage(dialog, refusal.message);
}

void ShowRefusal(CDialogEx& dialog, const FieldRefusal& refusal, std::span<const int> fieldIds) {
  CDataExchange dx(dialog, true);
  ShowRefusal(dx, dialog, refusal, fieldIds);
}

void EndWithOutcome(CDialogEx& dialog, const FormOutcome& outcome, std::span<const int> fieldIds) {
  if (outcome) {
    ShowRefusal(dialog, *outcome, fieldIds);
    return;
  }
  dialog.EndDialog(IDOK);
}

}  // namespace camtune
