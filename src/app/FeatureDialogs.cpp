/*
 * Fills the set of factories through which the main window opens its dialogs, so only this code
 * has to include the dialog classes. No dialog is built here; that happens when a factory is
 * called.
 */
#include "app/FeatureDialogs.h"

#include "dialogs/COrgNameDlg.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CSMSCtrlDlg.h"
#include "dialogs/CSerialNoDlg.h"
#include "dialogs/CTimeLapseDlg.h"
#include "dialogs/CTimerSettingDlg.h"
#include "mms/CMmsSetupDlg.h"

namespace camtune {
namespace {

// Captures nothing, so a factory can be called again and makes a new dialog each time. Dialog must
// derive from CDialogEx, or its pointer does not convert.
template <class Dialog>
FeatureDialogFactory Open() {
  return [](CameraConfig& c, QWidget* owner) { return std::make_unique<Dialog>(c, owner); };
}

}  // namespace

// The feature dialogs plug in here, one factory each, e.g.
//   dialogs.timeLapse = Open<CTimeLapseDlg>();
FeatureDialogs DefaultFeatureDialogs() {
  FeatureDialogs dialogs;
  dialogs.password = Open<CPasswordDlg>();
  dialogs.serialNumber = Open<CSerialNoDlg>();
  dialogs.timeLapse = Open<CTimeLapseDlg>();
  dialogs.orgName = Open<COrgNameDlg>();
  dialogs.smsCtrl = Open<CSMSCtrlDlg>();
  dialogs.timer = Open<CTimerSettingDlg>();
  dialogs.mmsSetup = Open<CMmsSetupDlg>();
  return dialogs;
}

}  // namespace camtune
