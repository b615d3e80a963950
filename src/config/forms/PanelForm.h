// The main settings window without its widgets: what it shows (the eleven
// lists' selections, the two number fields' texts, the five On/Off pairs), what
// the user does to it, and how it meets the record. The window renders this
// state into its controls and forwards its controls to it; camtune-cli and a
// web page can drive the very same form without widgets.
//
// The form owns no settings. Show (record to form) and Collect (form to record)
// are the only ways between the two; between them the form alone holds the
// user's edits.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"
#include "config/ConfigFile.h"
#include "config/Translatable.h"
#include "config/forms/FieldRefusal.h"
#include "config/rules/RuleMessages.h"

namespace camtune {

// The lists, in the order the window fills them.
enum class PanelList : std::uint8_t {
  CaptureMode,
  Language,
  ImageSize,
  VideoSize,
  ShotNumber,
  PirSensitivity,
  DateStamp,
  IntervalUnit,
  RecordAudio,
  SdCycle,
  GpsSwitch,
};
inline constexpr std::size_t kPanelListCount = 11;

// A list and the record field it shows; its entries are that field's option
// list in the layout. The shot number list shows ShotNumber2 and is stored into
// ShotNumber too; the interval unit list shows no field of its own (it is part
// of CaptureInterval).
struct PanelListField {
  std::optional<U32Field> field;
  OptionList options;
};

constexpr PanelListField ListShowing(U32Field f) { return {f, InfoOf(f).options}; }

inline constexpr std::array<PanelListField, kPanelListCount> kPanelLists{{
    ListShowing(field::CaptureMode),
    ListShowing(field::Language),
    ListShowing(field::ImageSize),
    ListShowing(field::VideoSize),
    ListShowing(field::ShotNumber2),
    ListShowing(field::PirSensitivity),
    ListShowing(field::DateStamp),
    {std::nullopt, kIntervalUnitOptions},
    ListShowing(field::RecordAudio),
    ListShowing(field::SdCycle),
    ListShowing(field::GpsSwitch),
}};
// (The iterator form: the ranges library of the WebAssembly build's libc++ lacks none_of.)
static_assert(std::none_of(kPanelLists.begin(), kPanelLists.end(),
                           [](const PanelListField& l) { return l.options.empty(); }),
              "every list of the window shows a list field of the record");

// Each list's label in the window (source texts; the interval unit list sits
// beside the Interval field and has no label of its own).
inline constexpr std::array<std::string_view, kPanelListCount> kPanelListLabels{
    CAMTUNE_TRANSLATE_NOOP("camtune", "Mode"),         CAMTUNE_TRANSLATE_NOOP("camtune", "Language"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Image Size"),   CAMTUNE_TRANSLATE_NOOP("camtune", "Video Size"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Shot Number"),  CAMTUNE_TRANSLATE_NOOP("camtune", "PIR Sensitivity"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Date Stamp"),   "",
    CAMTUNE_TRANSLATE_NOOP("camtune", "Record Audio"), CAMTUNE_TRANSLATE_NOOP("camtune", "SD Cycle"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "GPS Switch")};

// The number fields, in the order they are read.
enum class PanelNumber : std::uint8_t { VideoLength, Interval };
inline constexpr std::size_t kPanelNumberCount = 2;
// Each number field's label and the hint after it (the interval's unit list
// stands between the field and its hint).
inline constexpr std::array<std::string_view, kPanelNumberCount> kPanelNumberLabels{
    CAMTUNE_TRANSLATE_NOOP("camtune", "Video Length"), CAMTUNE_TRANSLATE_NOOP("camtune", "Interval")};
inline constexpr std::array<std::string_view, kPanelNumberCount> kPanelNumberHints{
    CAMTUNE_TRANSLATE_NOOP("camtune", "(5s-30s)"), CAMTUNE_TRANSLATE_NOOP("camtune", " (3sec-60min)")};

// The On/Off pairs, in the order they are shown and collected, each with the
// record's Off flag (0 On).
enum class PanelSwitch : std::uint8_t { Password, SerialNo, TimeLapse, OrgName, SmsCtrl };
inline constexpr std::array<U32Field, 5> kPanelSwitches{field::PasswordOff, field::SerialNoOff, field::TimeLapseOff,
                                                        field::OrgNameOff, field::SmsCtrlOff};
// Each pair's row label, and whether the window shows the row: Org. Name is
// kept and stored, never shown.
inline constexpr std::array<std::string_view, kPanelSwitches.size()> kPanelSwitchLabels{
    CAMTUNE_TRANSLATE_NOOP("camtune", "Password"), CAMTUNE_TRANSLATE_NOOP("camtune", "Serial No."),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Time-lapse"), CAMTUNE_TRANSLATE_NOOP("camtune", "Org. Name"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "SMS Ctrl")};
inline constexpr std::array<bool, kPanelSwitches.size()> kPanelSwitchShown{true, true, true, false, true};
// The two choices of every pair.
inline constexpr std::string_view kPanelOnText = CAMTUNE_TRANSLATE_NOOP("camtune", "On");
inline constexpr std::string_view kPanelOffText = CAMTUNE_TRANSLATE_NOOP("camtune", "Off");

// The window's buttons and their texts.
enum class PanelButton : std::uint8_t { LoadConfig, DefaultConfig, Mms, SaveConfig, Timer };
inline constexpr std::array<std::string_view, 5> kPanelButtonTexts{
    CAMTUNE_TRANSLATE_NOOP("camtune", "Load Config File"), CAMTUNE_TRANSLATE_NOOP("camtune", "Default Config"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "MMS / 4G"), CAMTUNE_TRANSLATE_NOOP("camtune", "Save Config File"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Timer")};

// What Tab visits in the main window, in order: the window's template makes
// its controls in this order, and the page's Tab follows it too. A pair is one
// stop (Tab enters its checked choice); the hidden Org. Name pair keeps its
// place and is passed over.
struct PanelStop {
  enum class Kind : std::uint8_t { List, Number, Pair, Button };
  Kind kind;
  std::uint8_t index;  // a PanelList, PanelNumber, PanelSwitch or PanelButton
};
constexpr PanelStop StopOf(PanelList list) { return {PanelStop::Kind::List, std::uint8_t(list)}; }
constexpr PanelStop StopOf(PanelNumber number) { return {PanelStop::Kind::Number, std::uint8_t(number)}; }
constexpr PanelStop StopOf(PanelSwitch pair) { return {PanelStop::Kind::Pair, std::uint8_t(pair)}; }
constexpr PanelStop StopOf(PanelButton button) { return {PanelStop::Kind::Button, std::uint8_t(button)}; }
inline constexpr std::array<PanelStop,
                            kPanelListCount + kPanelNumberCount + kPanelSwitches.size() + kPanelButtonTexts.size()>
    kPanelTabOrder{
        StopOf(PanelButton::LoadConfig), StopOf(PanelButton::DefaultConfig), StopOf(PanelList::Language),
        StopOf(PanelList::ImageSize),    StopOf(PanelList::VideoSize),       StopOf(PanelNumber::VideoLength),
        StopOf(PanelNumber::Interval),   StopOf(PanelList::IntervalUnit),    StopOf(PanelList::PirSensitivity),
        StopOf(PanelList::DateStamp),    StopOf(PanelList::RecordAudio),     StopOf(PanelSwitch::SerialNo),
        StopOf(PanelSwitch::TimeLapse),  StopOf(PanelSwitch::OrgName),       StopOf(PanelButton::Mms),
        StopOf(PanelButton::SaveConfig), StopOf(PanelList::CaptureMode),     StopOf(PanelList::ShotNumber),
        StopOf(PanelSwitch::Password),   StopOf(PanelButton::Timer),         StopOf(PanelList::SdCycle),
        StopOf(PanelSwitch::SmsCtrl),    StopOf(PanelList::GpsSwitch),
    };

// What the window says when a file does not load (msg::kNoConfigFile,
// msg::kFileSizeError); empty when it loaded.
std::string_view LoadRefusalText(LoadStatus status);

struct PanelState {
  std::array<int, kPanelListCount> selection{};  // -1: no entry selected
  std::array<std::u16string, kPanelNumberCount> texts{u"0", u"0"};
  std::array<std::uint32_t, kPanelNumberCount> numbers{};  // as last read from the texts
  std::array<bool, kPanelSwitches.size()> on{};
  friend bool operator==(const PanelState&, const PanelState&) = default;
};

class PanelForm {
 public:
  const PanelState& State() const { return state_; }
  int Selection(PanelList list) const { return state_.selection[std::size_t(list)]; }
  const std::u16string& Text(PanelNumber number) const { return state_.texts[std::size_t(number)]; }
  bool IsOn(PanelSwitch pair) const { return state_.on[std::size_t(pair)]; }

  // --- The user's events ---------------------------------------------------
  // An index outside the list leaves it without a selection.
  void Choose(PanelList list, int index);
  void Type(PanelNumber number, std::u16string text) { state_.texts[std::size_t(number)] = std::move(text); }
  // A pair is On once its dialog has ended with OK, Off when the user picks
  // Off or leaves the dialog any other way.
  void Switch(PanelSwitch pair, bool on) { state_.on[std::size_t(pair)] = on; }

  // Reads the number fields in order (ParseNumberField): the first refused
  // text answers its PanelNumber and the framework's message, and it and the
  // ones after it keep their previous numbers.
  FormOutcome ReadNumbers();

  // --- The record ------------------------------------------------------------
  // Record to form: each list selects the field's value (none for a value
  // that is no index of it), the numbers and the interval are shown, each
  // pair is On when its Off flag is 0.
  void Show(const CameraConfig& config);
  // A loaded record (the window's opening, a file, the defaults): shown, and
  // the settings as they are now are the ones no edit has touched.
  void Load(const CameraConfig& config);
  // Default Config: the factory defaults, loaded.
  void RestoreDefaults(CameraConfig& config);
  // Form to record before a save: reads the numbers (a refusal is answered,
  // yet the rest is collected in any case, with the numbers as last read),
  // stores every field, then shows the numbers as stored, normalised.
  FormOutcome Collect(CameraConfig& config);
  // Stores the form into `target` as Collect does, the numbers as last read.
  void Store(CameraConfig& target) const;

  // Whether the settings differ from what the last Load or TakeBaseline left,
  // as a save would store them now. What the form tidies by itself (a list
  // value it shows without a selection, the code of a pair that is Off) counts
  // as no edit.
  bool HasUnsavedEdits(const CameraConfig& config) const;
  // The settings as they are now become the ones no edit has touched (after a save).
  void TakeBaseline(const CameraConfig& config);

 private:
  void ShowNumber(PanelNumber number, std::uint32_t value);
  void ShowInterval(std::uint32_t storedInterval);

  PanelState state_;
  ConfigImage baseline_{};
};

}  // namespace camtune
