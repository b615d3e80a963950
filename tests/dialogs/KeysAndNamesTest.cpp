// The feature dialogs from the keyboard and through a screen reader: Enter in a
// field is OK, Enter on Cancel cancels, and each field is named by what it holds.
#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "UserKeys.h"
#include "app/CCamPanelDlg.h"
#include "config/forms/FeatureDialogTexts.h"
#include "config/forms/PanelForm.h"
#include "dialogs/COrgNameDlg.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CSMSCtrlDlg.h"
#include "dialogs/CSerialNoDlg.h"
#include "dialogs/CTimeLapseDlg.h"
#include "dialogs/CTimerSettingDlg.h"
#include "dialogs/FeatureDialogIds.h"
#include "resources/ResourceIds.h"

namespace camtune::testing {
namespace {

using camtune::test::FocusOn;
using camtune::test::kNoActiveWindow;
using camtune::test::PressKey;
using camtune::test::ShowActive;
using ByteList = std::vector<std::uint8_t>;
using DialogFactory = std::function<std::unique_ptr<CDialogEx>(CameraConfig&)>;

// Yields a function that builds a Dlg on the record handed to it, so that a table row can name a
// dialog type without creating a window. Each call gives a new dialog owned by the caller, and
// because the record goes in by reference it must outlive that dialog.
template <class Dlg>
DialogFactory Make() {
  return [](CameraConfig& c) { return std::make_unique<Dlg>(c); };
}

class KeysAndNamesTest : public DialogTest {};

// Each row runs twice, once with Enter in the field and once with Enter on Cancel, and each run
// has its own dialog. The table gives the bytes expected after OK; after Cancel the bytes read
// just before the key press must still be there.
TEST_F(KeysAndNamesTest, EnterInAFieldIsOkAndEnterOnCancelCancels) {
  const struct {
    const char* what;
    DialogFactory make;
    int fieldId;
    QString typed;
    std::size_t offset;
    // The record's bytes from `offset` on after OK, not the typed characters. Serial number "12"
    // is stored as the digit values 0 0 1 2, filled with zeros on the left, while "AB" keeps its
    // character codes and is filled with zeros on the right. The timer row expects zeros although
    // 7 was typed, since its timers are all off.
    ByteList stored;
  } dialogs[] = {
      {"timer, all off", Make<CTimerSettingDlg>(), IDC_TIMER1_START_HOUR, "7", 0x454, {0, 0, 0, 0}},
      {"password", Make<CPasswordDlg>(), IDC_PASSWORD, "1234", 0x46C, {1, 2, 3, 4}},
      {"serial number", Make<CSerialNoDlg>(), IDC_SERIAL_NO, "12", 0x470, {0, 0, 1, 2}},
      {"time-lapse", Make<CTimeLapseDlg>(), IDC_TIMELAPSE_SECONDS, "5", 0x44C, {5, 0, 0, 0}},
      {"organization name", Make<COrgNameDlg>(), IDC_ORG_NAME, "AB", 0x474, {'A', 'B', 0, 0, 0, 0, 0, 0}},
      {"SMS control", Make<CSMSCtrlDlg>(), IDC_SMS_MINUTES, "30", 0x450, {30, 0, 0, 0}},
  };
  for (const auto& d : dialogs) {
    for (const bool onCancel : {false, true}) {
      SCOPED_TRACE(std::string(d.what) + (onCancel ? ", Enter on Cancel" : ", Enter in the field"));
      // The runs share one record and one host. Without this reset, bytes stored by an earlier OK,
      // or a message it raised, would count towards the next run.
      ApplyDefaults(config);
      host.ClearRecords();
      const auto dlg = d.make(config);
      dlg->PrepareModalRun();
      // Focus and key presses need an active window. The skip leaves the whole test, so the rows
      // after this one are not run either.
      if (!ShowActive(*dlg)) GTEST_SKIP() << kNoActiveWindow;
      Type(*dlg, d.fieldId, d.typed);
      // Read after the typing, so the comparison at the end covers what the Enter key itself does
      // to the record.
      const ByteList before = Bytes(d.offset, d.stored.size());
      // For the Cancel run the focus leaves the field but the typed text stays in it, so there is
      // an edit to discard.
      FocusOn(dlg->Item(onCancel ? IDCANCEL : d.fieldId));

      PressKey(Qt::Key_Return);
      EXPECT_TRUE(host.Messages().empty());
      EXPECT_EQ(dlg->result(), onCancel ? IDCANCEL : IDOK);
      EXPECT_EQ(Bytes(d.offset, d.stored.size()), onCancel ? before : d.stored);
    }
  }
}

// A field is announced by its name; the label that names it (read in place of
// the name by screen readers) says that name or there is none: never a ":", a
// column heading such as "MM", or the bare row label of an hours field.
TEST_F(KeysAndNamesTest, FieldsAreNamedByTheirMeaningNotByTheLabelBeforeThem) {
  const struct {
    DialogFactory make;
    int id;
    const char* name;
    // The texts of the labels tied to the field; an empty list demands that there is none.
    QStringList labelledBy;
  } fields[] = {
      {Make<CTimerSettingDlg>(), IDC_TIMER1_START_HOUR, "Timer-1 Start Time hours", {}},
      {Make<CTimerSettingDlg>(), IDC_TIMER1_START_MINUTE, "Timer-1 Start Time minutes", {}},
      {Make<CTimerSettingDlg>(), IDC_TIMER1_STOP_HOUR, "Timer-1 Stop Time hours", {}},
      {Make<CTimerSettingDlg>(), IDC_TIMER2_STOP_MINUTE, "Timer-2 Stop Time minutes", {}},
      {Make<CTimeLapseDlg>(), IDC_TIMELAPSE_HOURS, "Time-lapse hours", {}},
      {Make<CTimeLapseDlg>(), IDC_TIMELAPSE_MINUTES, "Time-lapse minutes", {}},
      {Make<CTimeLapseDlg>(), IDC_TIMELAPSE_SECONDS, "Time-lapse seconds", {}},
      {Make<CSMSCtrlDlg>(), IDC_SMS_HOURS, "Interval hours", {}},
      {Make<CSMSCtrlDlg>(), IDC_SMS_MINUTES, "Interval minutes", {}},
      {Make<CPasswordDlg>(), IDC_PASSWORD, "Password", {"Password"}},
      {Make<CPasswordDlg>(), IDC_SHOW_PASSWORD, "Show password", {}},
      {Make<CSerialNoDlg>(), IDC_SERIAL_NO, "Serial No.", {"Serial No."}},
      {Make<COrgNameDlg>(), IDC_ORG_NAME, "Organization Name", {"Organization Name"}},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    // The dialog is neither prepared nor shown here, so names and label ties must already be in
    // place once it is constructed.
    const auto dlg = f.make(config);
    EXPECT_EQ(camtune::test::AccessibleName(dlg->Item(f.id)), f.name);
    EXPECT_EQ(camtune::test::LabelledBy(dlg->Item(f.id)), f.labelledBy);
  }
}

// The page builds each dialog in the order of the dialogs' table
// (config/forms/FeatureDialogTexts.h): here too the focus starts on the
// table's first control and Tab visits the others in its order, round to
// the first again.
TEST_F(KeysAndNamesTest, TabVisitsTheControlsInTheOrderOfTheDialogsTable) {
  const struct {
    FeatureDialog which;
    DialogFactory make;
    // The widgets that the table's single Fields stop stands for, in Tab order. For the time-lapse
    // dialog that one stop expands to hours, minutes and seconds.
    std::vector<int> fieldIds;
  } dialogs[] = {
      {FeatureDialog::Password, Make<CPasswordDlg>(), {IDC_PASSWORD}},
      {FeatureDialog::SerialNo, Make<CSerialNoDlg>(), {IDC_SERIAL_NO}},
      {FeatureDialog::TimeLapse,
       Make<CTimeLapseDlg>(),
       {IDC_TIMELAPSE_HOURS, IDC_TIMELAPSE_MINUTES, IDC_TIMELAPSE_SECONDS}},
      {FeatureDialog::OrgName, Make<COrgNameDlg>(), {IDC_ORG_NAME}},
      {FeatureDialog::SmsCtrl, Make<CSMSCtrlDlg>(), {IDC_SMS_HOURS, IDC_SMS_MINUTES}},
  };
  // Follows Qt's focus chain instead of sending Tab keys. The chain is circular and also holds
  // widgets Tab passes over, such as labels, hence the filter. At least one widget must pass it,
  // or the loop would not end.
  const auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || w->isHidden());
    return w;
  };
  for (const auto& d : dialogs) {
    const FeatureDialogTexts& texts = TextsOf(d.which);
    SCOPED_TRACE(std::string(texts.title));
    const auto dlg = d.make(config);
    dlg->PrepareModalRun();
    if (!ShowActive(*dlg)) GTEST_SKIP() << kNoActiveWindow;
    std::vector<QWidget*> expected;
    for (std::size_t i = 0; i < texts.stopCount; ++i) {
      switch (texts.order[i]) {
        case DialogStop::Fields:
          for (const int id : d.fieldIds) expected.push_back(dlg->Item(id));
          break;
        case DialogStop::CheckBox: expected.push_back(dlg->Item(IDC_SHOW_PASSWORD)); break;
        case DialogStop::Ok: expected.push_back(dlg->Item(IDOK)); break;
        case DialogStop::Cancel: expected.push_back(dlg->Item(IDCANCEL)); break;
      }
    }
    // Guards the row above against the shared table: a field added to only one of them stops the
    // test here.
    ASSERT_EQ(d.fieldIds.size(), texts.fieldCount);
    EXPECT_EQ(dlg->focusWidget(), expected.front());
    std::vector<QWidget*> visited{expected.front()};
    while (visited.size() <= expected.size()) visited.push_back(next(visited.back()));
    // Appended only after the walk, whose length is taken from expected.size(). With four stops
    // the walk collects five widgets, and the fifth has to be the first again.
    expected.push_back(expected.front());
    EXPECT_EQ(visited, expected);
  }
}

