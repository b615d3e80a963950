#include "config/rules/MmsPage.h"

#include <limits>

namespace camtune {
namespace {

using enum MmsText;
using namespace mms;

// A stored list value as the list shows it: outside the list, no selection.
int ListPosition(std::uint64_t stored, std::size_t entries) { return stored < entries ? int(stored) : kNoSelection; }

}  // namespace

CatalogueIndex CataloguePosition(int listPosition) {
  return listPosition < 0 ? std::numeric_limits<CatalogueIndex>::max() : CatalogueIndex(listPosition);
}

MmsPage MmsPage::Open(const CameraConfig& config, MailPresetTable& presets) {
  MmsPage page;
  page.texts = ReadMmsTexts(config);
  page.apnMode = ListPosition(config.Get(field::ApnMode), kApnModeOptions.size());
  page.country = config.Get(field::CountryIndex);
  page.carrier = config.Get(field::CarrierIndex);
  page.mmsOption = ListPosition(config.Get(field::MmsOption), kMmsOptionOptions.size());
  page.dataOption = ListPosition(config.Get(field::DataOption), kDataOptionOptions.size());
  page.smtpType = ListPosition(config.Get(field::SmtpType), presets.Size());
  page.smtpEncrypt = ListPosition(config.Get(field::SmtpEncrypt), kSmtpEncryptOptions.size());
  // The camera reads a directory only when the field's first byte is not zero.
  page.ftpDirectory = config.Bytes(field::FtpDirectory)[0] != 0 ? kDirectorySpecified : kDirectoryRoot;

  // "Other" stands for the record's own SMTP settings. An encryption the
  // Encrypt list does not have is not copied: "Other" then means "No SSL".
  presets.SetOther(page.smtpEncrypt == kNoSelection ? kEncryptNoSsl : page.smtpEncrypt, page.texts[SmtpServer],
                   page.texts[SmtpPort], page.texts[SmtpEmail], page.texts[SmtpPassword]);
  page.ChooseMailPreset(presets, page.smtpType);
  return page;
}

bool MmsPage::ChooseMailPreset(const MailPresetTable& presets, int type) {
  smtpType = type;
  // No type (a damaged SmtpType) reads no preset: the record's encryption,
  // server and port stay.
  const std::optional<MailPreset> preset = presets.Entry(CataloguePosition(type));
  if (!preset) return false;
  smtpEncrypt = preset->encryption;
  texts[SmtpServer] = preset->server;
  texts[SmtpPort] = preset->port;
  return true;
}

bool MmsPage::ChooseCarrier(const CarrierCatalogue& catalogue, int newCountry, int newCarrier) {
  if (!SetCarrierParameters(catalogue, CataloguePosition(newCountry), CataloguePosition(newCarrier), texts))
    return false;
  country = newCountry;
  carrier = newCarrier;
  return true;
}

std::optional<MmsUnused> MmsPage::WhyUnusedByType(MmsText text) const {
  if (text != SmtpServer && text != SmtpPort) return std::nullopt;
  if (smtpType > kTypeOther)
    return MmsUnused{
        MmsFate::Replaced,
        "a mail provider's SMTP type stores the provider's server and port (give SmtpType=Other to set it)"};
  // No type (a damaged SmtpType): the fields keep the record's server and port.
  if (smtpType == kNoSelection)
    return MmsUnused{MmsFate::Resting, "no SMTP type: the record's server and port stay (give SmtpType=Other)"};
  return std::nullopt;
}

std::optional<MmsUnused> MmsPage::WhyUnused(MmsText text) const {
  const auto blanked = [](std::string_view reason) { return MmsUnused{MmsFate::Blanked, reason}; };
  if (IsCarrierParameter(text)) {
    if (apnMode == kAuto)
      return MmsUnused{MmsFate::Replaced, "Auto mode stores the carrier's value (give ApnMode=Manual to set it)"};
    return std::nullopt;
  }
  switch (text) {
    case Phone1:
      // With FTP delivery the camera still texts Phone 1.
      if (mmsOption == kMmsOff && dataOption != kDataFtp)
        return blanked(
            "MMS Option OFF stores no phone number (give MmsOption=VGA or QVGA, or DataOption=FTP, to set it)");
      break;
    case Phone2:
    case Phone3:
      if (mmsOption == kMmsOff)
        return blanked("MMS Option OFF stores no phone number (give MmsOption=VGA or QVGA to set it)");
      break;
    case Mailbox1:
    case Mailbox2:
    case Mailbox3:
      if (dataOption != kDataSmtp)
        return blanked("only Data Option SMTP stores the recipient mailboxes (give DataOption=SMTP to set it)");
      break;
    case SmtpServer:
    case SmtpPort:
    case SmtpEmail:
    case SmtpPassword:
      if (dataOption != kDataSmtp)
        return blanked("only Data Option SMTP stores the SMTP settings (give DataOption=SMTP to set it)");
      return WhyUnusedByType(text);
    case FtpServer:
    case FtpPort:
    case FtpAccount:
    case FtpPassword:
      // The FTP fields keep their texts whatever the Data Option.
      if (dataOption != kDataFtp)
        return MmsUnused{MmsFate::Resting,
                         "only Data Option FTP sends by FTP; the text is stored all the same (give DataOption=FTP)"};
      break;
    case FtpDirectory:
      if (ftpDirectory == kDirectoryRoot)
        return blanked(
            "a field that starts with a zero byte means FTP Directory Root: no directory is stored (give "
            "FtpDirectory=NAME to set it)");
      break;
    default: break;
  }
  return std::nullopt;
}

std::optional<std::string_view> MmsPage::WhyNotKept(MmsText text) const {
  const std::optional<MmsUnused> unused = WhyUnused(text);
  if (!unused || unused->fate == MmsFate::Resting) return std::nullopt;
  return unused->reason;
}

std::optional<std::string_view> MmsPage::WhyEncryptionNotKept(const MailPresetTable& presets) const {
  if (smtpType <= kTypeOther) return std::nullopt;
  const std::optional<MailPreset> preset = presets.Entry(CataloguePosition(smtpType));
  if (!preset || preset->encryption == smtpEncrypt) return std::nullopt;
  return "a mail provider's SMTP type brings back the provider's encryption when the MMS / 4G dialog next opens "
         "(give SmtpType=Other to set it)";
}

void MmsPage::Ok(const CarrierCatalogue& catalogue, CameraConfig& config) const {
  const auto store8 = [&config](U8Field f, int position) {
    if (position != kNoSelection) config.Set(f, std::uint8_t(position));
  };
  const auto store32 = [&config](U32Field f, int position) {
    if (position != kNoSelection) config.Set(f, std::uint32_t(position));
  };
  store8(field::SmtpEncrypt, smtpEncrypt);
  store8(field::SmtpType, smtpType);
  store8(field::ApnMode, apnMode);
  store32(field::MmsOption, mmsOption);
  store32(field::DataOption, dataOption);

  MmsPage stored = *this;
  if (ftpDirectory == kDirectoryRoot) stored.texts[FtpDirectory].clear();
  // In Auto mode the parameters are the chosen carrier's catalogue values,
  // never what the fields show. Without a carrier of the catalogue (a damaged
  // record nobody corrected) the record keeps its carrier and its parameters.
  StoreParameters parameters = StoreParameters::Yes;
  if (apnMode == kAuto) {
    if (stored.ChooseCarrier(catalogue, country, carrier)) {
      config.Set(field::CountryIndex, std::uint8_t(country));
      config.Set(field::CarrierIndex, std::uint8_t(carrier));
    } else {
      parameters = StoreParameters::No;
    }
  }
  CleanUpMmsTexts(stored.texts);
  StoreMmsTexts(stored.texts, config, parameters);
}

}  // namespace camtune
