/*
 * Plays the user's part from four queues, for box answers, open paths, save paths and dialog
 * actors, each used up in the order it was filled. Every interaction is recorded as well, so a
 * test can check afterwards what was asked.
 */
#include "platform/ScriptedModalHost.h"

#include "platform/CDialogEx.h"
#include "platform/DialogIds.h"

namespace camtune {

void ScriptedModalHost::QueueAnswer(int buttonId) { answers_.push_back(buttonId); }
void ScriptedModalHost::QueueOpenFile(std::optional<QString> path) { openPaths_.push_back(std::move(path)); }
void ScriptedModalHost::QueueSaveFile(std::optional<QString> path) { savePaths_.push_back(std::move(path)); }
void ScriptedModalHost::QueueDialog(DialogActor actor) { actors_.push_back(std::move(actor)); }

// Queued answers stay, so a test can clear the records halfway through its script.
void ScriptedModalHost::ClearRecords() {
  messages_.clear();
  dialogs_.clear();
  files_.clear();
  unscripted_ = 0;
  leftOpen_ = 0;
}

int ScriptedModalHost::RunModal(CDialogEx& dialog) {
  // As in the real host, initialisation comes first; a dialog that ends itself there uses up no
  // actor.
  dialog.PrepareModalRun();
  DialogRun run{dialog.TemplateId(), dialog.parentWidget(), 0};
  if (!dialog.Ended()) {
    if (actors_.empty()) {
      ++unscripted_;
      dialog.EndDialog(IDCANCEL);
    } else {
      // Taken off the queue before it runs, because an actor may open another dialog, which comes
      // back into RunModal and needs the next actor.
      DialogActor actor = std::move(actors_.front());
      actors_.pop_front();
      actor(dialog);
      if (!dialog.Ended()) {
        ++leftOpen_;
        dialog.EndDialog(IDCANCEL);
      }
    }
  }
  run.result = dialog.result();
  // Recorded after the run, so a nested dialog is listed before the one that opened it.
  dialogs_.push_back(run);
  return run.result;
}

int ScriptedModalHost::ShowMessage(const MessageRequest& request) {
  messages_.push_back(request);
  // Leaves the queue alone, so answers are queued only for boxes that offer a choice.
  if (request.buttons == MsgButtons::Ok) return IDOK;
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  ++unscripted_;
  return request.buttons == MsgButtons::YesNo ? IDNO : IDCANCEL;
}

std::optional<QString> ScriptedModalHost::NextPath(std::deque<std::optional<QString>>& queue, bool save,
                                                   const FileDialogRequest& request) {
  files_.push_back({save, request});
  if (queue.empty()) {
    ++unscripted_;
    return std::nullopt;
  }
  // Taken apart rather than moved whole: g++ 12 warns falsely about moving an
  // optional QString out of a deque (maybe-uninitialized).
  const bool cancelled = !queue.front().has_value();
  QString path = cancelled ? QString() : std::move(*queue.front());
  queue.pop_front();
  if (cancelled) return std::nullopt;
  return path;
}

std::optional<QString> ScriptedModalHost::GetOpenFileName(const FileDialogRequest& request) {
  return NextPath(openPaths_, false, request);
}

std::optional<QString> ScriptedModalHost::GetSaveFileName(const FileDialogRequest& request) {
  return NextPath(savePaths_, true, request);
}

}  // namespace camtune
