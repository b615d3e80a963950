// The dialog layer's own push buttons, check boxes and radio buttons. They look
// and behave as Qt's, with two differences that make every way a user presses
// or chooses a button reach the same click handler.
#pragma once

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace camtune {

// A push button that Enter presses while it has the focus, as Space does,
// whether or not it is the dialog's default button. Qt does that only for
// auto-default buttons, and an auto-default button of a dialog without a default
// one becomes the default for the whole window when it is shown.
class DialogPushButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

// Remembers that a button's checked state changed neither by a click nor by the
// dialog's own code. A click (mouse, Space, an arrow key inside a radio group)
// emits `clicked`; an assistive technology's toggle action sets the state
// directly and emits only `toggled`. The dialog asks after each `toggled`.
class ToggleWatch {
 public:
  virtual ~ToggleWatch() = default;
  // True, once, when the change just reported by `toggled` came from outside.
  bool TakeOutsideChange() { return std::exchange(outsideChange_, false); }

 protected:
  bool outsideChange_ = false;
};

// A check box or radio button with a ToggleWatch. `programChanging` is the
// dialog's flag, raised while its SetChecked runs: such changes are the
// program's own and stay silent.
template <class Button>
class WatchedToggleButton final : public Button, public ToggleWatch {
 public:
  WatchedToggleButton(const QString& text, QWidget* parent, const bool& programChanging)
      : Button(text, parent), programChanging_(programChanging) {}

 protected:
  // Qt calls this whenever setChecked() sets the state (from inside a click too,
  // when the click comes through QAbstractButton::click()).
  void checkStateSet() override {
    Button::checkStateSet();
    outsideChange_ = !programChanging_ && !clicking_;
  }
  // A click changes the state through here.
  void nextCheckState() override {
    outsideChange_ = false;
    const bool wasClicking = std::exchange(clicking_, true);
    Button::nextCheckState();
    clicking_ = wasClicking;
  }

 private:
  const bool& programChanging_;
  bool clicking_ = false;
};

}  // namespace camtune
