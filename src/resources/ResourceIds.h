// Numbers of the main window's and the About box's templates, their control
// ids, the icon and the string table. The feature dialogs keep their own ids
// beside them (dialogs/FeatureDialogIds.h).
#pragma once

namespace camtune {

// Templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_CAMPANEL_DIALOG = 102;

// Icon and strings.
inline constexpr int IDR_MAINFRAME = 128;  // the application icon
inline constexpr int IDS_ABOUTBOX = 101;   // "About Camtune..."

// System menu command of the About item. The low 4 bits of a system command
// are the platform's own, so handlers compare with them cleared.
inline constexpr int IDM_ABOUTBOX = 0x0010;

// Main window (template 102), in template order.
inline constexpr int IDC_BUTTON_LOAD = 1116;
inline constexpr int IDC_BUTTON_DEFAULT = 1013;
inline constexpr int IDC_LABEL_LANGUAGE = 1003;
inline constexpr int IDC_LIST_LANGUAGE = 1015;
inline constexpr int IDC_LABEL_IMAGE_SIZE = 1004;
inline constexpr int IDC_LIST_IMAGE_SIZE = 1016;
inline constexpr int IDC_LABEL_VIDEO_SIZE = 1005;
inline constexpr int IDC_LIST_VIDEO_SIZE = 1017;
inline constexpr int IDC_LABEL_VIDEO_LENGTH = 1007;
inline constexpr int IDC_EDIT_VIDEO_LENGTH = 1035;
inline constexpr int IDC_HINT_VIDEO_LENGTH = 1042;
inline constexpr int IDC_LABEL_INTERVAL = 1008;
inline constexpr int IDC_EDIT_INTERVAL = 1040;
inline constexpr int IDC_LIST_INTERVAL_UNIT = 1020;
inline constexpr int IDC_HINT_INTERVAL = 1041;
inline constexpr int IDC_LABEL_PIR = 1009;
inline constexpr int IDC_LIST_PIR = 1021;
inline constexpr int IDC_LABEL_DATE_STAMP = 1010;
inline constexpr int IDC_LIST_DATE_STAMP = 1022;
inline constexpr int IDC_LABEL_RECORD_AUDIO = 1012;
inline constexpr int IDC_LIST_RECORD_AUDIO = 1024;
inline constexpr int IDC_LABEL_SERIAL_NO = 1095;
inline constexpr int IDC_RADIO_SERIAL_NO_ON = 1105;
inline constexpr int IDC_RADIO_SERIAL_NO_OFF = 1106;
inline constexpr int IDC_LABEL_TIME_LAPSE = 1072;
inline constexpr int IDC_RADIO_TIME_LAPSE_ON = 1107;
inline constexpr int IDC_RADIO_TIME_LAPSE_OFF = 1108;
inline constexpr int IDC_LABEL_ORG_NAME = 1098;
inline constexpr int IDC_RADIO_ORG_NAME_ON = 1109;
inline constexpr int IDC_RADIO_ORG_NAME_OFF = 1110;
inline constexpr int IDC_BUTTON_MMS = 1031;
inline constexpr int IDC_BUTTON_SAVE = 1117;
inline constexpr int IDC_LABEL_MODE = 1002;
inline constexpr int IDC_LIST_MODE = 1000;
inline constexpr int IDC_LABEL_SHOT_NUMBER = 1006;
inline constexpr int IDC_LIST_SHOT_NUMBER = 1018;
inline constexpr int IDC_LABEL_PASSWORD = 1065;
inline constexpr int IDC_RADIO_PASSWORD_ON = 1103;
inline constexpr int IDC_RADIO_PASSWORD_OFF = 1104;
inline constexpr int IDC_BUTTON_TIMER = 1026;
inline constexpr int IDC_LABEL_SD_CYCLE = 1014;
inline constexpr int IDC_LIST_SD_CYCLE = 1025;
inline constexpr int IDC_LABEL_SMS_CTRL = 1099;
inline constexpr int IDC_RADIO_SMS_CTRL_ON = 1111;
inline constexpr int IDC_RADIO_SMS_CTRL_OFF = 1112;
inline constexpr int IDC_LABEL_GPS = 1019;
inline constexpr int IDC_LIST_GPS = 1027;

// The "Off" button of an On/Off pair always follows its "On" button.
constexpr int OffButtonOf(int onButtonId) { return onButtonId + 1; }

}  // namespace camtune
