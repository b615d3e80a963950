/*
 * Edits one text of the camera's settings. The stored name goes into name_ before the base class
 * fills the field; on OK, ConfirmChecked reads the field back into name_, has feature::OrgName
 * judge it and writes the result to config_ only if it passes.
 */
#include "dialogs/COrgNameDlg.h"

#include "config/rules/FeatureRules.h"
#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"

namespace camtune {
namespace {

constexpr int kNameFieldWidth = 14;

const DialogTemplate& OrgNameTemplate() {
  static const DialogTemplate t = FeatureTemplate(
      IDD_ORG_NAME, QT_TRANSLATE_NOOP("camtune", "Organization Name Setting"),
      {
          {IDC_ORG_NAME_LABEL, ControlKind::Label, QT_TRANSLATE_NOOP("camtune", "Organization Name"), {0, 0}},
          {IDC_ORG_NAME, ControlKind::Edit, "", {0, 1}, ControlStyle::None, kNameFieldWidth},
          {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("camtune", "OK"), {1, 0}},
          {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("camtune", "Cancel"), {1, 1}},
      });
  return t;
}

}  // namespace

COrgNameDlg::COrgNameDlg(CameraConfig& config, QWidget* parent)
    : CLightDlg(OrgNameTemplate(), parent), config_(config) {
  HandleClicked(IDOK, [this] {
    ConfirmChecked(
        *this, [this] { return feature::OrgName.Judge(name_.toStdU16String()); },
        [this](const auto& value) { config_.SetText(feature::OrgName.name, value); });
  });
}

bool COrgNameDlg::OnInitDialog() {
  // Comes before the base call, whose first exchange copies name_ into the field; loaded later,
  // the field would open empty.
  name_ = QString::fromStdU16String(feature::OrgName.Open(config_));
  return CLightDlg::OnInitDialog();
}

void COrgNameDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  dx.Text(IDC_ORG_NAME, name_);
  // Must follow dx.Text: on OK it measures name_, which that call has just read.
  dx.MaxChars(IDC_ORG_NAME, name_, int(kOrgNameLength));
}

}  // namespace camtune
