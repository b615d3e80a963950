// Buttons reached the ways a user reaches them: Enter, Space, the arrow keys, the
// mouse and an assistive technology's actions, in a shown and active dialog.
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <vector>

#include "TestDialog.h"
#include "UserKeys.h"
#include "platform/ScriptedModalHost.h"

namespace camtune::test {
namespace {

// Clicks where a user aims: the middle of the radio button's round indicator.
void ClickIndicator(QAbstractButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Enter goes to the focused push button, else to the template's default push
// button, else it is OK. No other push button ever becomes the default, not
// even when the dialog is shown without one.
TEST(DialogKeys, EnterPressesTheFocusedButtonElseTheDefaultElseOk) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  struct Case {
    const char* what;
    bool withOk;
    int focusId;
    int result;      // 0: the dialog stays open
    bool actionRan;  // the "Action" button's handler
  };
  const Case cases[] = {
      {"field, no default button", false, IDC_NAME, IDOK, false},
      {"list, no default button", false, IDC_LIST, IDOK, false},
      {"radio button, no default button", false, IDC_A_OFF, IDOK, false},
      {"field, default OK", true, IDC_NAME, IDOK, false},
      {"focused push button", false, IDC_ACTION, 0, true},
      {"focused push button beside a default one", true, IDC_ACTION, 0, true},
      {"focused Cancel beside a default OK", true, IDCANCEL, IDCANCEL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDialog dlg(c.withOk);
    bool actionRan = false;
    dlg.HandleClicked(IDC_ACTION, [&] { actionRan = true; });
    dlg.PrepareModalRun();
    if (!ShowActive(dlg)) GTEST_SKIP() << kNoActiveWindow;
    for (QPushButton* button : dlg.findChildren<QPushButton*>())
      EXPECT_EQ(button->isDefault(), c.withOk && button == dlg.Button(IDOK)) << button->text().toStdString();
    FocusOn(dlg.Item(c.focusId));

    PressKey(Qt::Key_Return);
    EXPECT_EQ(dlg.Ended() ? dlg.result() : 0, c.result);
    EXPECT_EQ(actionRan, c.actionRan);
    EXPECT_TRUE(host.Messages().empty());
  }
}

// Whatever way the user chooses a radio button or toggles a check box, its click
// handler runs once; a radio button cleared by its partner's choice runs none,
// and the program's own SetChecked runs none.
TEST(DialogKeys, EveryWayOfChoosingAButtonRunsItsHandlerOnceAndCodeNone) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  TestDialog dlg;
  std::vector<int> handled;
  for (int id : {IDC_A_ON, IDC_A_OFF, IDC_B_ON, IDC_B_OFF, IDC_CHECK})
    dlg.HandleClicked(id, [&handled, id] { handled.push_back(id); });
  dlg.PrepareModalRun();
  if (!ShowActive(dlg)) GTEST_SKIP() << kNoActiveWindow;
  const QString toggle = QAccessibleActionInterface::toggleAction();

  // The key pressed on a button that has the focus.
  const auto keyOn = [&dlg](int id, Qt::Key key) -> std::function<void()> {
    return [&dlg, id, key] {
      FocusOn(dlg.Button(id));
      PressKey(key);
    };
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> handled;
    std::vector<int> checked;  // of A On, A Off, the check box: which are checked afterwards
  };
  const Step steps[] = {
      {"code", [&] { dlg.SetChecked(IDC_A_OFF, true); }, {}, {IDC_A_OFF}},
      {"accessible toggle", [&] { DoAccessibleAction(dlg.Button(IDC_A_ON), toggle); }, {IDC_A_ON}, {IDC_A_ON}},
      {"code again", [&] { dlg.SetChecked(IDC_A_OFF, true); }, {}, {IDC_A_OFF}},
      {"Left arrow from the checked button", keyOn(IDC_A_OFF, Qt::Key_Left), {IDC_A_ON}, {IDC_A_ON}},
      {"Right arrow", keyOn(IDC_A_ON, Qt::Key_Right), {IDC_A_OFF}, {IDC_A_OFF}},
      {"Space", keyOn(IDC_A_ON, Qt::Key_Space), {IDC_A_ON}, {IDC_A_ON}},
      {"mouse on the round indicator", [&] { ClickIndicator(dlg.Button(IDC_A_OFF)); }, {IDC_A_OFF}, {IDC_A_OFF}},
      {"check box, accessible toggle",
       [&] { DoAccessibleAction(dlg.Button(IDC_CHECK), toggle); },
       {IDC_CHECK},
       {IDC_A_OFF, IDC_CHECK}},
      {"check box, accessible toggle back",
       [&] { DoAccessibleAction(dlg.Button(IDC_CHECK), toggle); },
       {IDC_CHECK},
       {IDC_A_OFF}},
      {"check box, code", [&] { dlg.SetChecked(IDC_CHECK, true); }, {}, {IDC_A_OFF, IDC_CHECK}},
      {"check box, Space", keyOn(IDC_CHECK, Qt::Key_Space), {IDC_CHECK}, {IDC_A_OFF}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    handled.clear();
    step.act();
    EXPECT_EQ(handled, step.handled);
    std::vector<int> checked;
    for (int id : {IDC_A_ON, IDC_A_OFF, IDC_CHECK})
      if (dlg.IsChecked(id)) checked.push_back(id);
    EXPECT_EQ(checked, step.checked);
  }
  EXPECT_FALSE(dlg.IsChecked(IDC_B_ON));  // the other pair was never touched
  EXPECT_FALSE(dlg.IsChecked(IDC_B_OFF));
}

}  // namespace
}  // namespace camtune::test
