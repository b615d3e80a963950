#include "mms/CMmsSetupDlg.h"

#include <QColor>
#include <QWidget>
#include <limits>

#include "config/OptionLists.h"
#include "config/rules/WhiteSpace.h"
#include "mms/CParamPwd.h"
#include "mms/MmsSetupIds.h"
#include "mms/MmsSetupTemplate.h"

namespace camtune {
namespace {

using enum MmsText;

const QColor kMmsDialogColour{195, 210, 235};

// Positions in the dialog's own lists.
constexpr int kAuto = 0;
constexpr int kOtherType = 0;
constexpr int kMmsOff = 2;
constexpr int kDataSmtp = 0;
constexpr int kDataFtp = 1;
constexpr int kDirectoryRoot = 0;
constexpr int kDirectorySpecified = 1;

// The parameter fields' ids, in the order the dialog goes through them.
std::array<int, 9> ParameterIds() {
  std::array<int, 9> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = FieldIdOf(kCarrierParameters[i]);
  return ids;
}

constexpr std::array<MmsText, 4> kFtpFields{FtpServer, FtpPort, FtpAccount, FtpPassword};
constexpr std::array<MmsText, 3> kPhones{Phone1, Phone2, Phone3};
constexpr std::array<MmsText, 3> kMailboxes{Mailbox1, Mailbox2, Mailbox3};

std::vector<QString> Names(OptionList options) {
  std::vector<QString> names;
  for (const std::string_view o : options) names.push_back(QString::fromLatin1(o.data(), qsizetype(o.size())));
  return names;
}

// A position in the catalogue; a list without a selection (-1) names none.
CatalogueIndex Position(int listSelection) {
  return listSelection < 0 ? std::numeric_limits<CatalogueIndex>::max() : CatalogueIndex(listSelection);
}

}  // namespace

const QString CMmsSetupDlg::kMask = QStringLiteral("*****");

MailPresetTable& ProgramMailPresets() {
  static MailPresetTable presets;
  return presets;
}

CMmsSetupDlg::CMmsSetupDlg(CameraConfig& config, QWidget* parent)
    : CMmsSetupDlg(config, ProgramMailPresets(), parent) {}

CMmsSetupDlg::CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, QWidget* parent)
    : CDialogEx(MmsSetupTemplate(), parent), config_(config), presets_(presets), kept_(*this) {
  SetBackgroundColour(kMmsDialogColour);
  // The static controls (labels, boxes, the check box, disabled fields) are
  // filled with the dialog's own brush and draw black text.
  SetStaticBrush(kMmsDialogColour, Qt::black);

  HandleClicked(IDOK, [this] { OnBnClickedOk(); });
  HandleSelChange(IDC_APN_MODE, [this] { OnCbnSelchangeMode(); });
  HandleSelChange(IDC_COUNTRY, [this] { OnCbnSelchangeCountry(); });
  HandleSelChange(IDC_OPERATOR, [this] { OnCbnSelchangeOperator(); });
  HandleClicked(IDC_SHOW_PARAMETERS, [this] { OnBnClickedShowParameters(); });
  HandleSelChange(IDC_SMTP_TYPE, [this] { OnCbnSelchangeSmtpType(); });
  HandleSelChange(IDC_MMS_OPTION, [this] { OnCbnSelchangeMmsOption(); });
  HandleSelChange(IDC_DATA_OPTION, [this] { OnCbnSelchangeDataOption(); });
  HandleSelChange(IDC_FTP_DIRECTORY_CHOICE, [this] { OnCbnSelchangeFtpDirectory(); });

  // Fields whose label is not the one right before them.
  Item(IDC_MMSC_URL)->setAccessibleName(QStringLiteral("URL (MMSC)"));
  Item(IDC_FTP_DIRECTORY)->setAccessibleName(QStringLiteral("FTP Directory name"));
  Item(IDC_FTP_DIRECTORY)->setAccessibleDescription(QStringLiteral("Must Existed"));
}

CMmsSetupDlg::~CMmsSetupDlg() = default;

bool CMmsSetupDlg::IsAutoMode() const { return ListSelection(IDC_APN_MODE) == kAuto; }

void CMmsSetupDlg::FillList(int id, const std::vector<QString>& entries, std::uint32_t stored) {
  ResetList(id);
  for (const QString& e : entries) AddListEntry(id, e);
  SelectListEntry(id, stored < entries.size() ? int(stored) : -1);
}

