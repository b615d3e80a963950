// How the windows use the settings rules: the conversions handed to the data
// exchange, and the refusal messages shown to the user.
#pragma once

#include "config/rules/RuleResult.h"
#include "platform/CDialogEx.h"
#include "platform/DataExchange.h"

namespace camtune {

// FormatByteField / ParseByteField for the byte transfers of the time fields.
const ByteFieldConversion& ByteFieldRules();

// ParseNumberField for the main window's number fields (Video Length, Interval).
const NumberFieldConversion& NumberFieldRules();

// The dialogs' own messages: no owner, caption " ", warning icon, OK, English
// (1033). A framework text goes to the dialog with the application's name.
void ShowRuleMessage(CDialogEx& dialog, const RuleMessage& message);

// The OK of a dialog that edits one value: read the fields (a failed conversion
// has been shown and ends it), run the check, and only when it passes store the
// value and close with IDOK. A refusal keeps the dialog open with the user's text.
template <class Check, class Store>
void ConfirmChecked(CDialogEx& dialog, Check check, Store store) {
  if (!dialog.UpdateData(true)) return;
  const auto checked = check();
  if (!checked) {
    ShowRuleMessage(dialog, checked.error());
    return;
  }
  store(*checked);
  dialog.EndDialog(IDOK);
}

}  // namespace camtune
