// The "On" buttons open their pair's dialog; the pair ends On only after OK.
#include "MainWindowFixture.h"

namespace camtune::test {
namespace {

TEST_F(MainWindowTest, OnButtonsRunTheirDialogAndFollowItsResult) {
  struct Pair {
    int onId;
    int templateId;
    U32Field offFlag;
  };
  const Pair pairs[] = {
      {IDC_RADIO_PASSWORD_ON, 131, field::PasswordOff},    {IDC_RADIO_SERIAL_NO_ON, 132, field::SerialNoOff},
      {IDC_RADIO_TIME_LAPSE_ON, 133, field::TimeLapseOff}, {IDC_RADIO_ORG_NAME_ON, 134, field::OrgNameOff},
      {IDC_RADIO_SMS_CTRL_ON, 138, field::SmsCtrlOff},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.onId);
    for (int answer : {IDOK, IDCANCEL, IDOK}) {
      host.ClearRecords();
      host.QueueDialog([answer](CDialogEx& d) { d.Button(answer)->click(); });
      Click(pair.onId);
      ASSERT_EQ(host.Dialogs().size(), 1u);
      EXPECT_EQ(host.Dialogs()[0].templateId, pair.templateId);
      EXPECT_EQ(host.Dialogs()[0].owner, &dlg);
      EXPECT_EQ(dlg.IsChecked(pair.onId), answer == IDOK);
      EXPECT_EQ(dlg.IsChecked(OffButtonOf(pair.onId)), answer != IDOK);
      EXPECT_EQ(config.Get(pair.offFlag), 1u);  // the record waits for the next collect
    }
  }
  // Timer and MMS / 4G open their dialogs; the result changes nothing here.
  for (auto [button, templateId] : {std::pair{IDC_BUTTON_TIMER, 130}, std::pair{IDC_BUTTON_MMS, 135}}) {
    host.ClearRecords();
    host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
    Click(button);
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].templateId, templateId);
  }
  EXPECT_EQ(host.Unscripted(), 0);
  EXPECT_EQ(host.LeftOpen(), 0);
}

TEST_F(MainWindowTest, OffButtonsOnlyTakeEffectAtTheNextSave) {
  config.Set(field::SmsCtrlInterval, 0x0120);
  host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
  Click(IDC_RADIO_SMS_CTRL_ON);
  Click(IDC_RADIO_SMS_CTRL_OFF);
  EXPECT_TRUE(host.Dialogs().size() == 1u);  // "Off" opens nothing
  dlg.CollectControls();
  EXPECT_EQ(config.Get(field::SmsCtrlOff), 1u);
  EXPECT_EQ(config.Get(field::SmsCtrlInterval), 0x0120u);  // never cleared
}

}  // namespace
}  // namespace camtune::test
