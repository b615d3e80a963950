// The MMS / 4G dialog's edit fields: which control shows which text of the
// page, and the data exchange with its input limits. What each field shows is
// the form's (config/forms/MmsForm.h); these are the widgets' side of it.
#pragma once

#include <array>

#include "config/forms/MmsForm.h"
#include "config/rules/MmsRules.h"

namespace camtune {

class CDataExchange;
class CDialogEx;
class MmsForm;

// One edit field of the dialog: its control id and its text. The most
// characters the user can type into it is its record field's width.
struct MmsEditField {
  int id;
  MmsText text;
};
extern const std::array<MmsEditField, kMmsTextCount> kMmsEditFields;

// The control id of a text's field.
int FieldIdOf(MmsText text);

// The dialog's lists: control id and the form's list.
struct MmsListControl {
  int id;
  MmsList list;
};
extern const std::array<MmsListControl, kMmsListCount> kMmsListControls;
int ListIdOf(MmsList list);

// The data exchange of the 22 exchanged fields, with their input limits: in,
// each field shows the form's text; out, the fields' lengths are checked
// (the form already holds what the user typed).
void ExchangeEditFields(CDataExchange& dx, const MmsForm& form);
// The input limits of the two fields outside the exchange.
void LimitUnexchangedFields(CDialogEx& dialog);

}  // namespace camtune
