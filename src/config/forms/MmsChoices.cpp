#include "config/forms/MmsChoices.h"

#include <algorithm>

#include "catalogue/MailPresetTable.h"
#include "config/forms/MmsForm.h"

namespace camtune {
namespace {

using enum MmsText;

std::string_view NameOf(std::size_t offset) { return FieldAt(offset)->name; }
std::string_view NameOf(MmsText t) { return NameOf(SlotOf(t).field.offset); }

// What the dialog's next opening and OK leave in the record, the user choosing nothing.
CameraConfig NextOk(const CameraConfig& config) {
  MailPresetTable presets;
  MmsForm form(presets);
  form.Open(config);
  CameraConfig after = config;
  form.Ok(after);
  return after;
}

std::string Reason(const MmsPage& page, MmsText t) {
  if (const auto why = page.WhyNotKept(t)) return std::string(*why);
  return "its clean-up removes spaces (and in mailboxes \";\" and \",\")";
}

// A typed text as the record holds it after OK: cleaned up, one byte per
// character, cut to the field's width.
std::u16string AsStored(MmsText t, const std::u16string& typed) {
  MmsTexts texts;
  texts[t] = typed;
  CleanUpMmsTexts(texts);
  CameraConfig scratch;
  StoreMmsTexts(texts, scratch);
  return ReadMmsTexts(scratch)[t];
}

}  // namespace

bool MmsChoices::Empty() const {
  return !apnMode && !carrier && !smtpType && !smtpEncrypt && !mmsOption && !dataOption &&
         std::none_of(texts.begin(), texts.end(), [](const auto& t) { return t.has_value(); });
}

std::optional<int>* MmsChoices::ListAt(std::size_t offset) {
  if (offset == field::ApnMode.offset) return &apnMode;
  if (offset == field::SmtpType.offset) return &smtpType;
  if (offset == field::SmtpEncrypt.offset) return &smtpEncrypt;
  if (offset == field::MmsOption.offset) return &mmsOption;
  if (offset == field::DataOption.offset) return &dataOption;
  return nullptr;
}

std::optional<std::u16string>* MmsChoices::TextAt(std::size_t offset) {
  for (const MmsTextSlot& s : kMmsStoringOrder)
    if (s.field.offset == offset) return &texts[static_cast<std::size_t>(s.text)];
  return nullptr;
}

namespace {

// The choices made on the form in the order a user goes down the page: each
// list first, then the typing.
void MakeChoices(const MmsChoices& choices, MmsForm& form, std::vector<MmsRefusal>& refusals) {
  if (choices.apnMode) form.ChooseMode(*choices.apnMode);
  if (choices.carrier) {
    if (choices.apnMode && *choices.apnMode != mms::kAuto)
      refusals.push_back({NameOf(field::ApnMode.offset), "a carrier of the catalogue is chosen in Auto mode only"});
    form.ChooseMode(mms::kAuto);
    if (!form.ChooseCarrier(choices.carrier->first, choices.carrier->second))
      refusals.push_back({NameOf(field::CarrierIndex.offset), "no such carrier in the catalogue"});
  }
  if (choices.smtpType) form.ChooseSmtpType(*choices.smtpType);
  if (choices.smtpEncrypt) form.ChooseEncryption(*choices.smtpEncrypt);
  if (choices.mmsOption) form.ChooseMmsOption(*choices.mmsOption);
  if (choices.dataOption) form.ChooseDataOption(*choices.dataOption);
  form.ApplyOptionRules();
  // A directory name chooses "Specified", an empty one "Root".
  if (const auto& directory = choices[FtpDirectory])
    form.ChooseFtpDirectory(directory->empty() ? mms::kDirectoryRoot : mms::kDirectorySpecified);
  for (const MmsTextSlot& s : kMmsStoringOrder)
    if (choices[s.text]) form.Type(s.text, *choices[s.text]);
}

}  // namespace

std::vector<MmsRefusal> StoreMmsChoices(const MmsChoices& choices, CameraConfig& config) {
  MailPresetTable presets;
  MmsForm form(presets);
  form.Open(config);
  std::vector<MmsRefusal> refusals;
  MakeChoices(choices, form, refusals);

  CameraConfig result = config;
  form.Ok(result);
  const MmsPage& page = form.Page();

  // Each given text must be what OK stored and what the next OK keeps.
  const MmsTexts stored = ReadMmsTexts(result);
  const CameraConfig next = NextOk(result);
  const MmsTexts kept = ReadMmsTexts(next);
  for (const MmsTextSlot& s : kMmsStoringOrder) {
    const auto& typed = choices[s.text];
    if (typed && typed->empty() && IsCarrierParameter(s.text) && page.apnMode == mms::kAuto) continue;
    if (typed && (stored[s.text] != AsStored(s.text, *typed) || kept[s.text] != stored[s.text]))
      refusals.push_back({NameOf(s.text), Reason(page, s.text)});
  }
  if (choices.smtpEncrypt && next.Get(field::SmtpEncrypt) != result.Get(field::SmtpEncrypt)) {
    const auto why = page.WhyEncryptionNotKept(presets);
    refusals.push_back(
        {NameOf(field::SmtpEncrypt.offset), why ? std::string(*why) : "OK in the MMS / 4G dialog does not keep it"});
  }
  if (refusals.empty()) config = result;
  return refusals;
}

std::vector<MmsRefusal> MmsValuesTheNextOkReplaces(const CameraConfig& config) {
  MailPresetTable presets;
  const MmsPage page = MmsPage::Open(config, presets);
  // A list value outside its list is a format problem of its own; what the
  // dialog then does with the texts is not worth a second word.
  if (page.mmsOption == kNoSelection || page.dataOption == kNoSelection || page.smtpType == kNoSelection) return {};
  const CameraConfig next = NextOk(config);
  const MmsTexts before = ReadMmsTexts(config);
  const MmsTexts after = ReadMmsTexts(next);
  std::vector<MmsRefusal> replaced;
  for (const MmsTextSlot& s : kMmsStoringOrder) {
    if (IsCarrierParameter(s.text) || before[s.text] == after[s.text]) continue;
    replaced.push_back({NameOf(s.text), Reason(page, s.text)});
  }
  // An encryption outside its list is a format problem; only a provider's own
  // coming back is worth a word here.
  if (next.Get(field::SmtpEncrypt) != config.Get(field::SmtpEncrypt)) {
    MmsPage stored = page;
    stored.smtpEncrypt = config.Get(field::SmtpEncrypt);
    if (const auto why = stored.WhyEncryptionNotKept(presets))
      replaced.push_back({NameOf(field::SmtpEncrypt.offset), std::string(*why)});
  }
  return replaced;
}

}  // namespace camtune
