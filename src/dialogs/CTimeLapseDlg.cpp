/*
 * Edits a period as three fields, hours, minutes and seconds, backed by a TimeLapseForm. The form
 * is read from the configuration when the dialog opens, the data exchange carries values between
 * it and the fields, and OK gives both to ConfirmFields with the configuration. The form and
 * kFieldIds must agree on the order of the fields, or a value would land in the wrong one.
 */
#include "dialogs/CTimeLapseDlg.h"

#include <array>

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr const FeatureDialogTexts& kTexts = TextsOf(FeatureDialog::TimeLapse);
constexpr int kTimeFieldWidth = 4;
// The form's fields (TimeLapseForm::Field order).
constexpr std::array<int, 3> kFieldIds{IDC_TIMELAPSE_HOURS, IDC_TIMELAPSE_MINUTES, IDC_TIMELAPSE_SECONDS};
// The column headings and the ":" between fields name no field; "Time-lapse"
// names the hours, and each field has a name of its own.
constexpr unsigned kNoBuddy = ControlStyle::NoBuddy;

const DialogTemplate& TimeLapseTemplate() {
  // The time fields stand in columns 1, 3 and 5 of row 1, their headings above them in row 0 and
  // the colons between them in columns 2 and 4. In row 2, OK spans columns 0 and 1 and Cancel
  // columns 3 to 5, leaving column 2 empty. The time-lapse label must stay directly before the
  // hours field in the list, as no buddy is set by hand here.
  static const DialogTemplate t =
      FeatureTemplate(IDD_TIME_LAPSE, DialogText(kTexts.title),
                      {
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
                          {IDC_STATIC,
                           ControlKind::Label,
                           DialogText(dialog_text::kSeconds),
                           {0, 5, 1, 1, 0, Qt::AlignHCenter},
                           kNoBuddy},
                          {IDC_TIMELAPSE_LABEL, ControlKind::Label, DialogText(kTexts.label), {1, 0}},
                          {IDC_TIMELAPSE_HOURS, ControlKind::Edit, "", {1, 1}, ControlStyle::None, kTimeFieldWidth},
                          {IDC_TIMELAPSE_MINUTES, ControlKind::Edit, "", {1, 3}, ControlStyle::None, kTimeFieldWidth},
                          {IDC_STATIC, ControlKind::Label, ":  ", {1, 4}, kNoBuddy},
                          {IDC_TIMELAPSE_SECONDS, ControlKind::Edit, "", {1, 5}, ControlStyle::None, kTimeFieldWidth},
                          {IDOK, ControlKind::DefaultPushButton, DialogText(dialog_text::kOk), {2, 0, 1, 2}},
                          {IDCANCEL, ControlKind::PushButton, DialogText(dialog_text::kCancel), {2, 3, 1, 3}},
                          {IDC_STATIC, ControlKind::Label, ":", {1, 2}, kNoBuddy},
                      });
  return t;
}

}  // namespace

CTimeLapseDlg::CTimeLapseDlg(CameraConfig& config, QWidget* parent)
    : CLightDlg(TimeLapseTemplate(), parent), config_(config) {
  HandleClicked(IDOK, [this] { ConfirmFields(*this, form_, kFieldIds, config_); });
  // Assistive tools announce these names. The minutes and seconds fields have just a colon before
  // them, which is marked NoBuddy and so cannot name them.
  Item(IDC_TIMELAPSE_HOURS)->setAccessibleName(Translated(DialogText(kTexts.names[TimeLapseForm::Hours])));
  Item(IDC_TIMELAPSE_MINUTES)->setAccessibleName(Translated(DialogText(kTexts.names[TimeLapseForm::Minutes])));
  Item(IDC_TIMELAPSE_SECONDS)->setAccessibleName(Translated(DialogText(kTexts.names[TimeLapseForm::Seconds])));
}

bool CTimeLapseDlg::OnInitDialog() {
  // Opened first, because the exchange started by the base call fills the fields from the form.
  form_.Open(config_);
  return CLightDlg::OnInitDialog();
}

void CTimeLapseDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  ExchangeFields(dx, *this, form_, kFieldIds);
}

}  // namespace camtune
