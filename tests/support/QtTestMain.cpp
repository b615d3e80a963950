// Test entry point for suites that drive real widgets: one QApplication for the
// whole run, on the offscreen platform unless the caller picked another one.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("camtune"));
  return RUN_ALL_TESTS();
}
