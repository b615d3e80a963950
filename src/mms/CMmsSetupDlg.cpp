#include "mms/CMmsSetupDlg.h"

#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "config/OptionLists.h"
#include "mms/CParamPwd.h"
#include "mms/CProviderDlg.h"
#include "mms/MmsSetupIds.h"
#include "mms/MmsSetupTemplate.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

using enum MmsText;

const QColor kMmsDialogColour{195, 210, 235};

using namespace mms;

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
  for (const std::string_view o : options)
    names.push_back(Translated(QString::fromLatin1(o.data(), qsizetype(o.size()))));
  return names;
}

// The provider database, read on a thread of its own the first time: a large
// or crafted file, or a slow disk, must not hold the window. Meanwhile the
// windows repaint and show the busy cursor; what the user types or clicks
// waits until the database is read.
const ProviderLoad& ReadBesideTheWindow(ProviderDatabase& database) {
  if (!database.Loaded()) {
    const std::unique_ptr<QThread> reader(QThread::create([&database] { database.Get(); }));
    QEventLoop waiting;
    QObject::connect(reader.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    reader->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    reader->wait();
  }
  return database.Get();
}

}  // namespace

const QString CMmsSetupDlg::kMask = QStringLiteral("*****");

MailPresetTable& ProgramMailPresets() {
  static MailPresetTable presets;
  return presets;
}

ProviderDatabase& ProgramProviderDatabase() {
  static ProviderDatabase database(
      ProviderSearch{{}, std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String())});
  return database;
}

CMmsSetupDlg::CMmsSetupDlg(CameraConfig& config, QWidget* parent)
    : CMmsSetupDlg(config, ProgramMailPresets(), ProgramProviderDatabase(), parent) {}

CMmsSetupDlg::CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, QWidget* parent)
    : CMmsSetupDlg(config, presets, ProgramProviderDatabase(), parent) {}

CMmsSetupDlg::CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, ProviderDatabase& providers, QWidget* parent)
    : CDialogEx(MmsSetupTemplate(), parent),
      config_(config),
      presets_(presets),
      providers_(providers),
      kept_(*this, page_.texts) {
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
  HandleClicked(IDC_PROVIDER_DATABASE, [this] { OnBnClickedProviderDatabase(); });
  // Typing in a field that shows the mask over a provider's value makes the
  // field's text the user's own.
  for (std::size_t i = 0; i < kCarrierParameters.size(); ++i)
    HandleEditChange(FieldIdOf(kCarrierParameters[i]), [this, i] { maskedFill_[i] = false; });

  // Fields whose label is not the one right before them.
  Item(IDC_MMSC_URL)->setAccessibleName(Translated(QT_TRANSLATE_NOOP("camtune", "URL (MMSC)")));
  Item(IDC_FTP_DIRECTORY)->setAccessibleName(Translated(QT_TRANSLATE_NOOP("camtune", "FTP Directory name")));
  Item(IDC_FTP_DIRECTORY)->setAccessibleDescription(Translated(QT_TRANSLATE_NOOP("camtune", "Must Existed")));
}

CMmsSetupDlg::~CMmsSetupDlg() = default;

bool CMmsSetupDlg::IsAutoMode() const { return ListSelection(IDC_APN_MODE) == kAuto; }

void CMmsSetupDlg::FillList(int id, const std::vector<QString>& entries, int position) {
  ResetList(id);
  for (const QString& e : entries) AddListEntry(id, e);
  SelectListEntry(id, position);
}

bool CMmsSetupDlg::OnInitDialog() {
  // 1. The base exchange: input limits, and the exchanged fields get their
  //    kept texts, still empty. It never runs again but for step 9.
  CDialogEx::OnInitDialog();
  kept_.LimitUnexchanged();

  // 2, 5. The page as the record holds it: the kept texts, the lists'
  //       positions, the FTP directory choice; "Other" becomes the record's
  //       SMTP settings.
  page_ = MmsPage::Open(config_, presets_);

  // 3. The lists. A stored position outside its list (a damaged file) leaves
  //    the list without a selection.
  std::vector<QString> types;
  for (std::size_t i = 0; i < presets_.Size(); ++i)
    types.push_back(Translated(QString::fromStdU16String(presets_.Entry(i)->name)));
  FillList(IDC_SMTP_TYPE, types, page_.smtpType);
  FillList(IDC_SMTP_ENCRYPT, Names(kSmtpEncryptOptions), page_.smtpEncrypt);
  FillList(IDC_APN_MODE, Names(kApnModeOptions), page_.apnMode);
  FillList(IDC_MMS_OPTION, Names(kMmsOptionOptions), page_.mmsOption);
  FillList(IDC_DATA_OPTION, Names(kDataOptionOptions), page_.dataOption);
  FillList(IDC_FTP_DIRECTORY_CHOICE,
           {Translated(QT_TRANSLATE_NOOP("camtune", "Root")), Translated(QT_TRANSLATE_NOOP("camtune", "Specified"))},
           page_.ftpDirectory);

  // 4. The FTP directory: shown under "Specified", disabled and empty under "Root".
  if (page_.ftpDirectory == kDirectorySpecified)
    kept_.Show(FtpDirectory);
  else
    EnableItem(IDC_FTP_DIRECTORY, false);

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
  maskedFill_ = {};  // either mode fills the nine fields anew
  EnableItem(IDC_PROVIDER_DATABASE, !IsAutoMode());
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
    AddListEntry(list, Translated(QT_TRANSLATE_NOOP("camtune", "Other")));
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
  if (const auto entry = catalogue_.Country(CataloguePosition(country))) {
    for (const CarrierProfile& p : entry->profiles)
      AddListEntry(IDC_OPERATOR, QString::fromLatin1(p.name.data(), qsizetype(p.name.size())));
  }
  SelectListEntry(IDC_OPERATOR, carrier);
  ApplyCarrierProfile(country, carrier);
}

