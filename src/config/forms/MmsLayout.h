// The MMS / 4G dialog's layout: its group boxes and, in tab order, each
// box's labels and controls with the cell of the box's grid each one takes.
// The desktop dialog's template is built from it, and the page lays out its
// dialog by it, so both show the same labels in the same order.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "config/Translatable.h"
#include "config/forms/MmsForm.h"
#include "config/rules/MmsRules.h"

namespace camtune {

// The dialog's group boxes; None is the dialog itself.
enum class MmsBox { None, Setup, MmsApn, MmsServer, DataApn, Phone, Smtp, Ftp, Mailbox };

enum class MmsControl {
  Box,               // a group box: `box` is the box itself, placed on the dialog
  Label,             // a static text
  Field,             // the edit field of `field`
  List,              // the drop-down list of `list`
  ViewBox,           // the "Show 4G Parameters" check box
  ProviderDatabase,  // the button that fills Manual mode from the provider database
  Ok,
  Cancel,
};

// How an item sits in its cell; Fill: it takes the cell's width.
enum class MmsAlign { Fill, Left, Right, Top };

struct MmsLayoutItem {
  MmsControl kind = MmsControl::Label;
  // A label's, box's or button's text, as the desktop shows it before
  // translation; empty for fields and lists.
  std::string_view text;
  MmsBox box = MmsBox::None;
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  MmsAlign align = MmsAlign::Fill;
  MmsText field = MmsText::MmsApn;  // Field only
  MmsList list = MmsList::Mode;     // List only
  int widthChars = 0;               // > 0: about this many average characters wide
  bool password = false;            // the field shows the platform's password character
  // The control's name for screen readers where the label before it is not
  // it, and a text that describes it; empty for none.
  std::string_view name;
  std::string_view description;
};

inline constexpr std::string_view kMmsDialogCaption = CAMTUNE_TRANSLATE_NOOP("camtune", "MMS / 4G Setup");

// Every item of the dialog in tab order: a box comes before what it holds,
// a label before the control it names.
std::span<const MmsLayoutItem> MmsLayout();

}  // namespace camtune
