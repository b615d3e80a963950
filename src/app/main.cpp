// camtune: edits a 4G/MMS trail camera's settings and saves them as the
// configuration file the camera reads from its SD card.
#include <QApplication>

#include "app/CCamPanelApp.h"
#include "config/CameraConfig.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The one settings record: all zero until the main window applies the defaults.
  static camtune::CameraConfig config;
  camtune::CCamPanelApp app(config);
  return app.InitInstance();
}
