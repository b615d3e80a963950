// The MMS / 4G setup as a form without widgets: what each of the page's 24
// edit fields shows, whether it is enabled and whether it shows the mask; each
// list's entries and selection; the kept texts; the parameter view lock; and
// the user's events on them, each one's effect written once here. The MMS / 4G
// dialog renders this state into its widgets and forwards its widgets' events;
// camtune-cli makes the same choices on a form without widgets, so both store
// the same bytes.
//
// The form's working copy is an MmsPage: its texts are the kept texts (what OK
// stores, cleaned up), its list positions the lists' selections. A field may
// show something else for a while: a blank, the mask, or the user's typing,
// which becomes the kept text at OK or when a rule switches the field off.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"
#include "config/CameraConfig.h"
#include "config/rules/MmsPage.h"
#include "config/rules/MmsRules.h"

namespace camtune {

// The text that stands in each carrier parameter field while the view is
// locked; five characters fit even the MMS port field.
inline constexpr std::u16string_view kParameterMask = u"*****";

// One edit field as the user sees it.
struct MmsFieldState {
  std::u16string text;  // what the field shows: the mask while `masked`
  bool enabled = true;
  // The field shows the mask over its kept text, which OK stores.
  bool masked = false;
  friend bool operator==(const MmsFieldState&, const MmsFieldState&) = default;
};

enum class MmsList : std::size_t {
  Mode,
  Country,
  Operator,
  MmsOption,
  DataOption,
  SmtpType,
  SmtpEncrypt,
  FtpDirectory
};
inline constexpr std::size_t kMmsListCount = 8;

struct MmsListState {
  // Program texts, shown in the user's language; catalogue names (countries
  // and carriers in Auto mode) are shown as they are.
  std::vector<std::u16string> entries;
  bool catalogueNames = false;
  int selection = kNoSelection;
  bool enabled = true;
  friend bool operator==(const MmsListState&, const MmsListState&) = default;
};

// The "Show 4G Parameters" box.
struct MmsViewBox {
  bool enabled = true;
  bool checked = false;
};

// Values for the nine carrier parameters, in the order of kCarrierParameters;
// none leaves a field as it is.
using MmsParameterValues = std::array<std::optional<std::u16string>, kCarrierParameters.size()>;

// The 22 texts that the dialog's data exchange moves: all but the SMTP
// password and the FTP directory, which OK reads on its own.
bool IsExchanged(MmsText text);

class MmsForm {
 public:
  // `presets`: entry 0 ("Other") becomes the record's SMTP settings at opening.
  explicit MmsForm(MailPresetTable& presets);

  // Opening, in the dialog's order: the kept texts and the lists from the
  // record, the FTP directory, "Other" as the record's SMTP settings, the
  // mode, the SMTP type, the SMTP e-mail and password, in Manual mode the
  // record's parameters, the FTP fields, phones and mailboxes, then the
  // MMS Option and Data Option rules.
  void Open(const CameraConfig& config);

  // The user's choices. Choosing the entry a list already shows changes
  // nothing, as a list reports no change then.
  void ChooseMode(int position);
  void ChooseCountry(int position);   // Auto mode only; starts at its first carrier
  void ChooseOperator(int position);  // Auto mode only
  // Country and operator at once; false, with nothing changed, when the
  // catalogue has no such carrier.
  bool ChooseCarrier(int country, int carrier);
  void ChooseSmtpType(int position);
  void ChooseEncryption(int position);
  void ChooseMmsOption(int position);
  void ChooseDataOption(int position);
  void ChooseFtpDirectory(int position);
  // The MMS Option and Data Option rules once more, as the next opening runs
  // them: what the SMTP type rule filled while the Data Option is not "SMTP"
  // is blanked again. camtune-cli runs them after its list choices, so that
  // it stores only what the dialog's next OK keeps.
  void ApplyOptionRules();
  // The field's whole text after the user's edit. The typing replaces a mask.
  void Type(MmsText text, std::u16string typed);
  // The box checked (the password matched: `show`) or cleared, in Auto mode.
  void ShowParameters(bool show);
  // Values from the mobile provider database, in Manual mode; masked while
  // the view is locked, and stored at OK either way.
  void FillFromProviderDatabase(const MmsParameterValues& values);
  // OK: the fields' texts become the kept texts, and the page is stored.
  void Ok(CameraConfig& config);
  // Cancel: nothing is stored; "Other" keeps what opening put there.
  void Cancel() {}

  const MmsFieldState& Field(MmsText text) const { return fields_[static_cast<std::size_t>(text)]; }
  const MmsListState& List(MmsList list) const { return lists_[static_cast<std::size_t>(list)]; }
  const MmsViewBox& ViewBox() const { return viewBox_; }
  bool ProviderDatabaseEnabled() const { return !InAutoMode(); }
  // No Mode selection (a damaged ApnMode) counts as Manual: the fields are
  // the user's to edit and are stored as they show.
  bool InAutoMode() const { return page_.apnMode == mms::kAuto; }
  bool ParameterViewLocked() const { return !viewBox_.checked; }
  // The ISO code of the catalogue country Auto mode showed last (the
  // record's until the user chose another); empty when there is none.
  std::string_view CatalogueCountryCode() const;
  // The working copy: the kept texts and the list positions.
  const MmsPage& Page() const { return page_; }

 private:
  MmsFieldState& At(MmsText text) { return fields_[static_cast<std::size_t>(text)]; }
  MmsListState& At(MmsList list) { return lists_[static_cast<std::size_t>(list)]; }

  // The four things the rules do with a field and its kept text.
  void Show(MmsText text);
  void Blank(MmsText text);
  void TurnOn(MmsText text);
  void TurnOff(MmsText text);
  // A field switched on or off as WhyUnused says.
  void Follow(MmsText text);

  void FillLists();
  void FillList(MmsList list, std::vector<std::u16string> entries, int position, bool catalogueNames = false);
  void Select(MmsList list, int position);
  void ApplyMode();
  void LoadCatalogueSelection();
  void FillOperatorList(int country, int carrier);
  void ApplyCarrierProfile(int country, int carrier);
  void ShowParameterValues(bool show);
  void ApplySmtpType();
  void ApplyMmsOption();
  void ApplyDataOption();
  void ApplyFtpDirectory();
  void ExchangeIn();

  MailPresetTable& presets_;
  const CarrierCatalogue catalogue_;
  CameraConfig opened_;  // the record as the form opened on it
  MmsPage page_;
  std::array<MmsFieldState, kMmsTextCount> fields_{};
  std::array<MmsListState, kMmsListCount> lists_{};
  MmsViewBox viewBox_;
};

}  // namespace camtune
