// Template number and control ids of the parameter password prompt. The field
// 1154 of this template is unrelated to the control 1154 of the MMS / 4G dialog.
#pragma once

namespace camtune {

inline constexpr int IDD_PARAM_PWD = 137;

inline constexpr int IDC_PARAM_PWD_FRAME = 1160;       // the group box without a title
inline constexpr int IDC_PARAM_PASSWORD_LABEL = 1161;  // "Password"
inline constexpr int IDC_PARAM_PASSWORD = 1154;        // the typed password
inline constexpr int IDC_PARAM_UNAVAILABLE = 1162;     // shown only in a build without a parameter access hash

}  // namespace camtune
