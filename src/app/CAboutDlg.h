// The About box (template 100): the icon, two lines of text and OK.
#pragma once

#include "platform/CDialogEx.h"

namespace camtune {

class CAboutDlg : public CDialogEx {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace camtune
