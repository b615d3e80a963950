#include "config/rules/MmsRules.h"

#include <algorithm>
#include <span>
#include <vector>

#include "catalogue/MailPresetTable.h"
#include "config/rules/WhiteSpace.h"

namespace camtune {
namespace {

using enum MmsText;

void RemoveAll(std::u16string& text, std::u16string_view characters) {
  std::erase_if(text, [characters](char16_t c) { return characters.find(c) != std::u16string_view::npos; });
}

enum class CleanUp { TrimEnds, MmscAddress, Proxy, NoSpaces, NoListSeparators };

struct CleanUpRow {
  CleanUp rule;
  std::span<const MmsText> texts;
};

// Passwords are trimmed like the APN names, never emptied of inner spaces: a
// space inside a password is part of it.
constexpr MmsText kTrimmed[] = {MmsApn,      DataApn,      MmsAccount,   DataAccount,
                                MmsPassword, DataPassword, SmtpPassword, FtpPassword};
constexpr MmsText kMmsc[] = {MmscUrl};
constexpr MmsText kProxy[] = {MmsProxy};
constexpr MmsText kSpaceless[] = {MmsPort, SmtpServer, SmtpPort, SmtpEmail, FtpServer, FtpPort, FtpAccount,
                                  Phone1,  Phone2,     Phone3,   Mailbox1,  Mailbox2,  Mailbox3};
constexpr MmsText kMailboxes[] = {Mailbox1, Mailbox2, Mailbox3};
// Trimmed at the ends only, because a directory name may hold spaces.
constexpr MmsText kDirectory[] = {FtpDirectory};

// Applied row by row, in this order.
constexpr CleanUpRow kCleanUp[] = {
    {CleanUp::TrimEnds, kTrimmed},   {CleanUp::MmscAddress, kMmsc},           {CleanUp::Proxy, kProxy},
    {CleanUp::NoSpaces, kSpaceless}, {CleanUp::NoListSeparators, kMailboxes}, {CleanUp::TrimEnds, kDirectory},
};

void Apply(CleanUp rule, std::u16string& text) {
  switch (rule) {
    case CleanUp::TrimEnds: text = TrimWhiteSpace(text); break;
    case CleanUp::MmscAddress:
      // Only the slashes at the very start go; a scheme prefix is left as typed.
      RemoveAll(text, u" ");
      // Spaces have to be gone by now, or one in front of "//host/a" would shield its slashes. A
      // text of slashes alone gives npos here, and the erase then empties it.
      text.erase(0, text.find_first_not_of(u'/'));
      break;
    case CleanUp::Proxy:
      RemoveAll(text, u" ");
      RemoveAll(text, u":");
      break;
    case CleanUp::NoSpaces: RemoveAll(text, u" "); break;
    case CleanUp::NoListSeparators: RemoveAll(text, u";,"); break;
  }
}

// The catalogues sit below the record and keep the widths of the fields their
// values end up in as numbers of their own; their build checks each value
// against those. Here, where the record is known, the numbers must be the
// record's, and each of the catalogue's nine values must fill exactly one text.
constexpr bool CatalogueWidthsAreTheRecords() {
  for (std::size_t i = 0; i < kCarrierParameterTable.size(); ++i) {
    const CarrierParameter& p = kCarrierParameterTable[i];
    if (RecordWidth(p.catalogue) != SlotOf(p.text).field.width) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kCarrierParameterTable[j].catalogue == p.catalogue || kCarrierParameterTable[j].text == p.text) return false;
  }
  return MailPresetTable::kServerWidth == field::SmtpServer.width &&
         MailPresetTable::kPortWidth == field::SmtpPort.width;
}
static_assert(CatalogueWidthsAreTheRecords(),
              "a catalogue value would be checked against a width the record does not have");

}  // namespace

bool IsCarrierParameter(MmsText t) {
  return std::find(kCarrierParameters.begin(), kCarrierParameters.end(), t) != kCarrierParameters.end();
}

MmsTexts ReadMmsTexts(const CameraConfig& config) {
  MmsTexts texts;
  for (const MmsTextSlot& s : kMmsStoringOrder) texts[s.text] = config.Text(s.field);
  return texts;
}

bool SetCarrierParameters(const CarrierCatalogue& catalogue, CatalogueIndex country, CatalogueIndex carrier,
                          MmsTexts& texts) {
  const std::optional<CarrierProfile> profile = catalogue.Profile(country, carrier);
  if (!profile) return false;
  for (const CarrierParameter& p : kCarrierParameterTable) texts[p.text] = profile->Text(p.catalogue);
  return true;
}

void CleanUpMmsTexts(MmsTexts& texts) {
  for (const CleanUpRow& row : kCleanUp)
    for (const MmsText t : row.texts) Apply(row.rule, texts[t]);
}

void StoreMmsTexts(const MmsTexts& texts, CameraConfig& config, StoreParameters parameters) {
  for (const MmsTextSlot& s : kMmsStoringOrder) {
    if (parameters == StoreParameters::No && IsCarrierParameter(s.text)) continue;
    config.SetText(s.field, texts[s.text]);
  }
}

std::vector<std::string_view> CarrierParameterMismatches(const CameraConfig& config,
                                                         const CarrierCatalogue& catalogue) {
  if (config.Get(field::ApnMode) != 0) return {};
  const MmsTexts stored = ReadMmsTexts(config);
  // One filled parameter is enough to go on, and from then on an empty one counts as a difference
  // too.
  if (std::all_of(kCarrierParameters.begin(), kCarrierParameters.end(), [&](MmsText t) { return stored[t].empty(); }))
    return {};
  MmsTexts expected;
  if (!SetCarrierParameters(catalogue, config.Get(field::CountryIndex), config.Get(field::CarrierIndex), expected))
    return {};
  CleanUpMmsTexts(expected);
  // What OK would leave in the record, read back the way the stored text is read.
  CameraConfig written;
  // A catalogue value longer than its field is cut when stored. Comparing with the uncut value
  // would report a mismatch right after a correct OK.
  StoreMmsTexts(expected, written);
  const MmsTexts wanted = ReadMmsTexts(written);
  std::vector<std::string_view> names;
  for (const MmsTextSlot& s : kMmsStoringOrder) {
    // The texts that are not carrier parameters were never filled in `expected`, so comparing them
    // would report the user's own settings.
    if (!IsCarrierParameter(s.text) || stored[s.text] == wanted[s.text]) continue;
    names.push_back(InfoOf(s.field).name);
  }
  return names;
}

}  // namespace camtune