bool CMmsSetupDlg::OnInitDialog() {
  // 1. The base exchange: input limits, and the exchanged fields get their
  //    kept texts, still empty. It never runs again but for step 9.
  CDialogEx::OnInitDialog();
  kept_.LimitUnexchanged();

  // 2. The kept texts from the record.
  kept_.Assign(ReadMmsTexts(config_));

  // 3. The lists. A stored position outside its list (a damaged file) leaves
  //    the list without a selection.
  std::vector<QString> types;
  for (std::size_t i = 0; i < presets_.Size(); ++i) types.push_back(QString::fromStdU16String(presets_.Entry(i)->name));
  FillList(IDC_SMTP_TYPE, types, config_.Get(field::SmtpType));
  FillList(IDC_SMTP_ENCRYPT, Names(kSmtpEncryptOptions), config_.Get(field::SmtpEncrypt));
  FillList(IDC_APN_MODE, Names(kApnModeOptions), config_.Get(field::ApnMode));
  FillList(IDC_MMS_OPTION, Names(kMmsOptionOptions), config_.Get(field::MmsOption));
  FillList(IDC_DATA_OPTION, Names(kDataOptionOptions), config_.Get(field::DataOption));
  FillList(IDC_FTP_DIRECTORY_CHOICE, {QStringLiteral("Root"), QStringLiteral("Specified")}, ~0u);

  // 4. The FTP directory: "Specified" when the field's first byte is not zero.
  if (config_.Bytes(field::FtpDirectory)[0] != 0) {
    SelectListEntry(IDC_FTP_DIRECTORY_CHOICE, kDirectorySpecified);
    kept_.Show(FtpDirectory);
  } else {
    SelectListEntry(IDC_FTP_DIRECTORY_CHOICE, kDirectoryRoot);
    EnableItem(IDC_FTP_DIRECTORY, false);
  }

  // 5. "Other" stands for the record's own SMTP settings. An encryption the
  //    Encrypt list does not have is not copied: "Other" then means "No SSL".
  const std::uint8_t encrypt = config_.Get(field::SmtpEncrypt);
  presets_.SetOther(encrypt < kSmtpEncryptOptions.size() ? encrypt : kEncryptNoSsl, kept_[SmtpServer].toStdU16String(),
                    kept_[SmtpPort].toStdU16String(), kept_[SmtpEmail].toStdU16String(),
                    kept_[SmtpPassword].toStdU16String());

  // 6, 7. The mode, then the SMTP type.
  OnCbnSelchangeMode();
  OnCbnSelchangeSmtpType();

  // 8. The record's e-mail and SMTP password, whatever the type (the type rule
  //    leaves an enabled Email alone, and every field starts enabled).
  kept_.Show(SmtpEmail);
  kept_.Show(SmtpPassword);

  // 9. Manual mode opens with the record's own parameters.
  if (!IsAutoMode()) UpdateData(false);

  // 10. The FTP fields, phones and mailboxes.
  for (const MmsText t : kFtpFields) kept_.Show(t);
  for (const MmsText t : kPhones) kept_.Show(t);
  for (const MmsText t : kMailboxes) kept_.Show(t);

  // 11. The delivery options.
  OnCbnSelchangeMmsOption();
  OnCbnSelchangeDataOption();

  // 12. The focus goes to the first control in tab order.
  return true;
}

void CMmsSetupDlg::DoDataExchange(CDataExchange& dx) {
  CDialogEx::DoDataExchange(dx);
  kept_.Exchange(dx);
}

// --- Mode, country and operator --------------------------------------------------

void CMmsSetupDlg::OnCbnSelchangeMode() {
  const std::array<int, 9> parameters = ParameterIds();
  if (IsAutoMode()) {
    for (const int id : parameters) EnableItem(id, false);
    EnableItem(IDC_SHOW_PARAMETERS, true);
    SetChecked(IDC_SHOW_PARAMETERS, false);
    LoadCatalogueSelection();  // the box is clear: the fields show the mask
    return;
  }
  for (const int id : parameters) EnableItem(id, true);
  EnableItem(IDC_SHOW_PARAMETERS, false);  // its check stays as it is
  for (const int list : {IDC_COUNTRY, IDC_OPERATOR}) {
    ResetList(list);
    AddListEntry(list, QStringLiteral("Other"));
    SelectListEntry(list, 0);
  }
  for (const MmsText t : kCarrierParameters) kept_.Blank(t);
}

void CMmsSetupDlg::LoadCatalogueSelection() {
  ResetList(IDC_COUNTRY);
  ResetList(IDC_OPERATOR);
  for (const CountryCarriers& c : catalogue_.Countries())
    AddListEntry(IDC_COUNTRY, QString::fromLatin1(c.name.data(), qsizetype(c.name.size())));
  // The record's choice, not the list's: returning to Auto brings back what
  // the dialog opened with.
  const int country = config_.Get(field::CountryIndex);
  SelectListEntry(IDC_COUNTRY, country);
  FillOperatorList(country, config_.Get(field::CarrierIndex));
}

