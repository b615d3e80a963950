/*
 * Shows one labelled text field with OK and Cancel and leaves the text's rules to an OrgNameForm.
 * The form is opened on the camera configuration first, the data exchange then links its text with
 * the field, and OK hands form, field id and configuration to ConfirmTextField.
 */
#include "dialogs/COrgNameDlg.h"

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"

namespace camtune {
namespace {

constexpr const FeatureDialogTexts& kTexts = TextsOf(FeatureDialog::OrgName);
constexpr int kNameFieldWidth = 14;
constexpr int kFieldId = IDC_ORG_NAME;

const DialogTemplate& OrgNameTemplate() {
  static const DialogTemplate t =
      FeatureTemplate(IDD_ORG_NAME, DialogText(kTexts.title),
                      {
                          {IDC_ORG_NAME_LABEL, ControlKind::Label, DialogText(kTexts.label), {0, 0}},
                          {IDC_ORG_NAME, ControlKind::Edit, "", {0, 1}, ControlStyle::None, kNameFieldWidth},
                          {IDOK, ControlKind::DefaultPushButton, DialogText(dialog_text::kOk), {1, 0}},
                          {IDCANCEL, ControlKind::PushButton, DialogText(dialog_text::kCancel), {1, 1}},
                      });
  return t;
}

}  // namespace

COrgNameDlg::COrgNameDlg(CameraConfig& config, QWidget* parent)
    : CLightDlg(OrgNameTemplate(), parent), config_(config) {
  HandleClicked(IDOK, [this] { ConfirmTextField(*this, form_, kFieldId, config_); });
}

bool COrgNameDlg::OnInitDialog() {
  // The base OnInitDialog runs the data exchange, which shows the form's text, so the form has to
  // be opened before it.
  form_.Open(config_);
  return CLightDlg::OnInitDialog();
}

void COrgNameDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  ExchangeTextField(dx, *this, form_, kFieldId);
}

}  // namespace camtune