void CMmsSetupDlg::ApplyCarrierProfile(int country, int carrier) {
  if (!page_.ChooseCarrier(catalogue_, country, carrier)) {
    // No such carrier: what the view shows when unlocked is what OK keeps.
    const MmsTexts stored = ReadMmsTexts(config_);
    for (const MmsText t : kCarrierParameters) kept_[t] = stored[t];
  }
  ShowParameters(IsChecked(IDC_SHOW_PARAMETERS));
}

void CMmsSetupDlg::ShowParameters(bool show) {
  for (const MmsText t : kCarrierParameters) {
    if (show)
      kept_.Show(t);
    else
      SetItemText(FieldIdOf(t), kMask);
  }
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

void CMmsSetupDlg::OnBnClickedProviderDatabase() {
  if (IsAutoMode()) return;  // the button is disabled there; only a guard
  const ProviderLoad& load = ReadBesideTheWindow(providers_);
  if (Ended()) return;  // closed by the window's close box meanwhile
  if (!load.data) {
    MessageBoxEx(nullptr, QString::fromStdString(load.error), QStringLiteral(" "), MsgIcon::Warning, MsgButtons::Ok,
                 kEnglishUs);
    return;
  }
  // The values are the carrier's parameters as much as the catalogue's are:
  // while the view is locked they are filled but shown masked.
  const bool masked = !IsChecked(IDC_SHOW_PARAMETERS);
  // The chooser opens on the catalogue's country, the one Auto mode showed
  // last (the record's until the user chose another).
  const auto country = catalogue_.Country(CataloguePosition(page_.country));
  CProviderDlg chooser(*load.data, masked, country ? std::string(country->code) : std::string(), this);
  if (chooser.DoModal() != IDOK) return;
  const ManualParameters& values = chooser.Parameters();
  for (std::size_t i = 0; i < kCarrierParameters.size(); ++i) {
    const MmsText t = kCarrierParameters[i];
    const std::optional<std::string>& value = values[i];
    if (!value) continue;  // the database has none (the MMS port): the field keeps what it holds
    kept_[t] = QString::fromStdString(*value).toStdU16String();
    maskedFill_[i] = masked;
    if (masked)
      SetItemText(FieldIdOf(t), kMask);
    else
      kept_.Show(t);
  }
}

// --- Delivery options ----------------------------------------------------------

void CMmsSetupDlg::EnableMailboxFields(bool on) {
  for (const MmsText t : kMailboxes) on ? kept_.TurnOn(t) : kept_.TurnOff(t);
}

void CMmsSetupDlg::EnableSmtpFields(bool on) {
  const bool other = ListSelection(IDC_SMTP_TYPE) == kTypeOther;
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
  if (page_.ChooseMailPreset(presets_, type)) SelectListEntry(IDC_SMTP_ENCRYPT, page_.smtpEncrypt);
  // The sender's own address and password never come from a preset. Where
  // the user can type them they stay as typed; a disabled field shows the
  // kept one.
  if (!IsItemEnabled(IDC_SMTP_EMAIL)) kept_.Show(SmtpEmail);
  const bool other = type == kTypeOther;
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
  //    only refusal there is; nothing has been written yet. A field that
  //    shows the mask over a provider's value keeps the value.
  const MmsTexts beforeExchange = page_.texts;
  if (!UpdateData(true)) return;
  for (std::size_t i = 0; i < kCarrierParameters.size(); ++i)
    if (maskedFill_[i]) kept_[kCarrierParameters[i]] = beforeExchange[kCarrierParameters[i]];

  // 2. The list choices. A list left without a selection by a damaged value
  //    leaves that value as the record holds it.
  page_.smtpEncrypt = ListSelection(IDC_SMTP_ENCRYPT);
  page_.smtpType = ListSelection(IDC_SMTP_TYPE);
  page_.apnMode = ListSelection(IDC_APN_MODE);
  page_.mmsOption = ListSelection(IDC_MMS_OPTION);
  page_.dataOption = ListSelection(IDC_DATA_OPTION);
  page_.country = ListSelection(IDC_COUNTRY);
  page_.carrier = ListSelection(IDC_OPERATOR);
  page_.ftpDirectory = ListSelection(IDC_FTP_DIRECTORY_CHOICE);

  // 3, 4. The two fields outside the exchange.
  kept_[SmtpPassword] = ItemText(IDC_SMTP_PASSWORD).toStdU16String();
  kept_[FtpDirectory] = ItemText(IDC_FTP_DIRECTORY).toStdU16String();

  // 5-7. In Auto mode the chosen carrier's catalogue values, never the mask
  //      the fields show; then the clean-up and the storing.
  page_.Ok(catalogue_, config_);

  // 8.
  EndDialog(IDOK);
}

}  // namespace camtune