void CMmsSetupDlg::FillOperatorList(int country, int carrier) {
  if (const auto entry = catalogue_.Country(Position(country))) {
    for (const CarrierProfile& p : entry->profiles)
      AddListEntry(IDC_OPERATOR, QString::fromLatin1(p.name.data(), qsizetype(p.name.size())));
  }
  SelectListEntry(IDC_OPERATOR, carrier);
  ApplyCarrierProfile(country, carrier);
}

void CMmsSetupDlg::ApplyCarrierProfile(int country, int carrier) {
  MmsTexts texts = kept_.ToRuleTexts();
  if (!SetCarrierParameters(catalogue_, Position(country), Position(carrier), texts)) {
    // No such carrier: what the view shows when unlocked is what OK keeps.
    const MmsTexts stored = ReadMmsTexts(config_);
    for (const MmsText t : kCarrierParameters) texts[t] = stored[t];
  }
  for (const MmsText t : kCarrierParameters) kept_[t] = QString::fromStdU16String(texts[t]);
  ShowParameters(IsChecked(IDC_SHOW_PARAMETERS));
}

void CMmsSetupDlg::ShowParameters(bool show) {
  for (const MmsText t : kCarrierParameters) SetItemText(FieldIdOf(t), show ? kept_[t] : kMask);
}

void CMmsSetupDlg::OnCbnSelchangeCountry() {
  if (!IsAutoMode()) return;
  // A new country starts at its first carrier.
  ResetList(IDC_OPERATOR);
  FillOperatorList(ListSelection(IDC_COUNTRY), 0);
}

void CMmsSetupDlg::OnCbnSelchangeOperator() {
  if (!IsAutoMode()) return;
  ApplyCarrierProfile(ListSelection(IDC_COUNTRY), ListSelection(IDC_OPERATOR));
}

void CMmsSetupDlg::OnBnClickedShowParameters() {
  if (!IsAutoMode()) return;  // the box is disabled there; only a guard
  if (IsChecked(IDC_SHOW_PARAMETERS)) {
    CParamPwd prompt(this);
    if (prompt.DoModal() != IDOK) SetChecked(IDC_SHOW_PARAMETERS, false);
  }
  ShowParameters(IsChecked(IDC_SHOW_PARAMETERS));
}

// --- Delivery options ----------------------------------------------------------

void CMmsSetupDlg::EnableMailboxFields(bool on) {
  for (const MmsText t : kMailboxes) on ? kept_.TurnOn(t) : kept_.TurnOff(t);
}

void CMmsSetupDlg::EnableSmtpFields(bool on) {
  const bool other = ListSelection(IDC_SMTP_TYPE) == kOtherType;
  EnableItem(IDC_SMTP_ENCRYPT, on);
  EnableItem(IDC_SMTP_EMAIL, on);
  EnableItem(IDC_SMTP_PASSWORD, on);
  EnableItem(IDC_SMTP_SERVER, on && other);
  EnableItem(IDC_SMTP_PORT, on && other);

  // The kept texts come back, the password too whatever the type (it is
  // masked: a blank there would be stored unseen).
  for (const MmsText t : {SmtpEmail, SmtpPort, SmtpServer, SmtpPassword}) kept_.Show(t);
}

void CMmsSetupDlg::OnCbnSelchangeMmsOption() {
  if (ListSelection(IDC_MMS_OPTION) == kMmsOff) {
    // With FTP delivery the camera still texts Phone 1.
    if (ListSelection(IDC_DATA_OPTION) != kDataFtp) kept_.TurnOff(Phone1);
    kept_.TurnOff(Phone2);
    kept_.TurnOff(Phone3);
    return;
  }
  for (const MmsText t : kPhones) kept_.TurnOn(t);
}

