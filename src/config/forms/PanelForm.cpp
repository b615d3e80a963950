/*
 * Moves the main window's settings between the camera record and an in-memory state, and tells
 * whether they differ from a baseline. Loading fills the state from the record and keeps a
 * baseline image; the user's edits then touch only the state, until Collect parses the number
 * texts and writes everything back. Store is the one path from state to record, so saving, the
 * baseline and the edit check agree on what gets written.
 */
#include "config/forms/PanelForm.h"

#include "config/ValueEncodings.h"
#include "config/forms/FormFields.h"
#include "config/rules/NumberField.h"
#include "config/rules/OnOffRules.h"
#include "config/rules/RuleMessages.h"

namespace camtune {

std::string_view LoadRefusalText(LoadStatus status) {
  // There is no default case: a status without a case of its own falls through to the empty text,
  // which callers read as loaded.
  switch (status) {
    case LoadStatus::CannotOpen: return msg::kNoConfigFile;
    case LoadStatus::TooShort: return msg::kFileSizeError;
    case LoadStatus::Ok: break;
  }
  return {};
}

void PanelForm::Choose(PanelList list, int index) {
  const auto size = int(kPanelLists[std::size_t(list)].options.size());
  state_.selection[std::size_t(list)] = index >= 0 && index < size ? index : -1;
}

FormOutcome PanelForm::ReadNumbers() {
  for (std::size_t i = 0; i < kPanelNumberCount; ++i) {
    const std::optional<std::uint32_t> number = ParseNumberField(state_.texts[i]);
    // Stopping here leaves earlier fields already updated: a refused Interval keeps its old number
    // while VideoLength has taken its new one.
    if (!number) return FieldRefusal{i, {std::string(msg::kNeedUnsignedNumber), MessageOwner::Framework}};
    state_.numbers[i] = *number;
  }
  return std::nullopt;
}

void PanelForm::Show(const CameraConfig& config) {
  for (std::size_t i = 0; i < kPanelListCount; ++i) {
    // A value that is no index of the list (a file written elsewhere) leaves it
    // without a selection.
    if (const std::optional<U32Field> field = kPanelLists[i].field) {
      const std::uint32_t value = config.Get(*field);
      // The value is compared before it becomes an int, so 0xFFFFFFFF, which Store writes for an
      // empty selection, fails the test and shows as none again.
      state_.selection[i] = value < std::uint32_t(kPanelLists[i].options.size()) ? int(value) : -1;
    }
  }
  ShowNumber(PanelNumber::VideoLength, config.Get(field::VideoLength));
  ShowInterval(config.Get(field::CaptureInterval));
  for (std::size_t i = 0; i < kPanelSwitches.size(); ++i) state_.on[i] = config.Get(kPanelSwitches[i]) == 0;
}

void PanelForm::Load(const CameraConfig& config) {
  Show(config);
  TakeBaseline(config);
}

void PanelForm::RestoreDefaults(CameraConfig& config) {
  ApplyDefaults(config);
  Load(config);
}

FormOutcome PanelForm::Collect(CameraConfig& config) {
  FormOutcome refused = ReadNumbers();
  Store(config);
  // The fields show what was stored, in normalised form.
  ShowNumber(PanelNumber::VideoLength, state_.numbers[std::size_t(PanelNumber::VideoLength)]);
  // Read back from the record, so that number and unit appear as the stored code decodes.
  ShowInterval(config.Get(field::CaptureInterval));
  return refused;
}

void PanelForm::Store(CameraConfig& target) const {
  for (std::size_t i = 0; i < kPanelListCount; ++i) {
    if (kPanelLists[i].field)
      target.Set(*kPanelLists[i].field, std::uint32_t(state_.selection[i]));  // none: all bits set
  }
  // The loop has written this same selection to ShotNumber2; both fields must stay equal.
  target.Set(field::ShotNumber, std::uint32_t(Selection(PanelList::ShotNumber)));
  target.Set(field::VideoLength, state_.numbers[std::size_t(PanelNumber::VideoLength)]);
  target.Set(field::CaptureInterval, EncodeCaptureInterval(state_.numbers[std::size_t(PanelNumber::Interval)],
                                                           Selection(PanelList::IntervalUnit)));
  for (std::size_t i = 0; i < kPanelSwitches.size(); ++i) StoreOnOff(target, kPanelSwitches[i], state_.on[i]);
}

// Measured as a save would store the settings, so that what the form tidies by
// itself counts as no edit.
void PanelForm::TakeBaseline(const CameraConfig& config) {
  CameraConfig stored = config;
  // Storing into a copy leaves the record alone. A list value of 9 among three options shows as -1
  // and is stored as all bits set here and in HasUnsavedEdits alike, so it cancels out.
  Store(stored);
  baseline_ = stored.Image();
}

bool PanelForm::HasUnsavedEdits(const CameraConfig& config) const {
  CameraConfig stored = config;
  Store(stored);
  // The whole image is compared, so a change made to the record outside this form counts too,
  // unless Store overwrites that field.
  return stored.Image() != baseline_;
}

void PanelForm::ShowNumber(PanelNumber number, std::uint32_t value) {
  state_.numbers[std::size_t(number)] = value;
  state_.texts[std::size_t(number)] = DecimalText(value);
}

void PanelForm::ShowInterval(std::uint32_t storedInterval) {
  const IntervalDisplay shown = DecodeCaptureInterval(storedInterval);
  ShowNumber(PanelNumber::Interval, shown.number);
  state_.selection[std::size_t(PanelList::IntervalUnit)] = int(shown.unit);
}

}  // namespace camtune
