/*
 * Sets up the four-digit code dialog for the serial number; loading, limiting, checking and
 * storing are all inherited from CDigitCodeDlg.
 */
#include "dialogs/CSerialNoDlg.h"

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"

namespace camtune {
namespace {

constexpr int kCodeFieldWidth = 8;

const DialogTemplate& SerialNoTemplate() {
  static const DialogTemplate t =
      FeatureTemplate(IDD_SERIAL_NO, QT_TRANSLATE_NOOP("camtune", "Serial Number Setting"),
                      {
                          {IDC_SERIAL_NO_LABEL, ControlKind::Label, QT_TRANSLATE_NOOP("camtune", "Serial No."), {0, 0}},
                          {IDC_SERIAL_NO, ControlKind::Edit, "", {0, 1}, ControlStyle::None, kCodeFieldWidth},
                          {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("camtune", "OK"), {1, 0}},
                          {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("camtune", "Cancel"), {1, 1}},
                      });
  return t;
}

}  // namespace

// The base class keeps feature::SerialNumber by reference and uses it again when the dialog opens
// and on OK, so the object passed here has to outlive the dialog.
CSerialNoDlg::CSerialNoDlg(CameraConfig& config, QWidget* parent)
    : CDigitCodeDlg(SerialNoTemplate(), IDC_SERIAL_NO, feature::SerialNumber, config, parent) {}

}  // namespace camtune
