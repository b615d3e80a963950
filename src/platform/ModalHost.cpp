/*
 * Keeps the process-wide modal host and main window. Neither is owned here: an installed host must
 * outlive its installation, while a main window that was destroyed reads back as null.
 */
#include "platform/ModalHost.h"

#include <QPointer>
#include <QWidget>

#include "platform/QtModalHost.h"

namespace camtune {
namespace {
ModalHost* g_installed = nullptr;
QPointer<QWidget> g_mainWindow;
}  // namespace

ModalHost& CurrentModalHost() {
  static QtModalHost real;
  return g_installed ? *g_installed : real;
}

ModalHost* InstallModalHost(ModalHost* host) {
  ModalHost* previous = g_installed;
  g_installed = host;
  return previous;
}

void SetApplicationMainWindow(QWidget* window) { g_mainWindow = window; }
QWidget* ApplicationMainWindow() { return g_mainWindow.data(); }

}  // namespace camtune
