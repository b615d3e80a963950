/*
 * Supplies the layout and the feature for a four-digit code dialog whose field is not masked.
 * CDigitCodeDlg does the rest: it opens the form, exchanges the text and handles OK.
 */
#include "dialogs/CSerialNoDlg.h"

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"

namespace camtune {
namespace {

constexpr const FeatureDialogTexts& kTexts = TextsOf(FeatureDialog::SerialNo);
constexpr int kCodeFieldWidth = 8;

const DialogTemplate& SerialNoTemplate() {
  static const DialogTemplate t =
      FeatureTemplate(IDD_SERIAL_NO, DialogText(kTexts.title),
                      {
                          {IDC_SERIAL_NO_LABEL, ControlKind::Label, DialogText(kTexts.label), {0, 0}},
                          {IDC_SERIAL_NO, ControlKind::Edit, "", {0, 1}, ControlStyle::None, kCodeFieldWidth},
                          {IDOK, ControlKind::DefaultPushButton, DialogText(dialog_text::kOk), {1, 0}},
                          {IDCANCEL, ControlKind::PushButton, DialogText(dialog_text::kCancel), {1, 1}},
                      });
  return t;
}

}  // namespace

// The id passed here must be that of the edit field in the template, because the base class
// exchanges and confirms the text through it.
CSerialNoDlg::CSerialNoDlg(CameraConfig& config, QWidget* parent)
    : CDigitCodeDlg(SerialNoTemplate(), IDC_SERIAL_NO, feature::SerialNumber, config, parent) {}

}  // namespace camtune
