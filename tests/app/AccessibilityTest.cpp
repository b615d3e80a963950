// The main window as a screen reader meets it: what each control is called, and
// the On/Off pairs chosen through the accessibility actions and the keyboard.
#include <QComboBox>
#include <QRadioButton>

#include "MainWindowFixture.h"

namespace camtune::test {
namespace {

TEST_F(MainWindowTest, ScreenReadersHearEachControlByItsRow) {
  struct Named {
    int id;
    const char* name;              // the accessible name; nullptr: a list, named by its value here
    QStringList labelledBy;        // the labels that name it
    const char* description = "";  // read after the name: a field's allowed range
  };
  const Named controls[] = {
      {IDC_RADIO_PASSWORD_ON, "Password On", {}},
      {IDC_RADIO_PASSWORD_OFF, "Password Off", {}},
      {IDC_RADIO_SERIAL_NO_ON, "Serial No. On", {}},
      {IDC_RADIO_SERIAL_NO_OFF, "Serial No. Off", {}},
      {IDC_RADIO_TIME_LAPSE_ON, "Time-lapse On", {}},
      {IDC_RADIO_TIME_LAPSE_OFF, "Time-lapse Off", {}},
      {IDC_RADIO_SMS_CTRL_ON, "SMS Ctrl On", {}},
      {IDC_RADIO_SMS_CTRL_OFF, "SMS Ctrl Off", {}},
      {IDC_EDIT_VIDEO_LENGTH, "Video Length", {"Video Length"}, "(5s-30s)"},
      {IDC_EDIT_INTERVAL, "Interval", {"Interval"}, "(3sec-60min)"},
      {IDC_LIST_MODE, nullptr, {"Mode"}},
      {IDC_LIST_LANGUAGE, nullptr, {"Language"}},
      {IDC_LIST_GPS, nullptr, {"GPS Switch"}},
  };
  for (const Named& c : controls) {
    SCOPED_TRACE(c.id);
    QWidget* control = dlg.Item(c.id);
    ASSERT_NE(control, nullptr);
    if (c.name) {
      EXPECT_EQ(AccessibleName(control), c.name);
    }
    EXPECT_EQ(LabelledBy(control), c.labelledBy);
    if (!qobject_cast<QComboBox*>(control)) {
      EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description), c.description);
    }
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      EXPECT_EQ(radio->text(), QString(c.name).endsWith("On") ? "On" : "Off");  // what is seen stays short
    }
  }
}

// The interval unit list, which has no label of its own, is announced like the
// other lists ("Interval unit, sec, combo box"): on AT-SPI its entry is its name
// and what it is its description; elsewhere the other way round. Like every
// list, it takes the focus when a screen reader asks for it.
TEST_F(MainWindowTest, IntervalUnitListSaysItsEntryAndWhatItIs) {
  QWidget* list = dlg.Item(IDC_LIST_INTERVAL_UNIT);
  QAccessibleInterface* unit = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->role(), QAccessible::ComboBox);
  Choose(IDC_LIST_INTERVAL_UNIT, 1);
  EXPECT_EQ(unit->text(QAccessible::Value), "min");
#if defined(Q_OS_UNIX)
  EXPECT_EQ(unit->text(QAccessible::Name), "min");
  EXPECT_EQ(unit->text(QAccessible::Description), "Interval unit");
#else
  EXPECT_EQ(unit->text(QAccessible::Name), "Interval unit");
#endif

  DoAccessibleAction(list, QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(dlg.focusWidget(), list);
}

// A screen reader selects an "On" button through its toggle action: the pair's
// dialog opens exactly as for a click, and the pair follows its result.
TEST_F(MainWindowTest, OnButtonChosenByItsAccessibleActionOpensItsDialog) {
  struct Pair {
    int onId;
    int templateId;
  };
  const Pair pairs[] = {{IDC_RADIO_PASSWORD_ON, 131},
                        {IDC_RADIO_SERIAL_NO_ON, 132},
                        {IDC_RADIO_TIME_LAPSE_ON, 133},
                        {IDC_RADIO_SMS_CTRL_ON, 138}};
  for (const Pair& pair : pairs) {
    for (int answer : {IDOK, IDCANCEL}) {
      SCOPED_TRACE(::testing::Message() << pair.onId << (answer == IDOK ? " OK" : " Cancel"));
      host.ClearRecords();
      Click(OffButtonOf(pair.onId));  // the pair starts Off
      host.QueueDialog([answer](CDialogEx& d) { d.Button(answer)->click(); });

      DoAccessibleAction(dlg.Button(pair.onId), QAccessibleActionInterface::toggleAction());
      ASSERT_EQ(host.Dialogs().size(), 1u);
      EXPECT_EQ(host.Dialogs()[0].templateId, pair.templateId);
      EXPECT_EQ(dlg.IsChecked(pair.onId), answer == IDOK);
      EXPECT_EQ(dlg.IsChecked(OffButtonOf(pair.onId)), answer != IDOK);
    }
  }
  // An "Off" chosen the same way opens nothing.
  host.ClearRecords();
  DoAccessibleAction(dlg.Button(IDC_RADIO_PASSWORD_OFF), QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_PASSWORD_OFF));
  EXPECT_TRUE(host.Dialogs().empty());
  EXPECT_EQ(host.Unscripted(), 0);
}

// A screen reader's toggle gets its answer before the pair's dialog opens
// (a modal run inside the call would hold the reader until it gave up): the
// dialog runs once the program's event loop carries on.
TEST_F(MainWindowTest, AccessibleToggleAnswersBeforeItsDialogOpens) {
  host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
  QAccessibleInterface* on = QAccessible::queryAccessibleInterface(dlg.Button(IDC_RADIO_PASSWORD_ON));
  ASSERT_NE(on, nullptr);
  on->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(host.Dialogs().empty()) << "the dialog opened inside the call";

  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  ASSERT_EQ(host.Dialogs().size(), 1u);
  EXPECT_EQ(host.Dialogs()[0].templateId, 131);
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_PASSWORD_ON));
}

// The keyboard inside a pair: an arrow key from the checked "Off" chooses "On"
// and opens the dialog; Space on "On" opens it again.
TEST_F(MainWindowTest, OnButtonChosenByArrowKeyOrSpaceOpensItsDialog) {
  if (!ShowActive(dlg)) GTEST_SKIP() << kNoActiveWindow;
  host.QueueDialog([](CDialogEx& d) { d.Button(IDCANCEL)->click(); });
  FocusOn(dlg.Item(IDC_RADIO_SMS_CTRL_OFF));
  PressKey(Qt::Key_Left);
  ASSERT_EQ(host.Dialogs().size(), 1u);
  EXPECT_EQ(host.Dialogs()[0].templateId, 138);
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_SMS_CTRL_OFF));  // cancelled: back to Off

  host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
  FocusOn(dlg.Item(IDC_RADIO_SMS_CTRL_ON));
  PressKey(Qt::Key_Space);
  ASSERT_EQ(host.Dialogs().size(), 2u);
  EXPECT_EQ(host.Dialogs()[1].templateId, 138);
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_SMS_CTRL_ON));
  EXPECT_EQ(host.Unscripted(), 0);
}

}  // namespace
}  // namespace camtune::test
