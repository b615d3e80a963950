// The MMS / 4G page as a value: its 24 texts and the positions of its lists,
// read from the record the way the MMS / 4G dialog opens, and stored the way
// its OK stores. The dialog keeps its working copy in one and converts only at
// its widgets; camtune-cli makes the same choices on one without widgets, so
// both write the same bytes for the same settings.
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

  // Another mode: leaving Auto blanks the nine parameter fields, which
  // Manual mode then stores as typed. Choosing the mode the page is in
  // changes nothing.
  void ChooseMode(int mode);

  // What the dialog's option rules leave blank after opening or after a
  // change of MMS Option or Data Option: the phones the MMS Option switches
  // off (Phone 1 stays for FTP delivery), the mailboxes and the SMTP server,
  // port, e-mail and password unless the Data Option is "SMTP", the FTP
  // directory under "Root". The FTP fields keep their texts whatever the
  // Data Option.
  void BlankHiddenTexts();

  // Why `text`, as the page holds it, would not reach the record or would not
  // outlast the dialog's next OK, naming the setting that makes it count;
  // nothing when it is stored as it stands.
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
