// What screen readers learn about the dialogs' drop-down lists.
//
// Qt's accessible interface of a combo box, on Linux and macOS, reports the
// current entry as the list's name and ignores setAccessibleName: screen readers
// there say the name as the list's value and find its label through the label
// whose buddy the list is. A list with no label of its own (the interval's
// unit, beside its number) would then be announced without saying what it is.
// The dialog layer's lists get their own interface: there, the current entry
// stays the name, and the accessible name the dialog gives a list becomes its
// description ("Interval unit", "sec"); elsewhere (Windows) the given name is
// the name and the entry the value. Every list accepts the focus request.
#pragma once

class QComboBox;

namespace camtune {

// Marks a list as one of the dialog layer's; the interface applies to marked
// lists only. Installs the interface factory the first time.
void UseAccessibleList(QComboBox* list);

}  // namespace camtune
