// Template number and control ids of the provider database chooser.
#pragma once

namespace camtune {

inline constexpr int IDD_PROVIDER_CHOOSER = 140;

inline constexpr int IDC_PROVIDER_COUNTRY = 14001;
inline constexpr int IDC_PROVIDER_SEARCH = 14002;
inline constexpr int IDC_PROVIDER_LIST = 14003;
inline constexpr int IDC_PROVIDER_DATA_APN = 14004;
inline constexpr int IDC_PROVIDER_MMS_APN = 14005;
inline constexpr int IDC_PROVIDER_NOTE = 14006;
inline constexpr int IDC_PROVIDER_PREVIEW_BOX = 14007;
// The nine values to be filled, in the MMS / 4G dialog's order of its fields.
inline constexpr int IDC_PROVIDER_VALUE_FIRST = 14010;  // 14010 .. 14018

}  // namespace camtune
