#include "dialogs/CSMSCtrlDlg.h"

#include <QLabel>
#include <array>

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr int kTimeFieldWidth = 4;
// The form's fields (SmsCtrlForm::Field order).
constexpr std::array<int, 2> kFieldIds{IDC_SMS_HOURS, IDC_SMS_MINUTES};
// The column headings and the ":" name no field; "Interval", placed before the
// buttons, names the hours, and each field has a name of its own.
constexpr unsigned kNoBuddy = ControlStyle::NoBuddy;

const DialogTemplate& SmsCtrlTemplate() {
  static const DialogTemplate t = FeatureTemplate(
      IDD_SMS_CTRL, QT_TRANSLATE_NOOP("camtune", "SMS Control Setting"),
      {
          {IDC_SMS_INTERVAL_LABEL, ControlKind::Label, QT_TRANSLATE_NOOP("camtune", "Interval"), {1, 0}},
          {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("camtune", "OK"), {2, 0, 1, 2}},
          {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("camtune", "Cancel"), {2, 2, 1, 2}},
          {IDC_STATIC,
           ControlKind::Label,
           QT_TRANSLATE_NOOP("camtune", "HH"),
           {0, 1, 1, 1, 0, Qt::AlignHCenter},
           kNoBuddy},
          {IDC_STATIC,
           ControlKind::Label,
           QT_TRANSLATE_NOOP("camtune", "MM  "),
           {0, 3, 1, 1, 0, Qt::AlignHCenter},
           kNoBuddy},
          {IDC_SMS_HOURS, ControlKind::Edit, "", {1, 1}, ControlStyle::None, kTimeFieldWidth},
          {IDC_SMS_MINUTES, ControlKind::Edit, "", {1, 3}, ControlStyle::None, kTimeFieldWidth},
          {IDC_STATIC, ControlKind::Label, ":", {1, 2}, kNoBuddy},
      });
  return t;
}

}  // namespace

CSMSCtrlDlg::CSMSCtrlDlg(CameraConfig& config, QWidget* parent)
    : CDialogEx(SmsCtrlTemplate(), parent), config_(config) {
  HandleClicked(IDOK, [this] { ConfirmFields(*this, form_, kFieldIds, config_); });
  Label(IDC_SMS_INTERVAL_LABEL)->setBuddy(Item(IDC_SMS_HOURS));
  Item(IDC_SMS_HOURS)->setAccessibleName(Translated(QT_TRANSLATE_NOOP("camtune", "Interval hours")));
  Item(IDC_SMS_MINUTES)->setAccessibleName(Translated(QT_TRANSLATE_NOOP("camtune", "Interval minutes")));
}

bool CSMSCtrlDlg::OnInitDialog() {
  form_.Open(config_);
  return CDialogEx::OnInitDialog();
}

void CSMSCtrlDlg::DoDataExchange(CDataExchange& dx) {
  CDialogEx::DoDataExchange(dx);
  ExchangeFields(dx, *this, form_, kFieldIds);
}

}  // namespace camtune
