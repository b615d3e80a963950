// One interface for every modal interaction: running a dialog modally, message
// boxes and the file dialogs. The program installs the real host at start-up;
// tests install a ScriptedModalHost that answers synchronously.
#pragma once

#include <QString>
#include <optional>

#include "platform/FileDialogs.h"
#include "platform/MessageBoxEx.h"

class QWidget;

namespace camtune {

class CDialogEx;

class ModalHost {
 public:
  virtual ~ModalHost() = default;

  // Runs the dialog modally and returns its result (the value given to
  // EndDialog: IDOK, IDCANCEL, ...). Implementations call
  // dialog.PrepareModalRun() first, which runs OnInitDialog.
  virtual int RunModal(CDialogEx& dialog) = 0;
  virtual int ShowMessage(const MessageRequest& request) = 0;
  virtual std::optional<QString> GetOpenFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> GetSaveFileName(const FileDialogRequest& request) = 0;
};

// The host in force. Without an installed host this is the real one (QtModalHost).
ModalHost& CurrentModalHost();

// Installs a host (nullptr: back to the real one) and returns the previous one.
ModalHost* InstallModalHost(ModalHost* host);

// Installs a host for the lifetime of the object, then restores the previous one.
class ScopedModalHost {
 public:
  explicit ScopedModalHost(ModalHost& host) : previous_(InstallModalHost(&host)) {}
  ~ScopedModalHost() { InstallModalHost(previous_); }
  ScopedModalHost(const ScopedModalHost&) = delete;
  ScopedModalHost& operator=(const ScopedModalHost&) = delete;

 private:
  ModalHost* previous_;
};

// The application's main window: the owner of dialogs constructed without one.
void SetApplicationMainWindow(QWidget* window);
QWidget* ApplicationMainWindow();

}  // namespace camtune
