// Template numbers and control ids of the feature setting dialogs.
#pragma once

namespace camtune {

inline constexpr int IDD_TIMER_SETTING = 130;
inline constexpr int IDD_PASSWORD = 131;
inline constexpr int IDD_SERIAL_NO = 132;
inline constexpr int IDD_TIME_LAPSE = 133;
inline constexpr int IDD_ORG_NAME = 134;
inline constexpr int IDD_SMS_CTRL = 138;

// Timer setting (130). Timer 1's stop fields run minute-before-hour in id order.
inline constexpr int IDC_TIMER1_BOX = 1127;
inline constexpr int IDC_TIMER1_ON = 1131;
inline constexpr int IDC_TIMER1_START_LABEL = 1056;
inline constexpr int IDC_TIMER1_START_HOUR = 1058;
inline constexpr int IDC_TIMER1_START_MINUTE = 1059;
inline constexpr int IDC_TIMER1_STOP_LABEL = 1057;
// The minute id cannot be had by adding one to the hour id: 1058 + 1 is timer 1's start minute,
// but 1061 + 1 is 1062, timer 2's start label. The timer table therefore lists each id by name.
inline constexpr int IDC_TIMER1_STOP_HOUR = 1061;
inline constexpr int IDC_TIMER1_STOP_MINUTE = 1060;
// A box id is also written into the Placement of the controls inside the box; controls outside a
// box have 0 there, so a box id must not be 0.
inline constexpr int IDC_TIMER2_BOX = 1128;
inline constexpr int IDC_TIMER2_ON = 1132;
inline constexpr int IDC_TIMER2_START_LABEL = 1062;
inline constexpr int IDC_TIMER2_START_HOUR = 1063;
inline constexpr int IDC_TIMER2_START_MINUTE = 1064;
inline constexpr int IDC_TIMER2_STOP_LABEL = 1065;
inline constexpr int IDC_TIMER2_STOP_HOUR = 1066;
inline constexpr int IDC_TIMER2_STOP_MINUTE = 1067;
inline constexpr int IDC_TIMER3_BOX = 1129;
inline constexpr int IDC_TIMER3_ON = 1133;
inline constexpr int IDC_TIMER3_START_LABEL = 1068;
inline constexpr int IDC_TIMER3_START_HOUR = 1069;
inline constexpr int IDC_TIMER3_START_MINUTE = 1070;
inline constexpr int IDC_TIMER3_STOP_LABEL = 1071;
inline constexpr int IDC_TIMER3_STOP_HOUR = 1072;
inline constexpr int IDC_TIMER3_STOP_MINUTE = 1073;

// Time-lapse (133).
inline constexpr int IDC_TIMELAPSE_LABEL = 1072;
// 1073 is also timer 3's stop minute, just as the label's 1072 is its stop hour. A dialog looks
// ids up among its own controls, so an id needs to be unique only within its template.
inline constexpr int IDC_TIMELAPSE_HOURS = 1073;
inline constexpr int IDC_TIMELAPSE_MINUTES = 1074;
inline constexpr int IDC_TIMELAPSE_SECONDS = 1075;

// SMS control (138).
inline constexpr int IDC_SMS_INTERVAL_LABEL = 1155;
inline constexpr int IDC_SMS_HOURS = 1157;
inline constexpr int IDC_SMS_MINUTES = 1158;

// Password (131), serial number (132), organization name (134).
inline constexpr int IDC_PASSWORD_LABEL = 1065;
// 1064 and 1065 also occur in timer 2's group, and 1068 and 1069 below in timer 3's.
inline constexpr int IDC_PASSWORD = 1064;
inline constexpr int IDC_SHOW_PASSWORD = 1151;
inline constexpr int IDC_SERIAL_NO_LABEL = 1068;
inline constexpr int IDC_SERIAL_NO = 1069;
inline constexpr int IDC_ORG_NAME_LABEL = 1078;
inline constexpr int IDC_ORG_NAME = 1079;

}  // namespace camtune
