// The MMS / 4G page as a value: its 24 texts and the positions of its lists,
// read from the record the way the MMS / 4G dialog opens, and stored the way
// its OK stores.
//
// How the page's value types relate: an MmsText names one of the 24 texts
// (MmsRules.h), MmsTexts holds one string for each, and kMmsStoringOrder
// gives each its record field. An MmsPage is MmsTexts (the kept texts, what OK
// stores) plus the list positions that decide what becomes of them; WhyUnused
// judges a text by those positions and answers with an MmsUnused, the MmsFate
// of the text and the setting that makes it so. The page's form
// (config/forms/MmsForm.h) keeps an MmsPage as its working copy beside what
// each field shows; the dialog renders the form, and camtune-cli's named
// settings (MmsChoices) drive it.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"
#include "config/CameraConfig.h"
#include "config/rules/MmsRules.h"

namespace camtune {

// A list without a selection: the record holds a value outside the list (a
// damaged or foreign file). OK then leaves that value as the record holds it.
inline constexpr int kNoSelection = -1;

// Positions in the page's lists, as the record stores them.
namespace mms {
inline constexpr int kAuto = 0;
inline constexpr int kManual = 1;
inline constexpr int kMmsOff = 2;
inline constexpr int kDataSmtp = 0;
inline constexpr int kDataFtp = 1;
inline constexpr int kDataOff = 2;
inline constexpr int kTypeOther = 0;
inline constexpr int kDirectoryRoot = 0;
inline constexpr int kDirectorySpecified = 1;
}  // namespace mms

// A list position as a position in a catalogue: no selection names none.
CatalogueIndex CataloguePosition(int listPosition);

// What becomes of a text that goes unused.
enum class MmsFate {
  Blanked,   // its field is switched off and emptied: OK stores it empty
  Replaced,  // OK stores another value: the carrier's, or the mail provider's
  Resting,   // its field is disabled, its text stays and OK stores it as it stands
};
struct MmsUnused {
  MmsFate fate;
  std::string_view reason;  // the setting that makes it so, and the one that would not
  friend bool operator==(const MmsUnused&, const MmsUnused&) = default;
};

struct MmsPage {
  // What each of the 24 edit fields holds. While the parameter view is
  // locked in Auto mode the nine parameter fields show a mask; OK stores the
  // carrier's catalogue values whatever they hold.
  MmsTexts texts;
  int apnMode = kNoSelection;
  int country = kNoSelection;  // in Auto mode; a catalogue position
  int carrier = kNoSelection;  // in Auto mode; a position among the country's carriers
  int mmsOption = kNoSelection;
  int dataOption = kNoSelection;
  int smtpType = kNoSelection;
  int smtpEncrypt = kNoSelection;
  int ftpDirectory = mms::kDirectoryRoot;

  friend bool operator==(const MmsPage&, const MmsPage&) = default;

  // Opening: every text read from the record, each list at the record's
  // position (none where the record holds a value outside the list), the FTP
  // directory "Specified" when the field's first byte is not zero. Entry 0
  // ("Other") of `presets` becomes the record's SMTP settings, and the
  // record's SMTP type is applied (ChooseMailPreset). The country and carrier
  // are the record's, whether the catalogue has them or not.
  static MmsPage Open(const CameraConfig& config, MailPresetTable& presets);

  // A mail-provider preset brings its encryption, server and port; entry 0
  // ("Other") brings the record's own as the page opened with them. The
  // sender's address and password never come from a preset. A type outside
  // the table (no selection) changes nothing but the type, and answers false.
  bool ChooseMailPreset(const MailPresetTable& presets, int type);

  // A carrier of the catalogue: its nine parameters become the page's.
  // False, with the page untouched, when the catalogue has no such carrier.
  bool ChooseCarrier(const CarrierCatalogue& catalogue, int newCountry, int newCarrier);

  // Why `text` goes unused under the page's choices, naming the setting that
  // makes it so; nothing while the text is in use. The option rules switch a
  // field on or off by it, and it says why a value given to camtune-cli
  // would not last.
  std::optional<MmsUnused> WhyUnused(MmsText text) const;
  // Only the SMTP type's part of it: with a mail provider (or no type at
  // all) the SMTP server and port are not the user's to type.
  std::optional<MmsUnused> WhyUnusedByType(MmsText text) const;

  // Why `text`, as the page holds it, would not reach the record or would not
  // outlast the dialog's next OK, naming the setting that makes it count;
  // nothing when it is stored as it stands: WhyUnused, unless the field only
  // rests (disabled, stored as it stands).
  std::optional<std::string_view> WhyNotKept(MmsText text) const;
  // The same for the encryption: a mail provider's own comes back when the
  // dialog next opens.
  std::optional<std::string_view> WhyEncryptionNotKept(const MailPresetTable& presets) const;

  // OK: the list positions (a list without a selection leaves its field as
  // the record holds it); in Auto mode the chosen carrier with its catalogue
  // values, never what the parameter fields show (without a carrier of the
  // catalogue the record keeps its carrier and its nine values); then the
  // texts cleaned up and stored, each zero-filled to its field's width.
  void Ok(const CarrierCatalogue& catalogue, CameraConfig& config) const;
};

}  // namespace camtune
