#include "dialogs/CPasswordDlg.h"

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"

namespace camtune {
namespace {

constexpr int kCodeFieldWidth = 8;

const DialogTemplate& PasswordTemplate() {
  static const DialogTemplate t = FeatureTemplate(
      IDD_PASSWORD, "Password Setting",
      {
          {IDC_PASSWORD_LABEL, ControlKind::Label, "Password", {0, 0}},
          {IDC_PASSWORD, ControlKind::Edit, "", {0, 1}, ControlStyle::Password, kCodeFieldWidth},
          {IDOK, ControlKind::DefaultPushButton, "OK", {2, 0}},
          {IDCANCEL, ControlKind::PushButton, "Cancel", {2, 1}},
          {IDC_SHOW_PASSWORD, ControlKind::CheckBox, "Show password", {1, 1}},
      });
  return t;
}

}  // namespace

CPasswordDlg::CPasswordDlg(CameraConfig& config, QWidget* parent)
    : CDigitCodeDlg(PasswordTemplate(), IDC_PASSWORD, feature::CameraPassword, config, parent) {
  HandleClicked(IDC_SHOW_PASSWORD, [this] { OnShowPasswordClicked(); });
}

void CPasswordDlg::OnShowPasswordClicked() {
  // Ticked: no password character, the digits show. Cleared: masked with '*'.
  SetPasswordChar(IDC_PASSWORD, IsChecked(IDC_SHOW_PASSWORD) ? QChar() : QChar(u'*'));
}

}  // namespace camtune
