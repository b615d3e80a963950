// Template number and control ids of the MMS / 4G setup dialog.
#pragma once

namespace camtune {

inline constexpr int IDD_MMS_SETUP = 135;

// "Setup"
inline constexpr int IDC_APN_MODE = 1122;
inline constexpr int IDC_COUNTRY = 1124;
inline constexpr int IDC_OPERATOR = 1126;
inline constexpr int IDC_MMS_OPTION = 1023;
inline constexpr int IDC_DATA_OPTION = 1024;
inline constexpr int IDC_SHOW_PARAMETERS = 1152;
// Fills Manual mode from the desktop's mobile provider database.
inline constexpr int IDC_PROVIDER_DATABASE = 13520;
// "MMS APN"
inline constexpr int IDC_MMS_APN = 1081;
inline constexpr int IDC_MMS_ACCOUNT = 1083;
inline constexpr int IDC_MMS_PASSWORD = 1064;
// "MMS Server"
inline constexpr int IDC_MMSC_URL = 1085;
inline constexpr int IDC_MMS_PROXY = 1087;
inline constexpr int IDC_MMS_PORT = 1119;
// "Data APN"
inline constexpr int IDC_DATA_APN = 1105;
inline constexpr int IDC_DATA_ACCOUNT = 1107;
inline constexpr int IDC_DATA_PASSWORD = 1067;
// "Phone Number"
inline constexpr int IDC_PHONE1 = 1089;
inline constexpr int IDC_PHONE2 = 1093;
inline constexpr int IDC_PHONE3 = 1095;
// "SMTP Server"
inline constexpr int IDC_SMTP_TYPE = 1142;
inline constexpr int IDC_SMTP_ENCRYPT = 1145;
inline constexpr int IDC_SMTP_SERVER = 1137;
inline constexpr int IDC_SMTP_PORT = 1139;
inline constexpr int IDC_SMTP_EMAIL = 1143;
inline constexpr int IDC_SMTP_PASSWORD = 1102;
// "FTP Server"
inline constexpr int IDC_FTP_SERVER = 1148;
inline constexpr int IDC_FTP_PORT = 1150;
inline constexpr int IDC_FTP_ACCOUNT = 1153;
inline constexpr int IDC_FTP_PASSWORD = 1109;
inline constexpr int IDC_FTP_DIRECTORY_CHOICE = 1154;
inline constexpr int IDC_FTP_DIRECTORY = 1110;
// "Recipient Email"
inline constexpr int IDC_MAILBOX1 = 1091;
inline constexpr int IDC_MAILBOX2 = 1097;
inline constexpr int IDC_MAILBOX3 = 1099;

// The group boxes, addressed only by the layout.
inline constexpr int IDC_SETUP_BOX = 13501;
inline constexpr int IDC_MMS_APN_BOX = 13502;
inline constexpr int IDC_MMS_SERVER_BOX = 13503;
inline constexpr int IDC_DATA_APN_BOX = 13504;
inline constexpr int IDC_PHONE_BOX = 13505;
inline constexpr int IDC_SMTP_BOX = 13506;
inline constexpr int IDC_FTP_BOX = 13507;
inline constexpr int IDC_MAILBOX_BOX = 13508;

}  // namespace camtune
