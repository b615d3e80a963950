// CParamPwd: the prompt for the parameter access password that unlocks the view
// of the 4G parameters in the MMS / 4G dialog. One attempt per prompt: the
// result is IDOK when the typed password matched, IDCANCEL in every other case.
#pragma once

#include "platform/CDialogEx.h"

namespace camtune {

class CParamPwd : public CDialogEx {
  Q_OBJECT

 public:
  explicit CParamPwd(QWidget* parent = nullptr);

 protected:
  void OnCancel() override;

 private:
  void OnBnClickedOk();
  // Empties the password field, its undo history included.
  void ClearEntry();
};

}  // namespace camtune
