/*
 * Describes the main window's form as data, one entry per control with its ID, kind, text, grid
 * place and, where needed, style. The texts come from the form's own tables, looked up by the
 * enumerations CCamPanelDlg also passes to its PanelForm. CCamPanelDlg hands the finished template
 * to its base class and from then on reaches the controls by ID. Lists and number fields start
 * empty here; the window fills them as it opens.
 */
#include "app/CamPanelTemplate.h"

#include <string_view>

#include "config/forms/PanelForm.h"
#include "resources/ResourceIds.h"

namespace camtune {
namespace {

// Grid columns: the left column (label, field, unit, hint), the middle column
// (label, list) and the right column (label, On, Off), with a gap between them.
// clang-format off
enum Column : int {
  // Columns 4 and 7 are the gaps, so no entry starts in them or spans across them: At(1,
  // kLeftField, 3) covers columns 1 to 3, At(5, kRightLabel, 3) covers 8 to 10.
  kLeftLabel = 0, kLeftField = 1, kLeftUnit = 2, kLeftHint = 3,
  kMidLabel = 5, kMidList = 6,
  kRightLabel = 8, kRightOn = 9, kRightOff = 10,
};
// clang-format on
constexpr int kBottomRow = 6;
// In each radio pair the On button carries this flag and the Off button, listed right after it,
// does not, which keeps the pair together and apart from the next.
constexpr unsigned kGroup = ControlStyle::Group;
// The hidden pair must keep its entries: CCamPanelDlg still sets and reads its buttons with the
// other pairs.
constexpr unsigned kHidden = ControlStyle::Hidden;

// The labels' texts are the form's own.
QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
// The enumerator's value is the index, so enumeration and table must keep the same order; moving
// an item in one alone would label the wrong control.
QString LabelOf(PanelList list) { return TextOf(kPanelListLabels[std::size_t(list)]); }
QString LabelOf(PanelNumber number) { return TextOf(kPanelNumberLabels[std::size_t(number)]); }
// CCamPanelDlg also reads this text back, trimmed, as the number field's accessible description.
QString HintOf(PanelNumber number) { return TextOf(kPanelNumberHints[std::size_t(number)]); }
QString LabelOf(PanelSwitch pair) { return TextOf(kPanelSwitchLabels[std::size_t(pair)]); }
// The table's element is text, so the inner call picks the string_view overload and does not
// recurse.
QString TextOf(PanelButton button) { return TextOf(kPanelButtonTexts[std::size_t(button)]); }

Placement At(int row, int column, int columnSpan = 1, Qt::Alignment alignment = {}) {
  return Placement{row, column, 1, columnSpan, 0, alignment};
}

DialogTemplate Build() {
  using K = ControlKind;
  const QString on = TextOf(kPanelOnText);
  const QString off = TextOf(kPanelOffText);
  DialogTemplate t;
  // No caption is set here; CCamPanelDlg::OnInitDialog sets the window's title.
  t.id = IDD_CAMPANEL_DIALOG;
  t.fontFamily = QStringLiteral(u"微软雅黑");
  t.fontPointSize = 9;
  // Entries are not sorted by place: the Load button comes first but lies in row 6, while the
  // capture mode of row 0 comes far later. Only At() decides the cell.
  t.controls = {
      {IDC_BUTTON_LOAD, K::PushButton, TextOf(PanelButton::LoadConfig), At(kBottomRow, kMidLabel, 2, Qt::AlignHCenter)},
      {IDC_BUTTON_DEFAULT, K::PushButton, TextOf(PanelButton::DefaultConfig),
       At(kBottomRow, kLeftLabel, 2, Qt::AlignLeft)},
      {IDC_LABEL_LANGUAGE, K::Label, LabelOf(PanelList::Language), At(1, kLeftLabel)},
      {IDC_LIST_LANGUAGE, K::DropDownList, "", At(1, kLeftField, 3)},
      {IDC_LABEL_IMAGE_SIZE, K::Label, LabelOf(PanelList::ImageSize), At(2, kLeftLabel)},
      {IDC_LIST_IMAGE_SIZE, K::DropDownList, "", At(2, kLeftField, 3)},
      {IDC_LABEL_VIDEO_SIZE, K::Label, LabelOf(PanelList::VideoSize), At(3, kLeftLabel)},
      {IDC_LIST_VIDEO_SIZE, K::DropDownList, "", At(3, kLeftField, 3)},
      {IDC_LABEL_VIDEO_LENGTH, K::Label, LabelOf(PanelNumber::VideoLength), At(4, kLeftLabel)},
      {IDC_EDIT_VIDEO_LENGTH, K::Edit, "", At(4, kLeftField), ControlStyle::None, 6},
      {IDC_HINT_VIDEO_LENGTH, K::Label, HintOf(PanelNumber::VideoLength), At(4, kLeftUnit, 2)},
      {IDC_LABEL_INTERVAL, K::Label, LabelOf(PanelNumber::Interval), At(5, kLeftLabel)},
      {IDC_EDIT_INTERVAL, K::Edit, "", At(5, kLeftField), ControlStyle::None, 6},
      {IDC_LIST_INTERVAL_UNIT, K::DropDownList, "", At(5, kLeftUnit)},
      {IDC_HINT_INTERVAL, K::Label, HintOf(PanelNumber::Interval), At(5, kLeftHint)},
      {IDC_LABEL_PIR, K::Label, LabelOf(PanelList::PirSensitivity), At(1, kMidLabel)},
      {IDC_LIST_PIR, K::DropDownList, "", At(1, kMidList)},
      {IDC_LABEL_DATE_STAMP, K::Label, LabelOf(PanelList::DateStamp), At(2, kMidLabel)},
      {IDC_LIST_DATE_STAMP, K::DropDownList, "", At(2, kMidList)},
      {IDC_LABEL_RECORD_AUDIO, K::Label, LabelOf(PanelList::RecordAudio), At(3, kMidLabel)},
      {IDC_LIST_RECORD_AUDIO, K::DropDownList, "", At(3, kMidList)},
      {IDC_LABEL_SERIAL_NO, K::Label, LabelOf(PanelSwitch::SerialNo), At(1, kRightLabel)},
      {IDC_RADIO_SERIAL_NO_ON, K::RadioButton, on, At(1, kRightOn), kGroup},
      {IDC_RADIO_SERIAL_NO_OFF, K::RadioButton, off, At(1, kRightOff)},
      {IDC_LABEL_TIME_LAPSE, K::Label, LabelOf(PanelSwitch::TimeLapse), At(2, kRightLabel), kGroup},
      {IDC_RADIO_TIME_LAPSE_ON, K::RadioButton, on, At(2, kRightOn), kGroup},
      {IDC_RADIO_TIME_LAPSE_OFF, K::RadioButton, off, At(2, kRightOff)},
      // Never shown; the row lies at the height of the "Timer" button.
      {IDC_LABEL_ORG_NAME, K::Label, LabelOf(PanelSwitch::OrgName), At(4, kRightLabel), kGroup | kHidden},
      {IDC_RADIO_ORG_NAME_ON, K::RadioButton, on, At(4, kRightOn), kGroup | kHidden},
      {IDC_RADIO_ORG_NAME_OFF, K::RadioButton, off, At(4, kRightOff), kHidden},
      {IDC_BUTTON_MMS, K::PushButton, TextOf(PanelButton::Mms), At(5, kRightLabel, 3), kGroup},
      {IDC_BUTTON_SAVE, K::PushButton, TextOf(PanelButton::SaveConfig), At(kBottomRow, kRightLabel, 3, Qt::AlignRight)},
      {IDC_LABEL_MODE, K::Label, LabelOf(PanelList::CaptureMode), At(0, kLeftLabel)},
      {IDC_LIST_MODE, K::DropDownList, "", At(0, kLeftField, 3)},
      {IDC_LABEL_SHOT_NUMBER, K::Label, LabelOf(PanelList::ShotNumber), At(0, kMidLabel)},
      {IDC_LIST_SHOT_NUMBER, K::DropDownList, "", At(0, kMidList)},
      {IDC_LABEL_PASSWORD, K::Label, LabelOf(PanelSwitch::Password), At(0, kRightLabel)},
      {IDC_RADIO_PASSWORD_ON, K::RadioButton, on, At(0, kRightOn), kGroup},
      {IDC_RADIO_PASSWORD_OFF, K::RadioButton, off, At(0, kRightOff)},
      {IDC_BUTTON_TIMER, K::PushButton, TextOf(PanelButton::Timer), At(4, kRightLabel, 3), kGroup},
      {IDC_LABEL_SD_CYCLE, K::Label, LabelOf(PanelList::SdCycle), At(4, kMidLabel)},
      {IDC_LIST_SD_CYCLE, K::DropDownList, "", At(4, kMidList)},
      {IDC_LABEL_SMS_CTRL, K::Label, LabelOf(PanelSwitch::SmsCtrl), At(3, kRightLabel), kGroup},
      {IDC_RADIO_SMS_CTRL_ON, K::RadioButton, on, At(3, kRightOn), kGroup},
      {IDC_RADIO_SMS_CTRL_OFF, K::RadioButton, off, At(3, kRightOff)},
      {IDC_LABEL_GPS, K::Label, LabelOf(PanelList::GpsSwitch), At(5, kMidLabel), kGroup},
      {IDC_LIST_GPS, K::DropDownList, "", At(5, kMidList)},
  };
  return t;
}

}  // namespace

const DialogTemplate& CamPanelTemplate() {
  // Built on the first call and then shared for the rest of the run, so nothing that differs
  // between windows belongs in Build().
  static const DialogTemplate t = Build();
  return t;
}

}  // namespace camtune
