#include "mms/CMmsSetupDlg.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "config/forms/MmsLayout.h"
#include "mms/CParamPwd.h"
#include "mms/CProviderDlg.h"
#include "mms/MmsEditFields.h"
#include "mms/MmsSetupIds.h"
#include "mms/MmsSetupTemplate.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

const QColor kMmsDialogColour{195, 210, 235};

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
    : CDialogEx(MmsSetupTemplate(), parent), config_(config), providers_(providers), form_(presets) {
  SetBackgroundColour(kMmsDialogColour);
  // The static controls (labels, boxes, the check box, disabled fields) are
  // filled with the dialog's own brush and draw black text.
  SetStaticBrush(kMmsDialogColour, Qt::black);

  HandleClicked(IDOK, [this] { OnBnClickedOk(); });
  HandleChoice(IDC_APN_MODE, &MmsForm::ChooseMode);
  HandleChoice(IDC_COUNTRY, &MmsForm::ChooseCountry);
  HandleChoice(IDC_OPERATOR, &MmsForm::ChooseOperator);
  HandleClicked(IDC_SHOW_PARAMETERS, [this] { OnBnClickedShowParameters(); });
  HandleChoice(IDC_SMTP_TYPE, &MmsForm::ChooseSmtpType);
  HandleChoice(IDC_SMTP_ENCRYPT, &MmsForm::ChooseEncryption);
  HandleChoice(IDC_MMS_OPTION, &MmsForm::ChooseMmsOption);
  HandleChoice(IDC_DATA_OPTION, &MmsForm::ChooseDataOption);
  HandleChoice(IDC_FTP_DIRECTORY_CHOICE, &MmsForm::ChooseFtpDirectory);
  HandleClicked(IDC_PROVIDER_DATABASE, [this] { OnBnClickedProviderDatabase(); });
  // Typing makes the field's text the user's own, also over the mask. What
  // the field shows is already the typed text: nothing to render.
  for (const MmsEditField& f : kMmsEditFields)
    HandleEditChange(f.id, [this, f] { form_.Type(f.text, ItemText(f.id).toStdU16String()); });

  // Fields whose label is not the one right before them.
  for (const MmsLayoutItem& item : MmsLayout()) {
    if (item.kind != MmsControl::Field) continue;
    const auto text = [](std::string_view t) { return Translated(QString::fromUtf8(t.data(), qsizetype(t.size()))); };
    if (!item.name.empty()) Item(FieldIdOf(item.field))->setAccessibleName(text(item.name));
    if (!item.description.empty()) Item(FieldIdOf(item.field))->setAccessibleDescription(text(item.description));
  }
}

CMmsSetupDlg::~CMmsSetupDlg() = default;

void CMmsSetupDlg::HandleChoice(int id, void (MmsForm::*choose)(int)) {
  HandleSelChange(id, [this, id, choose] {
    TakeTypedTexts();
    (form_.*choose)(ListSelection(id));
    Render();
  });
}

bool CMmsSetupDlg::OnInitDialog() {
  // The base exchange: the input limits; the exchanged fields show the
  // form's texts, still empty. It never runs in this direction again.
  CDialogEx::OnInitDialog();
  LimitUnexchangedFields(*this);
  form_.Open(config_);
  Render();
  // The focus goes to the first control in tab order.
  return true;
}

void CMmsSetupDlg::DoDataExchange(CDataExchange& dx) {
  CDialogEx::DoDataExchange(dx);
  ExchangeEditFields(dx, form_);
}

// --- Widgets and form ----------------------------------------------------------

void CMmsSetupDlg::TakeTypedTexts() {
  for (const MmsEditField& f : kMmsEditFields) {
    const std::u16string shown = ItemText(f.id).toStdU16String();
    if (shown != form_.Field(f.text).text) form_.Type(f.text, shown);
  }
}

void CMmsSetupDlg::Render() {
  for (const MmsEditField& f : kMmsEditFields) {
    const MmsFieldState& field = form_.Field(f.text);
    const QString text = QString::fromStdU16String(field.text);
    if (ItemText(f.id) != text) SetItemText(f.id, text);
    if (IsItemEnabled(f.id) != field.enabled) EnableItem(f.id, field.enabled);
  }
  for (const auto& [id, list] : kMmsListControls) RenderList(id, form_.List(list));
  EnableItem(IDC_SHOW_PARAMETERS, form_.ViewBox().enabled);
  if (IsChecked(IDC_SHOW_PARAMETERS) != form_.ViewBox().checked)
    SetChecked(IDC_SHOW_PARAMETERS, form_.ViewBox().checked);
  EnableItem(IDC_PROVIDER_DATABASE, form_.ProviderDatabaseEnabled());
}

void CMmsSetupDlg::RenderList(int id, const MmsListState& list) {
  QStringList entries;
  for (const std::u16string& e : list.entries) {
    const QString entry = QString::fromStdU16String(e);
    entries << (list.catalogueNames ? entry : Translated(entry));
  }
  const QComboBox* combo = List(id);
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  if (shown != entries) {
    ResetList(id);
    for (const QString& e : entries) AddListEntry(id, e);
  }
  if (shown != entries || ListSelection(id) != list.selection) SelectListEntry(id, list.selection);
  if (IsItemEnabled(id) != list.enabled) EnableItem(id, list.enabled);
}

// --- The parameter view and the provider database ------------------------------

void CMmsSetupDlg::ShowParameters(bool show) {
  form_.ShowParameters(show);
  Render();
}

void CMmsSetupDlg::OnBnClickedShowParameters() {
  TakeTypedTexts();
  bool show = IsChecked(IDC_SHOW_PARAMETERS);
  if (show && form_.InAutoMode()) {
    CParamPwd prompt(this);
    show = prompt.DoModal() == IDOK;
  }
  ShowParameters(show);
}

void CMmsSetupDlg::OnBnClickedProviderDatabase() {
  if (!form_.ProviderDatabaseEnabled()) return;  // the button is disabled then; only a guard
  const ProviderLoad& load = ReadBesideTheWindow(providers_);
  if (Ended()) return;  // closed by the window's close box meanwhile
  if (!load.data) {
    MessageBoxEx(nullptr, QString::fromStdString(load.error), QStringLiteral(" "), MsgIcon::Warning, MsgButtons::Ok,
                 kEnglishUs);
    return;
  }
  // The chooser opens on the catalogue's country, the one Auto mode showed
  // last, and shows the mask while the view is locked.
  CProviderDlg chooser(*load.data, form_.ParameterViewLocked(), std::string(form_.CatalogueCountryCode()), this);
  if (chooser.DoModal() != IDOK) return;
  TakeTypedTexts();
  const ManualParameters& values = chooser.Parameters();
  MmsParameterValues filled;
  // The chooser's values come in the order of the carrier parameters, the form's too.
  for (std::size_t i = 0; i < kCarrierParameters.size(); ++i)
    if (const std::optional<std::string>& value = values[i])
      filled[i] = QString::fromStdString(*value).toStdU16String();
  form_.FillFromProviderDatabase(filled);
  Render();
}

// --- OK ----------------------------------------------------------------------

void CMmsSetupDlg::OnBnClickedOk() {
  TakeTypedTexts();
  // The framework's length checks: the only refusal there is; nothing has
  // been written yet.
  if (!UpdateData(true)) return;
  form_.Ok(config_);
  EndDialog(IDOK);
}

}  // namespace camtune
