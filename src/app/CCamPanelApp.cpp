#include "app/CCamPanelApp.h"

#include <QApplication>
#include <QSessionManager>

#include "app/CCamPanelDlg.h"
#include "platform/ModalHost.h"
#include "resources/AppTexts.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace camtune {

CCamPanelApp::CCamPanelApp(CameraConfig& config, FeatureDialogs dialogs)
    : config_(config), dialogs_(std::move(dialogs)) {}

void CCamPanelApp::SetUpApplication() {
  QApplication::setApplicationName(kApplicationName);
  QApplication::setWindowIcon(LoadResourceIcon(IDR_MAINFRAME));
  // The program reads and writes no settings of its own, so no organisation or
  // settings location is set up.
}

int CCamPanelApp::InitInstance(const QString& startupFile) {
  SetUpApplication();
  CCamPanelDlg dialog(config_, std::move(dialogs_));
  if (!startupFile.isEmpty()) dialog.LoadAtStart(startupFile);
  SetApplicationMainWindow(&dialog);
  // The desktop session is ending: unsaved edits are asked about as on every
  // other way out; Cancel, or a save that did not happen, stops the logout.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &dialog, [&dialog](QSessionManager& session) {
    if (session.allowsInteraction() && !dialog.MayClose()) session.cancel();
  });
  dialog.DoModal();  // its result is not used
  SetApplicationMainWindow(nullptr);
  return 0;
}

}  // namespace camtune
