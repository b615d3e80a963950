// The MMS / 4G dialog's own copy of each edit field's value, its "kept text",
// and the four things the dialog does with it: show it in the field, keep the
// field's text, blank the field (the kept text stays), switch the field on or off.
//
// The kept texts are the texts of the dialog's MmsPage, what OK stores; a
// field may show something else for a while (a blank, or the mask over the
// carrier parameters). Texts become QString only at the widgets.
#pragma once

#include <array>

#include "config/rules/MmsRules.h"

namespace camtune {

class CDataExchange;
class CDialogEx;

// One edit field of the dialog: its control id and its text. The most
// characters the user can type into it is its record field's width.
struct MmsEditField {
  int id;
  MmsText text;
  bool exchanged;  // moved by the dialog's data exchange (all but 1102 and 1110)
};
extern const std::array<MmsEditField, kMmsTextCount> kMmsEditFields;

// The control id of a text's field.
int FieldIdOf(MmsText text);

class KeptTexts {
 public:
  KeptTexts(CDialogEx& dialog, MmsTexts& texts) : dialog_(dialog), texts_(texts) {}

  std::u16string& operator[](MmsText text) { return texts_[text]; }
  const std::u16string& operator[](MmsText text) const { return texts_[text]; }

  // The field of `text` shows its kept text.
  void Show(MmsText text);
  // The field of `text` is emptied; its kept text stays.
  void Blank(MmsText text);
  // Switches a field on. A field that was off shows its kept text again; a
  // field that is already on keeps what it shows (the user may have typed
  // there), so doing it twice changes nothing.
  void TurnOn(MmsText text);
  // Switches a field off: its text is kept, then it is disabled and blanked. A
  // field that is already off shows a blank, not the user's value, so its kept
  // text is left alone: doing it twice loses nothing.
  void TurnOff(MmsText text);

  // The data exchange of the 22 exchanged fields, with their input limits.
  void Exchange(CDataExchange& dx);
  // The input limits of the two fields outside the exchange.
  void LimitUnexchanged();

 private:
  CDialogEx& dialog_;
  MmsTexts& texts_;
};

}  // namespace camtune
