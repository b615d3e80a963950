// The real modal host: QDialog::exec(), QMessageBox and QFileDialog.
#pragma once

#include <QMessageBox>
#include <memory>

#include "platform/ModalHost.h"

namespace camtune {

class QtModalHost final : public ModalHost {
 public:
  int RunModal(CDialogEx& dialog) override;
  int ShowMessage(const MessageRequest& request) override;
  std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override;
  std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override;

  // The box ShowMessage runs (also used to take pictures of it).
  static std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRequest& request);
};

}  // namespace camtune
