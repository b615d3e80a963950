// camtune: edits a 4G/MMS trail camera's settings and saves them as the
// configuration file the camera reads from its SD card.
#include <QApplication>

#include "app/CCamPanelApp.h"
#include "config/CameraConfig.h"
#include "mms/ParamAccess.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The deployment's parameter access hash, set when the program was built.
  camtune::SetParamAccessHash(CAMTUNE_PARAM_ACCESS_HASH);
  // The one settings record: all zero until the main window applies the defaults.
  static camtune::CameraConfig config;
  camtune::CCamPanelApp app(config);
  return app.InitInstance();
}
