// The main window with the program's own dialogs: each "On" button and "Timer"
// opens its real dialog, and what the user confirms there lands in the record.
#include <functional>

#include "DialogTestSupport.h"
#include "app/CCamPanelDlg.h"
#include "dialogs/FeatureDialogIds.h"
#include "resources/ResourceIds.h"

namespace camtune::testing {
namespace {

using ByteList = std::vector<std::uint8_t>;

TEST_F(DialogTest, MainWindowButtonsOpenTheFeatureDialogs) {
  CCamPanelDlg main(config);
  main.PrepareModalRun();  // applies the defaults
  const struct {
    int button;
    int templateId;
    std::function<void(CDialogEx&)> user;  // types into the opened dialog
    std::size_t offset;
    ByteList stored;
  } cases[] = {
      {IDC_RADIO_PASSWORD_ON, 131, [](CDialogEx& d) { Type(d, IDC_PASSWORD, "4321"); }, 0x46C, {4, 3, 2, 1}},
      {IDC_RADIO_SERIAL_NO_ON, 132, [](CDialogEx& d) { Type(d, IDC_SERIAL_NO, "12"); }, 0x470, {0, 0, 1, 2}},
      {IDC_RADIO_TIME_LAPSE_ON,
       133,
       [](CDialogEx& d) {
         Type(d, IDC_TIMELAPSE_MINUTES, "1");
         Type(d, IDC_TIMELAPSE_SECONDS, "30");
       },
       0x44C,
       {30, 1, 0, 0}},
      {IDC_RADIO_ORG_NAME_ON,
       134,
       [](CDialogEx& d) { Type(d, IDC_ORG_NAME, "CAM"); },
       0x474,
       {'C', 'A', 'M', 0, 0, 0, 0, 0}},
      {IDC_RADIO_SMS_CTRL_ON, 138, [](CDialogEx&) {}, 0x450, {10, 0, 0, 0}},  // opens on 0:10
      {IDC_BUTTON_TIMER,
       130,
       [](CDialogEx& d) {
         d.Button(IDC_TIMER1_ON)->click();
         Type(d, IDC_TIMER1_START_HOUR, "6");
         Type(d, IDC_TIMER1_STOP_HOUR, "18");
       },
       0x454,
       {0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templateId);
    host.ClearRecords();
    host.QueueDialog([&c](CDialogEx& d) {
      c.user(d);
      d.Button(IDOK)->click();
    });
    main.Button(c.button)->click();
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].templateId, c.templateId);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(Bytes(c.offset, c.stored.size()), c.stored);
    if (c.button != IDC_BUTTON_TIMER) {
      EXPECT_TRUE(main.IsChecked(c.button));
    }
  }
  // A cancelled dialog leaves its pair Off and the record as it was.
  const ConfigImage before = config.Image();
  host.QueueDialog([](CDialogEx& d) {
    Type(d, IDC_PASSWORD, "9999");
    d.Button(IDCANCEL)->click();
  });
  main.Button(IDC_RADIO_PASSWORD_ON)->click();
  EXPECT_FALSE(main.IsChecked(IDC_RADIO_PASSWORD_ON));
  EXPECT_TRUE(main.IsChecked(IDC_RADIO_PASSWORD_OFF));
  EXPECT_EQ(config.Image(), before);
}

}  // namespace
}  // namespace camtune::testing