void CMmsSetupDlg::OnCbnSelchangeDataOption() {
  const int delivery = ListSelection(IDC_DATA_OPTION);
  const bool mmsOff = ListSelection(IDC_MMS_OPTION) == kMmsOff;
  const auto enableFtp = [this](bool on) {
    for (const MmsText t : kFtpFields) EnableItem(FieldIdOf(t), on);  // their texts stay
  };
  const auto blankSmtp = [this] {
    for (const MmsText t : {SmtpServer, SmtpPort, SmtpEmail, SmtpPassword}) kept_.Blank(t);
  };
  if (delivery == kDataSmtp) {
    EnableSmtpFields(true);
    EnableMailboxFields(true);
    enableFtp(false);
    if (mmsOff) kept_.TurnOff(Phone1);
  } else if (delivery == kDataFtp) {
    EnableSmtpFields(false);
    EnableMailboxFields(false);
    enableFtp(true);
    kept_.TurnOn(Phone1);
    blankSmtp();
  } else {
    EnableSmtpFields(false);
    enableFtp(false);
    EnableMailboxFields(false);
    if (mmsOff) kept_.TurnOff(Phone1);
    blankSmtp();
  }
}

void CMmsSetupDlg::OnCbnSelchangeSmtpType() {
  const int type = ListSelection(IDC_SMTP_TYPE);
  // No type (a damaged SmtpType) reads no preset: the record's encryption,
  // server and port stay, shown like a provider's.
  if (const std::optional<MailPreset> preset = type < 0 ? std::nullopt : presets_.Entry(CatalogueIndex(type))) {
    SelectListEntry(IDC_SMTP_ENCRYPT, preset->encryption);
    kept_[SmtpServer] = QString::fromStdU16String(preset->server);
    kept_[SmtpPort] = QString::fromStdU16String(preset->port);
  }
  // The sender's own address and password never come from a preset. Where
  // the user can type them they stay as typed; a disabled field shows the
  // kept one.
  if (!IsItemEnabled(IDC_SMTP_EMAIL)) kept_.Show(SmtpEmail);
  const bool other = type == kOtherType;
  if (other && !IsItemEnabled(IDC_SMTP_PASSWORD)) kept_.Show(SmtpPassword);
  EnableItem(IDC_SMTP_SERVER, other);
  EnableItem(IDC_SMTP_PORT, other);
  kept_.Show(SmtpServer);
  kept_.Show(SmtpPort);
}

void CMmsSetupDlg::OnCbnSelchangeFtpDirectory() {
  if (ListSelection(IDC_FTP_DIRECTORY_CHOICE) == kDirectoryRoot)
    kept_.TurnOff(FtpDirectory);
  else
    kept_.TurnOn(FtpDirectory);
}

// --- OK ----------------------------------------------------------------------

void CMmsSetupDlg::OnBnClickedOk() {
  // 1. Exchange out: each exchanged field's text becomes its kept text. The
  //    only refusal there is; nothing has been written yet.
  if (!UpdateData(true)) return;

  // 2. The list choices. A list left without a selection by a damaged value
  //    leaves that value as the record holds it.
  const auto store8 = [this](U8Field f, int list) {
    if (const int s = ListSelection(list); s >= 0) config_.Set(f, std::uint8_t(s));
  };
  const auto store32 = [this](U32Field f, int list) {
    if (const int s = ListSelection(list); s >= 0) config_.Set(f, std::uint32_t(s));
  };
  store8(field::SmtpEncrypt, IDC_SMTP_ENCRYPT);
  store8(field::SmtpType, IDC_SMTP_TYPE);
  store8(field::ApnMode, IDC_APN_MODE);
  store32(field::MmsOption, IDC_MMS_OPTION);
  store32(field::DataOption, IDC_DATA_OPTION);

  // 3, 4. The two fields outside the exchange.
  kept_[SmtpPassword] = ItemText(IDC_SMTP_PASSWORD);
  kept_[FtpDirectory] = QString::fromStdU16String(TrimWhiteSpace(ItemText(IDC_FTP_DIRECTORY).toStdU16String()));

  // 5. In Auto mode the parameters are the chosen carrier's catalogue values,
  //    never the mask the fields show. Without a carrier of the catalogue (a
  //    damaged record nobody corrected) the record keeps its carrier and its
  //    parameters.
  StoreParameters parameters = StoreParameters::Yes;
  if (IsAutoMode()) {
    const int country = ListSelection(IDC_COUNTRY);
    const int carrier = ListSelection(IDC_OPERATOR);
    if (catalogue_.Profile(Position(country), Position(carrier))) {
      config_.Set(field::CountryIndex, std::uint8_t(country));
      config_.Set(field::CarrierIndex, std::uint8_t(carrier));
      LoadCatalogueSelection();
    } else {
      parameters = StoreParameters::No;
    }
  }

  // 6, 7. Clean-up, then storing.
  MmsTexts texts = kept_.ToRuleTexts();
  CleanUpMmsTexts(texts);
  StoreMmsTexts(texts, config_, parameters);

  // 8.
  EndDialog(IDOK);
}

}  // namespace camtune
