// What screen readers learn about text fields.
//
// Qt's own interface of a line edit answers every attribute run as empty, and
// readers that build the spoken line from those runs leave out its last
// character ("30" read as "3"); a masked field's text queries answer nothing at
// all, so a reader cannot even count the characters. The interface given here
// answers one run over the whole text, and a masked field's text as that many
// '*' (nothing for a field that echoes nothing). A field given a name of its
// own is named by it alone: readers prefer a label to the name, so its label
// relations go, unless the label says the name.
//
// A masked field's text changes also reach the accessibility bus: Qt puts the
// plain text into them, and readers speak it as key echo. An update handler
// passes every event on, with a masked field's inserted, removed or replaced
// text swapped for its mask.
#pragma once

#include <QString>

class QLineEdit;

namespace camtune {

// Installs the line edits' interface factory (the first time) and makes the
// masking update handler the current one, passing events on to the handler it
// replaces. A handler installed after it must not pass events back to it.
void UseAccessibleEdits();

// What an assistive technology may learn of `text` shown in `edit`.
QString AccessibleEditText(const QLineEdit& edit, const QString& text);

}  // namespace camtune
