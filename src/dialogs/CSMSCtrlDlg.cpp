/*
 * Edits an interval as two small fields, hours and minutes, held by an SmsCtrlForm. Opening fills
 * the form from the configuration, the data exchange moves values between form and fields, and OK
 * passes form, fields and configuration to ConfirmFields. kFieldIds ties a field's position in the
 * form to its control, so exchange and OK share it.
 */
#include "dialogs/CSMSCtrlDlg.h"

#include <QLabel>
#include <array>

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr const FeatureDialogTexts& kTexts = TextsOf(FeatureDialog::SmsCtrl);
constexpr int kTimeFieldWidth = 4;
// The form's fields (SmsCtrlForm::Field order).
constexpr std::array<int, 2> kFieldIds{IDC_SMS_HOURS, IDC_SMS_MINUTES};
// The column headings and the ":" name no field; "Interval", placed before the
// buttons, names the hours, and each field has a name of its own.
constexpr unsigned kNoBuddy = ControlStyle::NoBuddy;

const DialogTemplate& SmsCtrlTemplate() {
  // The grid has the interval label in column 0, hours in 1, the colon in 2 and minutes in 3, with
  // the headings one row above. Each button spans two columns, so OK lies under columns 0 and 1
  // and Cancel under 2 and 3.
  static const DialogTemplate t =
      FeatureTemplate(IDD_SMS_CTRL, DialogText(kTexts.title),
                      {
                          {IDC_SMS_INTERVAL_LABEL, ControlKind::Label, DialogText(kTexts.label), {1, 0}},
                          {IDOK, ControlKind::DefaultPushButton, DialogText(dialog_text::kOk), {2, 0, 1, 2}},
                          {IDCANCEL, ControlKind::PushButton, DialogText(dialog_text::kCancel), {2, 2, 1, 2}},
                          {IDC_STATIC,
                           ControlKind::Label,
                           DialogText(dialog_text::kHours),
                           {0, 1, 1, 1, 0, Qt::AlignHCenter},
                           kNoBuddy},
                          {IDC_STATIC,
                           ControlKind::Label,
                           DialogText(dialog_text::kMinutes),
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
  // The buttons and headings stand between this label and the hours field in the template's list,
  // so the two are joined by hand.
  Label(IDC_SMS_INTERVAL_LABEL)->setBuddy(Item(IDC_SMS_HOURS));
  Item(IDC_SMS_HOURS)->setAccessibleName(Translated(DialogText(kTexts.names[SmsCtrlForm::Hours])));
  Item(IDC_SMS_MINUTES)->setAccessibleName(Translated(DialogText(kTexts.names[SmsCtrlForm::Minutes])));
}

bool CSMSCtrlDlg::OnInitDialog() {
  // The base call below runs the exchange, which needs the form filled.
  form_.Open(config_);
  return CDialogEx::OnInitDialog();
}

void CSMSCtrlDlg::DoDataExchange(CDataExchange& dx) {
  CDialogEx::DoDataExchange(dx);
  ExchangeFields(dx, *this, form_, kFieldIds);
}

}  // namespace camtune
