/*
 * Lays out the code field with its check box and buttons, and switches the field between masked
 * and plain text. Opening, exchanging and confirming the code are inherited from CDigitCodeDlg;
 * this class adds the click handler of the check box.
 */
#include "dialogs/CPasswordDlg.h"

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"

namespace camtune {
namespace {

constexpr const FeatureDialogTexts& kTexts = TextsOf(FeatureDialog::Password);
constexpr int kCodeFieldWidth = 8;

const DialogTemplate& PasswordTemplate() {
  static const DialogTemplate t =
      FeatureTemplate(IDD_PASSWORD, DialogText(kTexts.title),
                      {
                          {IDC_PASSWORD_LABEL, ControlKind::Label, DialogText(kTexts.label), {0, 0}},
                          {IDC_PASSWORD, ControlKind::Edit, "", {0, 1}, ControlStyle::Password, kCodeFieldWidth},
                          {IDOK, ControlKind::DefaultPushButton, DialogText(dialog_text::kOk), {2, 0}},
                          {IDCANCEL, ControlKind::PushButton, DialogText(dialog_text::kCancel), {2, 1}},
                          {IDC_SHOW_PASSWORD, ControlKind::CheckBox, DialogText(kTexts.checkBox), {1, 1}},
                      });
  return t;
}

}  // namespace

CPasswordDlg::CPasswordDlg(CameraConfig& config, QWidget* parent)
    : CDigitCodeDlg(PasswordTemplate(), IDC_PASSWORD, feature::CameraPassword, config, parent) {
  HandleClicked(IDC_SHOW_PASSWORD, [this] { OnShowPasswordClicked(); });
}

void CPasswordDlg::OnShowPasswordClicked() {
  // The mask is told the box's state first, because the character set below is chosen from it: a
  // null QChar for plain text, an asterisk otherwise.
  mask_.SetShown(IsChecked(IDC_SHOW_PASSWORD));
  // The field opens with the platform's own character, which no click brings back.
  SetPasswordChar(IDC_PASSWORD, mask_.Mask() == CodeMask::Plain ? QChar() : QChar(u'*'));
}

}  // namespace camtune
