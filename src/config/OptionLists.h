// The option lists of the record's list fields. A list field stores a 0-based
// position in its list, so the order (and the exact text, double spaces included)
// is part of the file format. The desktop program shows the marked texts in
// the user's language; the record and camtune-cli know them as written.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/Translatable.h"

namespace camtune {

using OptionList = std::span<const std::string_view>;

// A zero-length array is valid and gives an empty list, so a test such as stored < entries fails
// even for 0.
inline constexpr std::array<std::string_view, 0> kNoOptionsData{};
inline constexpr std::array<std::string_view, 3> kCaptureModeOptionsData{
    CAMTUNE_TRANSLATE_NOOP("camtune", "Picture"), CAMTUNE_TRANSLATE_NOOP("camtune", "Video"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Picture+Video")};
// The length is spelled out: a thirteenth text without raising it fails to compile, while a raised
// length without a text leaves an empty last entry. Appending keeps stored positions valid;
// inserting in the middle makes existing records show another language.
inline constexpr std::array<std::string_view, 12> kLanguageOptionsData{
    CAMTUNE_TRANSLATE_NOOP("camtune", "English"),  CAMTUNE_TRANSLATE_NOOP("camtune", "French"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Spanish"),  CAMTUNE_TRANSLATE_NOOP("camtune", "Portugues"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Dutch"),    CAMTUNE_TRANSLATE_NOOP("camtune", "Italian"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Chinese"),  CAMTUNE_TRANSLATE_NOOP("camtune", "Russian"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Japenese"), CAMTUNE_TRANSLATE_NOOP("camtune", "Hungarian"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Polish"),   CAMTUNE_TRANSLATE_NOOP("camtune", "Swedish")};
// No translation marks here, so these texts appear as written in the desktop program too.
inline constexpr std::array<std::string_view, 4> kImageSizeOptionsData{"12M 4032x3024", "8M  3264x2448",
                                                                       "5M  2592x1944", "1.3M 1280x960"};
// The second space after HD puts the pixel counts of the three texts in the same column.
inline constexpr std::array<std::string_view, 3> kVideoSizeOptionsData{"FHD 1920x1080", "HD  1280x720", "VGA 640x480"};
// The position is one less than the number of photos: "3 Photos" is stored as 2.
inline constexpr std::array<std::string_view, 3> kShotNumberOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "1 Photo"),
                                                                        CAMTUNE_TRANSLATE_NOOP("camtune", "2 Photos"),
                                                                        CAMTUNE_TRANSLATE_NOOP("camtune", "3 Photos")};
// Positions run against the sensitivity: 0 is the highest, 2 the lowest.
inline constexpr std::array<std::string_view, 3> kPirSensitivityOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "High"),
                                                                            CAMTUNE_TRANSLATE_NOOP("camtune", "Medium"),
                                                                            CAMTUNE_TRANSLATE_NOOP("camtune", "Low")};
inline constexpr std::array<std::string_view, 3> kDateStampOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "Off"),
                                                                       CAMTUNE_TRANSLATE_NOOP("camtune", "Date"),
                                                                       CAMTUNE_TRANSLATE_NOOP("camtune", "Date/Time")};
// The positions must match IntervalUnit, since EncodeCaptureInterval compares the selected
// position with Minutes (1): 5 with "min" selected is stored as 65.
inline constexpr std::array<std::string_view, 2> kIntervalUnitOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "sec"),
                                                                          CAMTUNE_TRANSLATE_NOOP("camtune", "min")};
// "Record Audio" lists Off first; "SD Cycle" and "GPS Switch" list On first.
inline constexpr std::array<std::string_view, 2> kRecordAudioOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "Off"),
                                                                         CAMTUNE_TRANSLATE_NOOP("camtune", "On")};
// A stored 0 means On here but Off in the audio list, so giving a field the wrong one of the two
// inverts its meaning.
inline constexpr std::array<std::string_view, 2> kOnOffOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "On"),
                                                                   CAMTUNE_TRANSLATE_NOOP("camtune", "Off")};
// MmsPage recognises OFF by its position, through mms::kMmsOff, so that constant and this order
// must change together.
inline constexpr std::array<std::string_view, 3> kMmsOptionOptionsData{"VGA", "QVGA",
                                                                       CAMTUNE_TRANSLATE_NOOP("camtune", "OFF")};
// The page compares these positions with mms::kDataSmtp and mms::kDataFtp to decide which texts to
// clear.
inline constexpr std::array<std::string_view, 3> kDataOptionOptionsData{"SMTP", "FTP",
                                                                        CAMTUNE_TRANSLATE_NOOP("camtune", "OFF")};
// Mail presets use these positions too: ChooseMailPreset copies a preset's encryption straight
// into the page's selection.
inline constexpr std::array<std::string_view, 3> kSmtpEncryptOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "No SSL"),
                                                                         "SSL", "StartTLS"};
inline constexpr std::array<std::string_view, 2> kApnModeOptionsData{CAMTUNE_TRANSLATE_NOOP("camtune", "Auto"),
                                                                     CAMTUNE_TRANSLATE_NOOP("camtune", "Manual")};

// The spans own nothing. They view the arrays above, which have static storage, so a copied span
// stays valid for the whole run.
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
// MmsPage::Open takes size() as the bound for a stored value: 0 to 2 select an entry, 3 or more
// becomes no selection.
inline constexpr OptionList kSmtpEncryptOptions{kSmtpEncryptOptionsData};
inline constexpr OptionList kApnModeOptions{kApnModeOptionsData};

}  // namespace camtune
