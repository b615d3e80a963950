// Keys and assistive actions that reach a window the way a user's do: the window
// is shown and active, a control holds the keyboard focus, and the key goes to
// whatever has the focus.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace camtune::test {

// Shows a window and makes it the active one. False where the platform gives
// no active window (then there is no keyboard focus to test with).
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

inline constexpr const char* kNoActiveWindow = "the platform activates no window, so there is no keyboard focus";

// Puts the focus on a control as Tab would.
inline void FocusOn(QWidget* control) { control->setFocus(Qt::TabFocusReason); }

// Presses a key on whatever holds the focus.
inline void PressKey(Qt::Key key) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, key);
}

// Runs an action of a control's accessible interface, as a screen reader does
// through the accessibility bus, then lets the program carry on with what the
// action left queued (its handler runs after the call has returned).
inline void DoAccessibleAction(QWidget* control, const QString& action) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->actionInterface(), nullptr);
  ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action)) << action.toStdString();
  iface->actionInterface()->doAction(action);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// What the interface reports as the control's name, and the names of the
// labels that label it (the "labelled by" relation screen readers read first).
inline QString AccessibleName(QWidget* control) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  return iface ? iface->text(QAccessible::Name) : QString();
}
inline QStringList LabelledBy(QWidget* control) {
  QStringList labels;
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
  }
  return labels;
}

}  // namespace camtune::test
