// The cellular, SMTP, FTP and recipient texts of the MMS / 4G settings: which
// record field each one goes to, how it is cleaned up before it is stored, and
// how a carrier of the built-in catalogue fills the nine network parameters.
// The MMS / 4G dialog and camtune-cli share these, so both store and judge a
// record the same way.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "config/CameraConfig.h"
#include "config/Translatable.h"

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

// Where the desktop's mobile provider database keeps a parameter: in a
// provider's MMS or data access point, and which of that access point's values.
enum class ProviderAccessPoint { Mms, Data };
enum class ProviderApnValue { Apn, Username, Password, Mmsc, ProxyHost, ProxyPort };

// One of the nine network parameters a carrier supplies: its text, the value of
// the built-in catalogue that fills it, its name in messages and in the
// provider chooser, and where the provider database has it.
struct CarrierParameter {
  MmsText text;
  CarrierField catalogue;
  std::string_view label;
  ProviderAccessPoint providerApn;
  ProviderApnValue providerValue;
};

// The nine, in the order the dialog goes through their fields. Everything that
// goes through them one by one (the dialog's parameter fields, the provider
// chooser's values, a carrier's texts) takes this order from here.
inline constexpr std::array<CarrierParameter, 9> kCarrierParameterTable{{
    {MmsText::MmsApn, CarrierField::MmsApn, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS APN"), ProviderAccessPoint::Mms,
     ProviderApnValue::Apn},
    {MmsText::MmsAccount, CarrierField::MmsAccount, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS account"),
     ProviderAccessPoint::Mms, ProviderApnValue::Username},
    {MmsText::MmsPassword, CarrierField::MmsPassword, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS password"),
     ProviderAccessPoint::Mms, ProviderApnValue::Password},
    {MmsText::DataApn, CarrierField::DataApn, CAMTUNE_TRANSLATE_NOOP("camtune", "Data APN"), ProviderAccessPoint::Data,
     ProviderApnValue::Apn},
    {MmsText::DataAccount, CarrierField::DataAccount, CAMTUNE_TRANSLATE_NOOP("camtune", "Data account"),
     ProviderAccessPoint::Data, ProviderApnValue::Username},
    {MmsText::DataPassword, CarrierField::DataPassword, CAMTUNE_TRANSLATE_NOOP("camtune", "Data password"),
     ProviderAccessPoint::Data, ProviderApnValue::Password},
    {MmsText::MmscUrl, CarrierField::MmscUrl, CAMTUNE_TRANSLATE_NOOP("camtune", "MMSC address"),
     ProviderAccessPoint::Mms, ProviderApnValue::Mmsc},
    {MmsText::MmsProxy, CarrierField::MmsProxy, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS proxy"),
     ProviderAccessPoint::Mms, ProviderApnValue::ProxyHost},
    {MmsText::MmsPort, CarrierField::MmsPort, CAMTUNE_TRANSLATE_NOOP("camtune", "MMS port"), ProviderAccessPoint::Mms,
     ProviderApnValue::ProxyPort},
}};

// The nine texts alone, in the same order.
inline constexpr std::array<MmsText, 9> kCarrierParameters = [] {
  std::array<MmsText, 9> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kCarrierParameterTable[i].text;
  return texts;
}();

bool IsCarrierParameter(MmsText t);

// The record field of a text, and the order in which they are stored.
struct MmsTextSlot {
  MmsText text;
  TextField field;
};
inline constexpr std::array<MmsTextSlot, kMmsTextCount> kMmsStoringOrder{{
    {MmsText::MmsApn, field::MmsApn},
    {MmsText::DataApn, field::DataApn},
    {MmsText::MmsAccount, field::MmsAccount},
    {MmsText::DataAccount, field::DataAccount},
    {MmsText::MmsPassword, field::MmsPassword},
    {MmsText::DataPassword, field::DataPassword},
    {MmsText::MmscUrl, field::MmscUrl},
    {MmsText::MmsProxy, field::MmsProxy},
    {MmsText::MmsPort, field::MmsPort},
    {MmsText::SmtpServer, field::SmtpServer},
    {MmsText::SmtpPort, field::SmtpPort},
    {MmsText::SmtpEmail, field::SmtpEmail},
    {MmsText::SmtpPassword, field::SmtpPassword},
    {MmsText::Phone1, field::Phone1},
    {MmsText::Phone2, field::Phone2},
    {MmsText::Phone3, field::Phone3},
    {MmsText::Mailbox1, field::Mailbox1},
    {MmsText::Mailbox2, field::Mailbox2},
    {MmsText::Mailbox3, field::Mailbox3},
    {MmsText::FtpServer, field::FtpServer},
    {MmsText::FtpPort, field::FtpPort},
    {MmsText::FtpAccount, field::FtpAccount},
    {MmsText::FtpPassword, field::FtpPassword},
    {MmsText::FtpDirectory, field::FtpDirectory},
}};

constexpr const MmsTextSlot& SlotOf(MmsText t) {
  return *std::find_if(kMmsStoringOrder.begin(), kMmsStoringOrder.end(),
                       [t](const MmsTextSlot& s) { return s.text == t; });
}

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
