// The cellular, SMTP, FTP and recipient texts of the MMS / 4G settings: which
// record field each one goes to, how it is cleaned up before it is stored, and
// how a carrier of the built-in catalogue fills the nine network parameters.
// The MMS / 4G dialog and camtune-cli share these, so both store and judge a
// record the same way.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "config/CameraConfig.h"

namespace camtune {

// Every text the MMS / 4G settings hold, one per edit field of the dialog.
enum class MmsText : std::size_t {
  MmsApn,
  MmsAccount,
  MmsPassword,
  DataApn,
  DataAccount,
  DataPassword,
  MmscUrl,
  MmsProxy,
  MmsPort,
  SmtpServer,
  SmtpPort,
  SmtpEmail,
  SmtpPassword,
  Phone1,
  Phone2,
  Phone3,
  Mailbox1,
  Mailbox2,
  Mailbox3,
  FtpServer,
  FtpPort,
  FtpAccount,
  FtpPassword,
  FtpDirectory,
};
inline constexpr std::size_t kMmsTextCount = 24;

class MmsTexts {
 public:
  std::u16string& operator[](MmsText t) { return texts_[static_cast<std::size_t>(t)]; }
  const std::u16string& operator[](MmsText t) const { return texts_[static_cast<std::size_t>(t)]; }
  friend bool operator==(const MmsTexts&, const MmsTexts&) = default;

 private:
  std::array<std::u16string, kMmsTextCount> texts_;
};

// The nine network parameters a carrier supplies, in the order the dialog goes
// through its fields: MMS APN, account, password, data APN, account, password,
// MMSC address, proxy, port.
inline constexpr std::array<MmsText, 9> kCarrierParameters{
    MmsText::MmsApn,       MmsText::MmsAccount, MmsText::MmsPassword, MmsText::DataApn, MmsText::DataAccount,
    MmsText::DataPassword, MmsText::MmscUrl,    MmsText::MmsProxy,    MmsText::MmsPort};

bool IsCarrierParameter(MmsText t);

// The record field of a text, and the order in which they are stored.
struct MmsTextSlot {
  MmsText text;
  TextField field;
};
extern const std::array<MmsTextSlot, kMmsTextCount> kMmsStoringOrder;

const MmsTextSlot& SlotOf(MmsText t);

// Every text read from the record (ReadTextField with its field's width).
MmsTexts ReadMmsTexts(const CameraConfig& config);

// Puts the nine parameters of carrier `carrier` of country `country` into
// `texts`. False, with `texts` untouched, when the catalogue has no such carrier
// (a damaged file may name any position).
bool SetCarrierParameters(const CarrierCatalogue& catalogue, CatalogueIndex country, CatalogueIndex carrier,
                          MmsTexts& texts);

// The clean-up before storing, rule by rule:
//   APNs, accounts and all passwords: white space removed at both ends only;
//   MMSC address: every space removed, then every "/" at the start;
//   proxy: every space removed, then every ":";
//   MMS port, SMTP server, port and e-mail, FTP server, port and account,
//   phones and mailboxes: every space removed;
//   mailboxes: every ";" and "," removed;
//   FTP directory: white space removed at both ends.
void CleanUpMmsTexts(MmsTexts& texts);

// Stores the texts with WriteTextField in the storing order; each is cut to
// its field's width. Without `parameters` the nine carrier parameters are left
// as the record holds them.
enum class StoreParameters { Yes, No };
void StoreMmsTexts(const MmsTexts& texts, CameraConfig& config, StoreParameters parameters = StoreParameters::Yes);

// For a record in Auto mode (ApnMode 0) with a carrier of the catalogue: the
// names of the stored parameters that differ from what the dialog's OK stores
// for that carrier (its catalogue values, cleaned up and cut to width). Empty
// when they match, when all nine are empty (as in the factory defaults), in
// Manual mode, or when the record names no carrier of the catalogue.
std::vector<std::string_view> CarrierParameterMismatches(const CameraConfig& config, const CarrierCatalogue& catalogue);

}  // namespace camtune
