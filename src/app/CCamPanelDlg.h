// CCamPanelDlg: the main settings window (template 102).
//
// It owns no settings: it shows the record (RefreshControls) and writes its own
// fields back only when it collects its controls before a save
// (CollectControls). What it shows and decides is its PanelForm's; the window
// renders the form and hands it its controls. Before the window closes with
// edits that no file holds, it asks whether to save them.
#pragma once

#include <QString>

#include "app/FeatureDialogs.h"
#include "config/CameraConfig.h"
#include "config/forms/PanelForm.h"
#include "platform/CDialogEx.h"

namespace camtune {

class CCamPanelDlg : public CDialogEx {
  Q_OBJECT

 public:
  explicit CCamPanelDlg(CameraConfig& config, FeatureDialogs dialogs = DefaultFeatureDialogs(),
                        QWidget* parent = nullptr);

  // Record to controls.
  void RefreshControls();
  // Controls to record; the number fields then show what was stored.
  void CollectControls();

  // The three file commands. SaveConfigFile answers whether the file was written.
  void LoadConfigFile();
  // What Load Config File does once its dialog has named `path`: the file's
  // settings are shown, or a message says why it was refused and the window
  // keeps what it showed. The start-up file and a dropped file come here too.
  void LoadFile(const QString& path);
  // A file to load once the window has opened (the program's FILE argument),
  // over the defaults: a refused one leaves them shown, and the window stays.
  void LoadAtStart(const QString& path) { startupFile_ = path; }
  // A file dropped on the window: with unsaved edits, the question about them
  // comes first (as on closing); Cancel, or a save that did not happen, keeps
  // the window as it is.
  void LoadDroppedFile(const QString& path);
  bool SaveConfigFile();
  void RestoreDefaults();

  // Whether the window may close now: reads the two numbers (a refused one
  // shows its message: no), then, with unsaved edits, asks to save them: yes
  // after a successful save or Discard, no after Cancel or a save that did not
  // happen. Every way out of the window asks it, the desktop session's end too.
  bool MayClose();
  // Whether the settings differ from what the last load, save or Default
  // Config left (the defaults at start), as a save would store them now.
  bool HasUnsavedEdits() const;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnSysCommand(int commandId) override;
  void OnOK() override;
  void OnCancel() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillOptionLists();
  // MayClose's question, before the settings give way to `nextFile` (empty:
  // to a closed window).
  bool MayReplaceSettings(const QString& nextFile);
  // The form's state into the controls, and the controls' state into a form.
  void RenderForm();
  void RenderOnOff(PanelSwitch pair);
  void ForwardControls(PanelForm& form) const;
  void ForwardNumbers(PanelForm& form) const;
  // The settings as they are now become the ones no edit has touched.
  void TakeBaseline();
  void OnOnButton(PanelSwitch pair);
  void RunFeatureDialog(const FeatureDialogFactory& factory);

  CameraConfig& config_;
  FeatureDialogs dialogs_;
  PanelForm form_;       // what the window shows and decides
  QString fileName_;     // the file last loaded or saved; empty: none
  QString startupFile_;  // loaded when the window opens; empty: none
};

}  // namespace camtune
