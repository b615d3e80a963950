// A modal host for tests: every interaction is answered synchronously, with no
// event loop and no timers.
//
//   ScriptedModalHost host;
//   ScopedModalHost use(host);
//   host.QueueAnswer(IDYES);                        // next question box
//   host.QueueOpenFile("/tmp/a.cfg");               // next file-open dialog
//   host.QueueDialog([](CDialogEx& d) {             // next nested dialog
//     d.Edit(IDC_HOURS)->setText("7");
//     d.Button(IDOK)->click();                      // ends the run like a user
//   });
//   ... drive the window under test ...
//   EXPECT_EQ(host.Messages().at(0).text, "...");
//
// Unscripted interactions get a safe answer and are counted in Unscripted():
// a box with only OK answers IDOK (not counted); other boxes answer IDCANCEL or
// IDNO; a file dialog is cancelled; a nested dialog ends with IDCANCEL. A dialog
// that the scripted actor leaves open is ended with IDCANCEL and counted in
// LeftOpen().
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/ModalHost.h"

namespace camtune {

class ScriptedModalHost final : public ModalHost {
 public:
  using DialogActor = std::function<void(CDialogEx&)>;

  struct DialogRun {
    int templateId = 0;
    QWidget* owner = nullptr;  // the dialog's parent during the run
    int result = 0;
  };
  struct FileRequest {
    bool save = false;
    FileDialogRequest request;
  };

  void QueueAnswer(int buttonId);
  void QueueOpenFile(std::optional<QString> path);  // nullopt: the user cancels
  void QueueSaveFile(std::optional<QString> path);
  void QueueDialog(DialogActor actor);

  const std::vector<MessageRequest>& Messages() const { return messages_; }
  const std::vector<DialogRun>& Dialogs() const { return dialogs_; }
  const std::vector<FileRequest>& FileRequests() const { return files_; }
  int Unscripted() const { return unscripted_; }
  int LeftOpen() const { return leftOpen_; }
  void ClearRecords();

  int RunModal(CDialogEx& dialog) override;
  int ShowMessage(const MessageRequest& request) override;
  std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override;
  std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override;

 private:
  std::optional<QString> NextPath(std::deque<std::optional<QString>>& queue, bool save,
                                  const FileDialogRequest& request);

  std::deque<int> answers_;
  std::deque<std::optional<QString>> openPaths_;
  std::deque<std::optional<QString>> savePaths_;
  std::deque<DialogActor> actors_;
  std::vector<MessageRequest> messages_;
  std::vector<DialogRun> dialogs_;
  std::vector<FileRequest> files_;
  int unscripted_ = 0;
  int leftOpen_ = 0;
};

}  // namespace camtune