// The main window's Tab visits its controls in the order of the form's table
// (kPanelTabOrder), which the page follows too: each pair's On and Off
// together, the hidden pair passed over, round to the first again.
TEST_F(KeysAndNamesTest, TabVisitsTheMainWindowInTheOrderOfThePanelsTable) {
  // In these four arrays the position is what a stop's `index` refers to, not the Tab order: list
  // 5 is IDC_LIST_PIR, button 2 is IDC_BUTTON_MMS. Reordering an array would make the stops point
  // at other controls.
  const int lists[] = {IDC_LIST_MODE,         IDC_LIST_LANGUAGE, IDC_LIST_IMAGE_SIZE, IDC_LIST_VIDEO_SIZE,
                       IDC_LIST_SHOT_NUMBER,  IDC_LIST_PIR,      IDC_LIST_DATE_STAMP, IDC_LIST_INTERVAL_UNIT,
                       IDC_LIST_RECORD_AUDIO, IDC_LIST_SD_CYCLE, IDC_LIST_GPS};
  const int numbers[] = {IDC_EDIT_VIDEO_LENGTH, IDC_EDIT_INTERVAL};
  const int pairs[][2] = {{IDC_RADIO_PASSWORD_ON, IDC_RADIO_PASSWORD_OFF},
                          {IDC_RADIO_SERIAL_NO_ON, IDC_RADIO_SERIAL_NO_OFF},
                          {IDC_RADIO_TIME_LAPSE_ON, IDC_RADIO_TIME_LAPSE_OFF},
                          {IDC_RADIO_ORG_NAME_ON, IDC_RADIO_ORG_NAME_OFF},
                          {IDC_RADIO_SMS_CTRL_ON, IDC_RADIO_SMS_CTRL_OFF}};
  const int buttons[] = {IDC_BUTTON_LOAD, IDC_BUTTON_DEFAULT, IDC_BUTTON_MMS, IDC_BUTTON_SAVE, IDC_BUTTON_TIMER};
  CCamPanelDlg main(config);
  main.PrepareModalRun();
  if (!ShowActive(main)) GTEST_SKIP() << kNoActiveWindow;
  std::vector<QWidget*> expected;
  for (const PanelStop& stop : kPanelTabOrder) {
    switch (stop.kind) {
      case PanelStop::Kind::List: expected.push_back(main.Item(lists[stop.index])); break;
      case PanelStop::Kind::Number: expected.push_back(main.Item(numbers[stop.index])); break;
      case PanelStop::Kind::Pair:
        // The same index picks the pair and its shown flag, so both arrays must list the pairs in
        // one order.
        if (kPanelSwitchShown[stop.index])
          for (const int id : pairs[stop.index]) expected.push_back(main.Item(id));
        break;
      case PanelStop::Kind::Button: expected.push_back(main.Item(buttons[stop.index])); break;
    }
  }
  // Unlike the walk in the dialogs' test, this one also passes over disabled controls. The
  // expected list makes no such exception, so a disabled control named by the table makes the test
  // fail.
  const auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || w->isHidden() || !w->isEnabled());
    return w;
  };
  // Starts from the table's first stop, not from the focused widget, so this test checks the order
  // alone and not where the focus begins.
  std::vector<QWidget*> visited{expected.front()};
  while (visited.size() <= expected.size()) visited.push_back(next(visited.back()));
  expected.push_back(expected.front());
  EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace camtune::testing
