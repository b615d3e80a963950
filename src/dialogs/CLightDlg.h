// The light look shared by the timer, time-lapse, password, serial number and
// organization-name dialogs: the client area filled with RGB(215, 220, 245)
// (a touch bluer than the main window) and labels, check boxes and group boxes
// drawn transparently over it.
#pragma once

#include <QColor>

#include "platform/CDialogEx.h"

namespace camtune {

inline const QColor kLightDialogColour{215, 220, 245};

class CLightDlg : public CDialogEx {
 protected:
  explicit CLightDlg(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr)
      : CDialogEx(dialogTemplate, parent) {
    SetBackgroundColour(kLightDialogColour);
  }
};

}  // namespace camtune
