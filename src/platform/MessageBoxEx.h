// Message boxes. Every box goes through the installed ModalHost, so tests see
// and answer each one.
#pragma once

#include <QString>

class QWidget;

namespace camtune {

enum class MsgIcon { None, Information, Warning, Question, Stop };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };

struct MessageRequest {
  QWidget* owner = nullptr;  // nullptr: the box belongs to no window
  QString text;
  QString caption;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
};

// The language id of the program's own English messages (U.S. English).
inline constexpr unsigned short kEnglishUs = 1033;

// Shows a box and returns the id of the pressed button (IDOK, IDCANCEL, IDYES,
// IDNO, IDSAVE, IDDISCARD). The language id is accepted for the program's own English messages
// (kEnglishUs) and otherwise ignored: the texts are shown as given.
int MessageBoxEx(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                 MsgButtons buttons = MsgButtons::Ok, unsigned short languageId = 0);

}  // namespace camtune
