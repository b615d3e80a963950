// A dialog template: the numbered description of a dialog's caption and
// controls from which CDialogEx builds its window.
//
// Controls are created in template order, which is also the tab order. Each one
// is placed in a grid cell, either on the dialog itself or inside a group box of
// the same template (the box gets a grid of its own).
#pragma once

#include <QString>
#include <Qt>
#include <vector>

#include "platform/DialogIds.h"

namespace camtune {

enum class ControlKind {
  Label,              // static text; transparent over the dialog's painted colour
  Edit,               // single-line edit field, scrolls horizontally
  DropDownList,       // choose-only list, unsorted
  PushButton,         // pressed by a click, Space, or Enter while it has the focus; never the default
  DefaultPushButton,  // also pressed by Enter wherever the focus is (except on another push button)
  CheckBox,           // toggles itself when clicked
  RadioButton,        // selects itself when clicked; see ControlStyle::Group. Its accessible name is the
                      // label just before its group followed by its own text ("Password On")
  GroupBox,           // a frame with a title; may hold controls (Placement::container)
  Icon,               // shows the application icon
};

// Style bits of one control.
namespace ControlStyle {
inline constexpr unsigned None = 0;
inline constexpr unsigned Hidden = 1u << 0;    // created but never shown unless code shows it
inline constexpr unsigned Group = 1u << 1;     // starts a new group: radio buttons after it, up to
                                               // the next control with Group, form one exclusive set
inline constexpr unsigned Password = 1u << 2;  // edit field masked with the platform's password character
inline constexpr unsigned Disabled = 1u << 3;  // starts disabled
inline constexpr unsigned NoBuddy = 1u << 4;   // a label that names no field (a ":" between two fields, a
                                               // column heading): never the buddy of the field after it
}  // namespace ControlStyle

// Where a control sits: a cell of the grid of its container (the dialog, or a
// group box given by its id), optionally spanning several cells.
struct Placement {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  int container = 0;  // 0: the dialog itself; otherwise the id of a GroupBox of the same template
  Qt::Alignment alignment = {};
};

struct ControlSpec {
  int id = IDC_STATIC;  // numeric control id; IDC_STATIC for labels no code addresses
  ControlKind kind = ControlKind::Label;
  QString text{};  // caption of labels, buttons, boxes; initial text of an edit field
  Placement place;
  unsigned style = ControlStyle::None;
  int widthChars = 0;  // > 0: the control is about this many average characters wide
};

struct DialogTemplate {
  int id = 0;         // the template's number (e.g. 102 for the main window)
  QString caption{};  // window title; may be empty when the dialog sets it at run time
  std::vector<ControlSpec> controls{};
  // Font of the template; empty family means the application's font.
  QString fontFamily{};
  int fontPointSize = 0;
};

}  // namespace camtune
