#include "config/forms/MmsForm.h"

#include "config/OptionLists.h"
#include "config/Translatable.h"

namespace camtune {
namespace {

using enum MmsText;
using namespace mms;

constexpr std::array<MmsText, 4> kFtpFields{FtpServer, FtpPort, FtpAccount, FtpPassword};
constexpr std::array<MmsText, 3> kPhones{Phone1, Phone2, Phone3};
constexpr std::array<MmsText, 3> kMailboxes{Mailbox1, Mailbox2, Mailbox3};
constexpr std::array<MmsText, 4> kSmtpTexts{SmtpEmail, SmtpPort, SmtpServer, SmtpPassword};

// Catalogue names and program texts are Latin-1: one character per byte.
std::u16string Latin1(std::string_view text) {
  std::u16string wide;
  for (const char c : text) wide.push_back(char16_t(static_cast<unsigned char>(c)));
  return wide;
}

std::vector<std::u16string> Names(OptionList options) {
  std::vector<std::u16string> names;
  for (const std::string_view o : options) names.push_back(Latin1(o));
  return names;
}

}  // namespace

bool IsExchanged(MmsText text) { return text != SmtpPassword && text != FtpDirectory; }

MmsForm::MmsForm(MailPresetTable& presets) : presets_(presets) {}

std::string_view MmsForm::CatalogueCountryCode() const {
  const std::optional<CountryCarriers> country = catalogue_.Country(CataloguePosition(page_.country));
  return country ? country->code : std::string_view();
}

// --- Fields and lists --------------------------------------------------------------

void MmsForm::Show(MmsText text) { At(text) = {page_.texts[text], At(text).enabled, false}; }

void MmsForm::Blank(MmsText text) { At(text) = {std::u16string(), At(text).enabled, false}; }

// A field that was off shows its kept text again; a field that is already on
// keeps what it shows (the user may have typed there), so doing it twice
// changes nothing.
void MmsForm::TurnOn(MmsText text) {
  if (Field(text).enabled) return;
  At(text).enabled = true;
  Show(text);
}

// The field's text is kept, then it is disabled and blanked. A field that is
// already off shows a blank, not the user's value, so its kept text is left
// alone: doing it twice loses nothing.
void MmsForm::TurnOff(MmsText text) {
  if (Field(text).enabled) page_.texts[text] = Field(text).text;
  At(text).enabled = false;
  Blank(text);
}

void MmsForm::Follow(MmsText text) { page_.WhyUnused(text) ? TurnOff(text) : TurnOn(text); }

void MmsForm::Select(MmsList list, int position) {
  MmsListState& l = At(list);
  l.selection = position >= 0 && std::size_t(position) < l.entries.size() ? position : kNoSelection;
  // The page holds the positions OK stores; the country and carrier it holds
  // are the last ones applied, which OK takes from the lists.
  switch (list) {
    case MmsList::Mode: page_.apnMode = l.selection; break;
    case MmsList::MmsOption: page_.mmsOption = l.selection; break;
    case MmsList::DataOption: page_.dataOption = l.selection; break;
    case MmsList::SmtpType: page_.smtpType = l.selection; break;
    case MmsList::SmtpEncrypt: page_.smtpEncrypt = l.selection; break;
    case MmsList::FtpDirectory: page_.ftpDirectory = l.selection; break;
    case MmsList::Country:
    case MmsList::Operator: break;
  }
}

void MmsForm::FillList(MmsList list, std::vector<std::u16string> entries, int position, bool catalogueNames) {
  At(list).entries = std::move(entries);
  At(list).catalogueNames = catalogueNames;
  Select(list, position);
}

// A stored position outside its list (a damaged file) leaves the list
// without a selection.
void MmsForm::FillLists() {
  std::vector<std::u16string> types;
  for (std::size_t i = 0; i < presets_.Size(); ++i) types.push_back(presets_.Entry(i)->name);
  FillList(MmsList::SmtpType, std::move(types), page_.smtpType);
  FillList(MmsList::SmtpEncrypt, Names(kSmtpEncryptOptions), page_.smtpEncrypt);
  FillList(MmsList::Mode, Names(kApnModeOptions), page_.apnMode);
  FillList(MmsList::MmsOption, Names(kMmsOptionOptions), page_.mmsOption);
  FillList(MmsList::DataOption, Names(kDataOptionOptions), page_.dataOption);
  FillList(MmsList::FtpDirectory,
           {Latin1(CAMTUNE_TRANSLATE_NOOP("camtune", "Root")), Latin1(CAMTUNE_TRANSLATE_NOOP("camtune", "Specified"))},
           page_.ftpDirectory);
}

// --- Opening -------------------------------------------------------------------

void MmsForm::Open(const CameraConfig& config) {
  opened_ = config;
  fields_ = {};
  lists_ = {};
  viewBox_ = {};
  // 2, 5. The kept texts, the lists' positions and the FTP directory choice
  //       as the record holds them; "Other" becomes the record's SMTP settings.
  page_ = MmsPage::Open(config, presets_);
  // 3. The lists.
  FillLists();
  // 4. The FTP directory: shown under "Specified", disabled and empty under "Root".
  if (page_.ftpDirectory == kDirectorySpecified)
    Show(FtpDirectory);
  else
    At(FtpDirectory).enabled = false;
  // 6, 7. The mode, then the SMTP type.
  ApplyMode();
  ApplySmtpType();
  // 8. The record's e-mail and SMTP password, whatever the type (the type
  //    rule leaves an enabled Email alone, and every field starts enabled).
  Show(SmtpEmail);
  Show(SmtpPassword);
  // 9. Manual mode opens with the record's own parameters.
  if (!InAutoMode()) ExchangeIn();
  // 10. The FTP fields, phones and mailboxes.
  for (const MmsText t : kFtpFields) Show(t);
  for (const MmsText t : kPhones) Show(t);
  for (const MmsText t : kMailboxes) Show(t);
  // 11. The delivery options.
  ApplyOptionRules();
}

void MmsForm::ApplyOptionRules() {
  ApplyMmsOption();
  ApplyDataOption();
}

void MmsForm::ExchangeIn() {
  for (std::size_t i = 0; i < kMmsTextCount; ++i)
    if (IsExchanged(MmsText(i))) Show(MmsText(i));
}

// --- Mode, country and operator --------------------------------------------------

void MmsForm::ChooseMode(int position) {
  if (position == page_.apnMode) return;
  Select(MmsList::Mode, position);
  ApplyMode();
}

void MmsForm::ApplyMode() {
  // In Auto mode the parameters are the catalogue's, not the user's.
  for (const MmsText t : kCarrierParameters) At(t).enabled = !page_.WhyUnused(t);
  viewBox_.enabled = InAutoMode();
  if (InAutoMode()) {
    viewBox_.checked = false;
    LoadCatalogueSelection();  // the box is clear: the fields show the mask
    return;
  }
  // The box keeps its check; either list holds "Other" alone.
  for (const MmsList list : {MmsList::Country, MmsList::Operator})
    FillList(list, {Latin1(CAMTUNE_TRANSLATE_NOOP("camtune", "Other"))}, 0);
  for (const MmsText t : kCarrierParameters) Blank(t);
}

void MmsForm::LoadCatalogueSelection() {
  std::vector<std::u16string> names;
  for (const CountryCarriers& c : catalogue_.Countries()) names.push_back(Latin1(c.name));
  // The record's choice, not the list's: returning to Auto brings back what
  // the form opened with.
  const int country = opened_.Get(field::CountryIndex);
  FillList(MmsList::Country, std::move(names), country, true);
  FillOperatorList(country, opened_.Get(field::CarrierIndex));
}

void MmsForm::FillOperatorList(int country, int carrier) {
  std::vector<std::u16string> names;
  if (const auto entry = catalogue_.Country(CataloguePosition(country)))
    for (const CarrierProfile& p : entry->profiles) names.push_back(Latin1(p.name));
  FillList(MmsList::Operator, std::move(names), carrier, true);
  ApplyCarrierProfile(country, carrier);
}

// The carrier's nine parameters become the kept texts, shown or masked as the
// view lock says. Without such a carrier (a damaged record) the kept texts are
// the record's own parameters: what the view shows when unlocked is what OK keeps.
void MmsForm::ApplyCarrierProfile(int country, int carrier) {
  if (!page_.ChooseCarrier(catalogue_, country, carrier)) {
    const MmsTexts stored = ReadMmsTexts(opened_);
    for (const MmsText t : kCarrierParameters) page_.texts[t] = stored[t];
  }
  ShowParameterValues(viewBox_.checked);
}

void MmsForm::ShowParameterValues(bool show) {
  for (const MmsText t : kCarrierParameters) {
    if (show)
      Show(t);
    else
      At(t) = {std::u16string(kParameterMask), Field(t).enabled, true};
  }
}

void MmsForm::ChooseCountry(int position) {
  if (!InAutoMode() || position == List(MmsList::Country).selection) return;
  Select(MmsList::Country, position);
  FillOperatorList(position, 0);  // a new country starts at its first carrier
}

void MmsForm::ChooseOperator(int position) {
  if (!InAutoMode() || position == List(MmsList::Operator).selection) return;
  Select(MmsList::Operator, position);
  ApplyCarrierProfile(List(MmsList::Country).selection, position);
}

bool MmsForm::ChooseCarrier(int country, int carrier) {
  if (!catalogue_.Profile(CataloguePosition(country), CataloguePosition(carrier))) return false;
  ChooseCountry(country);
  ChooseOperator(carrier);
  return true;
}

void MmsForm::ShowParameters(bool show) {
  if (!InAutoMode()) return;  // the box is disabled there
  viewBox_.checked = show;
  ShowParameterValues(show);
}

void MmsForm::FillFromProviderDatabase(const MmsParameterValues& values) {
  if (InAutoMode()) return;  // the button is disabled there
  // The values are the carrier's parameters as much as the catalogue's are:
  // while the view is locked they are filled but shown masked.
  const bool masked = ParameterViewLocked();
  for (std::size_t i = 0; i < kCarrierParameters.size(); ++i) {
    if (!values[i]) continue;  // the database has none (the MMS port): the field keeps what it holds
    const MmsText t = kCarrierParameters[i];
    page_.texts[t] = *values[i];
    if (masked)
      At(t) = {std::u16string(kParameterMask), Field(t).enabled, true};
    else
      Show(t);
  }
}

// --- Delivery options ----------------------------------------------------------

void MmsForm::ChooseSmtpType(int position) {
  if (position == page_.smtpType) return;
  Select(MmsList::SmtpType, position);
  ApplySmtpType();
}

void MmsForm::ChooseEncryption(int position) { Select(MmsList::SmtpEncrypt, position); }

void MmsForm::ApplySmtpType() {
  const int type = page_.smtpType;
  // No type (a damaged SmtpType) reads no preset: the record's encryption,
  // server and port stay, shown like a provider's.
  if (page_.ChooseMailPreset(presets_, type)) Select(MmsList::SmtpEncrypt, page_.smtpEncrypt);
  // The sender's own address and password never come from a preset. Where
  // the user can type them they stay as typed; a disabled field shows the
  // kept one.
  if (!Field(SmtpEmail).enabled) Show(SmtpEmail);
  if (type == kTypeOther && !Field(SmtpPassword).enabled) Show(SmtpPassword);
  // This rule does not look at the Data Option.
  for (const MmsText t : {SmtpServer, SmtpPort}) {
    At(t).enabled = !page_.WhyUnusedByType(t);
    Show(t);
  }
}

void MmsForm::ChooseMmsOption(int position) {
  if (position == page_.mmsOption) return;
  Select(MmsList::MmsOption, position);
  ApplyMmsOption();
}

void MmsForm::ApplyMmsOption() {
  for (const MmsText t : kPhones) Follow(t);
}

void MmsForm::ChooseDataOption(int position) {
  if (position == page_.dataOption) return;
  Select(MmsList::DataOption, position);
  ApplyDataOption();
}

void MmsForm::ApplyDataOption() {
  // The SMTP fields are never kept: switched off they are blanked; switched
  // on their kept texts come back, the password too whatever the type (it is
  // masked: a blank there would be stored unseen).
  At(MmsList::SmtpEncrypt).enabled = page_.dataOption == kDataSmtp;
  for (const MmsText t : kSmtpTexts) {
    const std::optional<MmsUnused> unused = page_.WhyUnused(t);
    At(t).enabled = !unused;
    if (unused && unused->fate == MmsFate::Blanked)
      Blank(t);
    else
      Show(t);
  }
  for (const MmsText t : kMailboxes) Follow(t);
  for (const MmsText t : kFtpFields) At(t).enabled = !page_.WhyUnused(t);  // their texts stay
  Follow(Phone1);  // with FTP delivery the camera still texts Phone 1
}

void MmsForm::ChooseFtpDirectory(int position) {
  if (position == page_.ftpDirectory) return;
  Select(MmsList::FtpDirectory, position);
  ApplyFtpDirectory();
}

void MmsForm::ApplyFtpDirectory() { Follow(FtpDirectory); }

// --- Typing and OK -----------------------------------------------------------------

void MmsForm::Type(MmsText text, std::u16string typed) { At(text) = {std::move(typed), Field(text).enabled, false}; }

void MmsForm::Ok(CameraConfig& config) {
  // 1. Exchange out: each exchanged field's text becomes its kept text. A
  //    field that shows the mask keeps its value: the catalogue's (which
  //    step 5 takes again) or the provider database's.
  for (std::size_t i = 0; i < kMmsTextCount; ++i) {
    const MmsText t = MmsText(i);
    if (!IsExchanged(t) || Field(t).masked) continue;
    page_.texts[t] = Field(t).text;
  }
  // 2. The list choices: the page holds them already; in Auto mode the
  //    carrier is the one the lists show.
  page_.country = List(MmsList::Country).selection;
  page_.carrier = List(MmsList::Operator).selection;
  // 3, 4. The two fields outside the exchange.
  page_.texts[SmtpPassword] = Field(SmtpPassword).text;
  page_.texts[FtpDirectory] = Field(FtpDirectory).text;
  // 5-7. In Auto mode the chosen carrier's catalogue values, never the mask
  //      the fields show; then the clean-up and the storing.
  page_.Ok(catalogue_, config);
}

}  // namespace camtune
