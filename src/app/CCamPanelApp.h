// CCamPanelApp: the application object. Its start-up runs the main settings
// window modally; when that window closes the program ends. Nothing is saved
// automatically and nothing survives the run.
#pragma once

#include <QString>

#include "app/FeatureDialogs.h"
#include "config/CameraConfig.h"

class QApplication;

namespace camtune {

class CCamPanelApp {
 public:
  // The record is the one instance the program owns.
  explicit CCamPanelApp(CameraConfig& config, FeatureDialogs dialogs = DefaultFeatureDialogs());

  // Common set-up for every window (name, icon), then the main window's modal
  // run, which loads `startupFile` (if any) as it opens. Returns the program's
  // exit code.
  int InitInstance(const QString& startupFile = QString());

  // Set-up shared with anything that shows the program's windows (the
  // screenshot step): the application's name, which framework messages show as
  // their caption, and its icon.
  static void SetUpApplication();

 private:
  CameraConfig& config_;
  FeatureDialogs dialogs_;
};

}  // namespace camtune
