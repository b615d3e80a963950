// What screen readers learn about the dialogs' drop-down lists.
//
// Qt's accessible interface of a combo box, on Linux and macOS, reports the
// current entry as the list's name and ignores setAccessibleName: screen readers
// there are meant to find the name through the label whose buddy the list is.
// A list with no label of its own (the interval's unit, beside its number) then
// has no name at all. The dialog layer's lists get their own interface: the
// accessible name the dialog gives a list is its name, the current entry its
// value; a list without one keeps the behaviour of Qt's interface.
#pragma once

class QComboBox;

namespace camtune {

// Marks a list as one of the dialog layer's; the interface applies to marked
// lists only. Installs the interface factory the first time.
void UseAccessibleList(QComboBox* list);

}  // namespace camtune
