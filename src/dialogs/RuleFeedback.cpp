/*
 * Turns rule refusals into translated messages and decides whether a dialog ends. EndWithOutcome
 * closes the dialog when the outcome is empty and otherwise shows the refusal, which goes to the
 * field at fault if one is named and to a message box if not.
 */
#include "dialogs/RuleFeedback.h"

#include "config/rules/RuleMessages.h"
#include "platform/CDialogEx.h"
#include "platform/FrameworkMessages.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

// A rule's message in the user's language. The over-length text carries its
// field's limit, so it is looked up by its template, the limit put back after.
QString TranslatedRuleText(std::string_view text) {
  const msg::MessageSource message = msg::SourceOf(text);
  const QString translated = Translated(QString::fromStdString(message.source));
  return message.argument ? translated.arg(QString::fromStdString(*message.argument)) : translated;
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
  // The refusal's field is a position in fieldIds, not a control id: with the time-lapse list, 2
  // stands for IDC_TIMELAPSE_SECONDS. The caller must pass the list in the form's own order, long
  // enough to hold that position.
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
