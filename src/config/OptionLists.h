// The option lists of the record's list fields. A list field stores a 0-based
// position in its list, so the order (and the exact text, double spaces included)
// is part of the file format.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace camtune {

using OptionList = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 0> kNoOptionsData{};
inline constexpr std::array<std::string_view, 3> kCaptureModeOptionsData{"Picture", "Video", "Picture+Video"};
inline constexpr std::array<std::string_view, 12> kLanguageOptionsData{
    "English", "French", "Spanish", "Portugues", "Dutch",   "Italian",
    "Chinese", "Russian", "Japenese", "Hungarian", "Polish", "Swedish"};
inline constexpr std::array<std::string_view, 4> kImageSizeOptionsData{"12M 4032x3024", "8M  3264x2448",
                                                                       "5M  2592x1944", "1.3M 1280x960"};
inline constexpr std::array<std::string_view, 3> kVideoSizeOptionsData{"FHD 1920x1080", "HD  1280x720",
                                                                       "VGA 640x480"};
inline constexpr std::array<std::string_view, 3> kShotNumberOptionsData{"1 Photo", "2 Photos", "3 Photos"};
inline constexpr std::array<std::string_view, 3> kPirSensitivityOptionsData{"High", "Medium", "Low"};
inline constexpr std::array<std::string_view, 3> kDateStampOptionsData{"Off", "Date", "Date/Time"};
inline constexpr std::array<std::string_view, 2> kIntervalUnitOptionsData{"sec", "min"};
// "Record Audio" lists Off first; "SD Cycle" and "GPS Switch" list On first.
inline constexpr std::array<std::string_view, 2> kRecordAudioOptionsData{"Off", "On"};
inline constexpr std::array<std::string_view, 2> kOnOffOptionsData{"On", "Off"};
inline constexpr std::array<std::string_view, 3> kMmsOptionOptionsData{"VGA", "QVGA", "OFF"};
inline constexpr std::array<std::string_view, 3> kDataOptionOptionsData{"SMTP", "FTP", "OFF"};
inline constexpr std::array<std::string_view, 3> kSmtpEncryptOptionsData{"No SSL", "SSL", "StartTLS"};
inline constexpr std::array<std::string_view, 2> kApnModeOptionsData{"Auto", "Manual"};

inline constexpr OptionList kNoOptions{kNoOptionsData};
inline constexpr OptionList kCaptureModeOptions{kCaptureModeOptionsData};
inline constexpr OptionList kLanguageOptions{kLanguageOptionsData};
inline constexpr OptionList kImageSizeOptions{kImageSizeOptionsData};
inline constexpr OptionList kVideoSizeOptions{kVideoSizeOptionsData};
inline constexpr OptionList kShotNumberOptions{kShotNumberOptionsData};
inline constexpr OptionList kPirSensitivityOptions{kPirSensitivityOptionsData};
inline constexpr OptionList kDateStampOptions{kDateStampOptionsData};
inline constexpr OptionList kIntervalUnitOptions{kIntervalUnitOptionsData};
inline constexpr OptionList kRecordAudioOptions{kRecordAudioOptionsData};
inline constexpr OptionList kOnOffOptions{kOnOffOptionsData};
inline constexpr OptionList kMmsOptionOptions{kMmsOptionOptionsData};
inline constexpr OptionList kDataOptionOptions{kDataOptionOptionsData};
inline constexpr OptionList kSmtpEncryptOptions{kSmtpEncryptOptionsData};
inline constexpr OptionList kApnModeOptions{kApnModeOptionsData};

}  // namespace camtune
