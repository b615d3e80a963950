// How the windows meet their forms and the settings rules: the data exchange
// of a form's fields, and the refusal messages shown to the user.
#pragma once

#include <QString>
#include <cstddef>
#include <span>

#include "config/CameraConfig.h"
#include "config/forms/FieldRefusal.h"
#include "config/rules/RuleResult.h"
#include "platform/CDialogEx.h"
#include "platform/DataExchange.h"

namespace camtune {

// The dialogs' own messages: no owner, caption " ", warning icon, OK, English
// (1033). A framework text goes to the dialog with the application's name.
void ShowRuleMessage(CDialogEx& dialog, const RuleMessage& message);

// A form's refusal. A field whose text could not be read ends the data
// exchange `dx` there: the framework's message, and the field (fieldIds[its
// number]) gets the focus with its text selected. A rule's message is shown as
// ShowRuleMessage shows it. Either way the fields keep the user's text.
void ShowRefusal(CDataExchange& dx, CDialogEx& dialog, const FieldRefusal& refusal, std::span<const int> fieldIds);
// The same outside a data exchange (a form's Ok).
void ShowRefusal(CDialogEx& dialog, const FieldRefusal& refusal, std::span<const int> fieldIds);

// The OK of a feature dialog, once its form has answered: stored, the dialog
// closes with IDOK; refused, the refusal is shown and the dialog stays open.
void EndWithOutcome(CDialogEx& dialog, const FormOutcome& outcome, std::span<const int> fieldIds);

// The data exchange of a form's fields with the dialog's edit fields, `ids` in
// the form's numbering: writing puts the form's texts into the fields; reading
// hands the fields' texts to the form, which reads them (a refused one ends the
// exchange at its field).
template <class Form>
void ForwardFields(CDialogEx& dialog, Form& form, std::span<const int> ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) form.Type(i, dialog.ItemText(ids[i]).toStdU16String());
}
template <class Form>
void ExchangeFields(CDataExchange& dx, CDialogEx& dialog, Form& form, std::span<const int> ids) {
  if (dx.SaveAndValidate()) {
    ForwardFields(dialog, form, ids);
    if (const FormOutcome refused = form.ReadFields()) ShowRefusal(dx, dialog, *refused, ids);
    return;
  }
  for (std::size_t i = 0; i < ids.size(); ++i) dialog.SetItemText(ids[i], QString::fromStdU16String(form.Text(i)));
}

// The OK of a dialog over a form of time fields.
template <class Form>
void ConfirmFields(CDialogEx& dialog, Form& form, std::span<const int> ids, CameraConfig& config) {
  ForwardFields(dialog, form, ids);
  EndWithOutcome(dialog, form.Ok(config), ids);
}

// The same for a form of one text field with an input limit (Form::kTypingLimit),
// set at every writing exchange: it stops the user's typing only.
template <class Form>
void ExchangeTextField(CDataExchange& dx, CDialogEx& dialog, Form& form, const int& id) {
  if (dx.SaveAndValidate()) {
    form.Type(dialog.ItemText(id).toStdU16String());
    if (const FormOutcome refused = form.ReadFields()) ShowRefusal(dx, dialog, *refused, {&id, 1});
    return;
  }
  dialog.SetItemText(id, QString::fromStdU16String(form.Text()));
  dialog.LimitText(id, int(Form::kTypingLimit));
}

// The OK of a dialog over a form of one text field.
template <class Form>
void ConfirmTextField(CDialogEx& dialog, Form& form, const int& id, CameraConfig& config) {
  form.Type(dialog.ItemText(id).toStdU16String());
  EndWithOutcome(dialog, form.Ok(config), {&id, 1});
}

}  // namespace camtune
