// A custom password character for an edit field. Qt takes the character from
// the style, so each character gets one shared proxy style.
#pragma once

#include <QChar>

class QLineEdit;

namespace camtune {

// QChar(): the field shows its text plainly.
void ApplyPasswordChar(QLineEdit* edit, QChar passwordChar);

}  // namespace camtune
