// CDialogEx: the dialog class every window of the program derives from.
//
// It builds its controls from a DialogTemplate and keeps them by numeric id,
// runs OnInitDialog when a modal run starts, exchanges data through
// DoDataExchange / UpdateData, ends with EndDialog, and paints its background.
// Handlers react to user actions only: a choice in a list (QComboBox::activated),
// or a button pressed or chosen in any way a user has (mouse, Space, Enter on a
// push button, an arrow key inside a radio group, an assistive technology's
// press or toggle action); changing a control from code (SetChecked,
// SelectListEntry, ...) never calls a handler.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/DialogIds.h"
#include "platform/DialogTemplate.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace camtune {

class CDialogEx : public QDialog {
  Q_OBJECT

 public:
  // No parent: at the modal run the dialog is owned by the application's main
  // window (SetApplicationMainWindow), as classic dialogs without an owner are.
  explicit CDialogEx(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
  ~CDialogEx() override;

  int TemplateId() const { return templateId_; }

  // Runs the dialog modally through the installed ModalHost; returns the result
  // given to EndDialog (IDOK, IDCANCEL, ...).
  int DoModal();
  // Called by a ModalHost at the start of a run: takes the owner, runs
  // OnInitDialog and, if it asks for it, puts the focus on the first control in
  // tab order. Tests that drive a dialog without a modal run call it themselves.
  void PrepareModalRun();

  // Transfers between controls and members (DoDataExchange). Returns false when
  // a field failed on reading; the failure has been shown to the user.
  bool UpdateData(bool saveAndValidate = true);
  void EndDialog(int result);
  // True once EndDialog has been called in the current run.
  bool Ended() const { return ended_; }

  // --- Controls by id -------------------------------------------------------
  QWidget* Item(int id) const;  // nullptr when the template has no such control
  // Typed access; nullptr when the control is of another kind or missing.
  QComboBox* List(int id) const;
  QLineEdit* Edit(int id) const;
  QAbstractButton* Button(int id) const;  // push buttons, check boxes, radio buttons
  QLabel* Label(int id) const;
  QGroupBox* GroupBox(int id) const;

  // Drop-down lists.
  void ResetList(int id);
  int AddListEntry(int id, const QString& text);  // returns the new entry's index
  void SelectListEntry(int id, int index);        // an index outside the list leaves no selection
  int ListSelection(int id) const;                // -1 when nothing is selected

  // Texts of edits, labels, buttons and group boxes. Text put in here is never
  // cut by the field's input limit.
  void SetItemText(int id, const QString& text);
  QString ItemText(int id) const;
  // Input limit of an edit field: stops the user typing or pasting more than
  // maxChars characters (0: no limit). The field's current text is not cut.
  void LimitText(int id, int maxChars);
  int TextLimit(int id) const;  // 0 when none
  // Password character of an edit field: QChar() shows the text plainly.
  void SetPasswordChar(int id, QChar passwordChar);

  void EnableItem(int id, bool enable);
  bool IsItemEnabled(int id) const;
  void ShowItem(int id, bool show);
  bool IsItemShown(int id) const;  // shown by the dialog (not hidden), whether or not the dialog is visible

  // Check boxes and radio buttons. Clearing a radio button is allowed even when
  // no other button of its group gets selected. The program's changes go
  // through here and run no handler; a state set on the widget itself
  // (QAbstractButton::setChecked) is taken as the user's, like an assistive
  // technology's toggle.
  void SetChecked(int id, bool checked);
  bool IsChecked(int id) const;

  // The window title (also the accessible name, read out by screen readers).
  void SetWindowText(const QString& title);

  // Painting: fills the client area with `colour`; labels, radio buttons, check
  // boxes and group boxes stay transparent over it, the other controls keep the
  // platform's look.
  void SetBackgroundColour(const QColor& colour);
  // Instead of transparency: labels, group boxes, check boxes, radio buttons and
  // disabled edit fields are filled with `brush` and draw their text in `text`.
  void SetStaticBrush(const QColor& brush, const QColor& text);
  QColor BackgroundColour() const { return background_; }  // invalid when not painted

  // The window's menu of extra commands ("system menu"): shown on a right click
  // on the dialog's background; choosing an item calls OnSysCommand(commandId).
  void AppendSystemMenuSeparator();
  void AppendSystemMenuItem(int commandId, const QString& text);
  QMenu* SystemMenu() const { return systemMenu_; }  // nullptr until an item is added

 protected:
  // Base: UpdateData(false); returns true (focus goes to the first control).
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange& dx);
  // Base OK: UpdateData(true) and, if it succeeds, EndDialog(IDOK).
  virtual void OnOK();
  // Base Cancel: EndDialog(IDCANCEL). Escape and the close box come here too.
  virtual void OnCancel();
  // A command of the system menu. Base: nothing.
  virtual void OnSysCommand(int commandId);

  // The message map: the handler replaces any earlier one for the id. A click on
  // IDOK / IDCANCEL without a handler of its own calls OnOK / OnCancel.
  void HandleClicked(int id, std::function<void()> handler);
  void HandleSelChange(int id, std::function<void()> handler);
  // The user changed an edit field's text (typing, pasting, deleting); text
  // set from code raises nothing.
  void HandleEditChange(int id, std::function<void()> handler);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 public:
  // QDialog's own ways to end (Escape, close box, accept()) go through
  // OnCancel / OnOK like every other way.
  void reject() override;
  void accept() override;

 private:
  struct Control;
  void CreateControls(const DialogTemplate& dialogTemplate);
  // The control's signals reach the dialog's handlers by its id.
  void ConnectEvents(const ControlSpec& item, QWidget* widget, Control* control);
  void DispatchClicked(int id);
  void DispatchSelChange(int id);
  void DispatchEditChange(int id);
  void ApplyStaticColours();
  Control* Find(int id) const;

  int templateId_ = 0;
  std::map<int, std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Control>> staticControls_;  // labels without an id
  std::map<int, std::function<void()>> clickHandlers_;
  std::map<int, std::function<void()>> selChangeHandlers_;
  std::map<int, std::function<void()>> editChangeHandlers_;
  QColor background_;
  QColor staticBrush_;
  QColor staticText_;
  QObject* staticFill_ = nullptr;   // paints the brush behind the static controls that fill
  std::vector<QWidget*> tabOrder_;  // every control that can take the focus, in template order
  QMenu* systemMenu_ = nullptr;
  bool ended_ = false;
  bool programChanging_ = false;  // raised while SetChecked runs
};

}  // namespace camtune
