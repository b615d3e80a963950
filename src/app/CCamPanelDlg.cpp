#include "app/CCamPanelDlg.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <array>
#include <optional>
#include <utility>

#include "app/CAboutDlg.h"
#include "app/CamPanelTemplate.h"
#include "config/ConfigFile.h"
#include "dialogs/RuleFeedback.h"
#include "platform/FileDialogs.h"
#include "platform/FrameworkMessages.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"
#include "resources/AppTexts.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace camtune {
namespace {

const QColor kMainWindowColour(215, 220, 240);

// The file layer takes paths as the system's own bytes and names them in its
// messages the same way: the locale's encoding on Linux and macOS, UTF-8 on
// Windows, where the file layer makes the system's UTF-16 names of them.
std::string LocalPath(const QString& path) {
#ifdef Q_OS_WIN
  return path.toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

QString FromLocalText(const std::string& text) {
#ifdef Q_OS_WIN
  return QString::fromStdString(text);
#else
  return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
#endif
}

// The controls of the form's lists (PanelList order) and number fields
// (PanelNumber order).
constexpr std::array<int, kPanelListCount> kListIds{
    IDC_LIST_MODE,         IDC_LIST_LANGUAGE, IDC_LIST_IMAGE_SIZE, IDC_LIST_VIDEO_SIZE,
    IDC_LIST_SHOT_NUMBER,  IDC_LIST_PIR,      IDC_LIST_DATE_STAMP, IDC_LIST_INTERVAL_UNIT,
    IDC_LIST_RECORD_AUDIO, IDC_LIST_SD_CYCLE, IDC_LIST_GPS,
};
constexpr std::array<int, kPanelNumberCount> kNumberIds{IDC_EDIT_VIDEO_LENGTH, IDC_EDIT_INTERVAL};

FileDialogRequest ConfigFileRequest(QWidget* owner) {
  return {owner, Translated(kConfigFileFilter), kConfigFileExtension, kConfigFileName};
}

// The one local file a drag brings; none for several files or something that
// is no file of this computer (a web address).
std::optional<QString> DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  return urls.front().toLocalFile();
}

// One file is taken, anything else refused (the pointer says so).
void AnswerDrag(QDropEvent& event) {
  if (DraggedFile(event.mimeData())) {
    event.acceptProposedAction();
  } else {
    event.ignore();
  }
}

void ShowInformation(const QString& text) {
  MessageBoxEx(nullptr, Translated(text), kPlainCaption, MsgIcon::Information, MsgButtons::Ok, kEnglishUs);
}

// The form's On/Off pairs (PanelSwitch order): each one's "On" button (the
// "Off" button follows it) and the dialog its "On" button opens.
struct OnOffPair {
  int onId;
  FeatureDialogFactory FeatureDialogs::*dialog;
};
const std::array<OnOffPair, kPanelSwitches.size()> kOnOffPairs{{
    {IDC_RADIO_PASSWORD_ON, &FeatureDialogs::password},
    {IDC_RADIO_SERIAL_NO_ON, &FeatureDialogs::serialNumber},
    {IDC_RADIO_TIME_LAPSE_ON, &FeatureDialogs::timeLapse},
    {IDC_RADIO_ORG_NAME_ON, &FeatureDialogs::orgName},
    {IDC_RADIO_SMS_CTRL_ON, &FeatureDialogs::smsCtrl},
}};

}  // namespace

CCamPanelDlg::CCamPanelDlg(CameraConfig& config, FeatureDialogs dialogs, QWidget* parent)
    : CDialogEx(CamPanelTemplate(), parent), config_(config), dialogs_(std::move(dialogs)) {
  // An application window of its own, with a minimise box and no resizing.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(LoadResourceIcon(IDR_MAINFRAME));
  SetBackgroundColour(kMainWindowColour);
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    grid->setColumnMinimumWidth(kLeftGapColumn, 18);
    grid->setColumnMinimumWidth(kRightGapColumn, 18);
    grid->setVerticalSpacing(8);
  }
  List(IDC_LIST_INTERVAL_UNIT)->setAccessibleName(Translated(QT_TRANSLATE_NOOP("camtune", "Interval unit")));
  // The allowed range beside a field is read with the field.
  Item(IDC_EDIT_VIDEO_LENGTH)->setAccessibleDescription(ItemText(IDC_HINT_VIDEO_LENGTH).trimmed());
  Item(IDC_EDIT_INTERVAL)->setAccessibleDescription(ItemText(IDC_HINT_INTERVAL).trimmed());

  HandleClicked(IDC_BUTTON_LOAD, [this] { LoadConfigFile(); });
  HandleClicked(IDC_BUTTON_SAVE, [this] { SaveConfigFile(); });
  HandleClicked(IDC_BUTTON_DEFAULT, [this] { RestoreDefaults(); });
  HandleClicked(IDC_BUTTON_TIMER, [this] { RunFeatureDialog(dialogs_.timer); });
  HandleClicked(IDC_BUTTON_MMS, [this] { RunFeatureDialog(dialogs_.mmsSetup); });
  for (std::size_t i = 0; i < kOnOffPairs.size(); ++i)
    HandleClicked(kOnOffPairs[i].onId, [this, i] { OnOnButton(PanelSwitch(i)); });

  // A file may be dropped anywhere on the window. The number fields take
  // dragged text as before, but a dragged file is the window's.
  setAcceptDrops(true);
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(this);
}

bool CCamPanelDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  const QString aboutItem = LoadResourceString(IDS_ABOUTBOX);
  if (!aboutItem.isEmpty()) {
    AppendSystemMenuSeparator();
    AppendSystemMenuItem(IDM_ABOUTBOX, aboutItem);
  }
  setWindowIcon(LoadResourceIcon(IDR_MAINFRAME));
  SetWindowText(kTitleText);
  FillOptionLists();
  form_.RestoreDefaults(config_);
  RenderForm();
  // The start-up file is loaded once the window shows itself, so that a
  // message about the file has the window behind it.
  if (!startupFile_.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this, file = std::exchange(startupFile_, QString())] { LoadFile(file); }, Qt::QueuedConnection);
  }
  return true;
}

// The number fields go through the form: their texts are the form's, and the
// form reads them; a refused one is shown as the data exchange shows it.
void CCamPanelDlg::DoDataExchange(CDataExchange& dx) {
  if (!dx.SaveAndValidate()) {
    for (std::size_t i = 0; i < kNumberIds.size(); ++i)
      SetItemText(kNumberIds[i], QString::fromStdU16String(form_.Text(PanelNumber(i))));
    return;
  }
  ForwardNumbers(form_);
  if (const FormOutcome refused = form_.ReadNumbers()) ShowRefusal(dx, *this, *refused, kNumberIds);
}

void CCamPanelDlg::FillOptionLists() {
  for (std::size_t i = 0; i < kPanelListCount; ++i) {
    for (std::string_view entry : kPanelLists[i].options)
      AddListEntry(kListIds[i], Translated(QString::fromUtf8(entry.data(), qsizetype(entry.size()))));
  }
}

void CCamPanelDlg::RenderForm() {
  for (std::size_t i = 0; i < kPanelListCount; ++i) SelectListEntry(kListIds[i], form_.Selection(PanelList(i)));
  for (std::size_t i = 0; i < kOnOffPairs.size(); ++i) RenderOnOff(PanelSwitch(i));
  UpdateData(false);
}

void CCamPanelDlg::RenderOnOff(PanelSwitch pair) {
  const int onId = kOnOffPairs[std::size_t(pair)].onId;
  const bool on = form_.IsOn(pair);
  SetChecked(onId, on);
  SetChecked(OffButtonOf(onId), !on);
}

// The controls change without an event too (an assistive technology's toggle,
// text put in from elsewhere), so the window hands the form what its lists,
// fields and pairs show whenever it reads them, as the data exchange does.
void CCamPanelDlg::ForwardControls(PanelForm& form) const {
  for (std::size_t i = 0; i < kPanelListCount; ++i) form.Choose(PanelList(i), ListSelection(kListIds[i]));
  ForwardNumbers(form);
  for (std::size_t i = 0; i < kOnOffPairs.size(); ++i) form.Switch(PanelSwitch(i), IsChecked(kOnOffPairs[i].onId));
}

void CCamPanelDlg::ForwardNumbers(PanelForm& form) const {
  for (std::size_t i = 0; i < kNumberIds.size(); ++i)
    form.Type(PanelNumber(i), ItemText(kNumberIds[i]).toStdU16String());
}

void CCamPanelDlg::RefreshControls() {
  form_.Show(config_);
  RenderForm();
}

void CCamPanelDlg::CollectControls() {
  ForwardControls(form_);
  // A refused number keeps its previous value; the rest is collected in any case.
  if (const FormOutcome refused = form_.Collect(config_)) ShowRefusal(*this, *refused, kNumberIds);
  // The fields show what was stored, in normalised form.
  RenderForm();
}

void CCamPanelDlg::TakeBaseline() {
  ForwardControls(form_);
  form_.TakeBaseline(config_);
}

bool CCamPanelDlg::HasUnsavedEdits() const {
  PanelForm now = form_;
  ForwardControls(now);
  return now.HasUnsavedEdits(config_);
}

void CCamPanelDlg::OnOnButton(PanelSwitch pair) {
  // The clicked "On" button has already selected itself; the pair stays On only
  // if its dialog ends with OK. The record's Off flag waits for CollectControls.
  const FeatureDialogFactory& factory = dialogs_.*kOnOffPairs[std::size_t(pair)].dialog;
  std::unique_ptr<CDialogEx> dialog = factory ? factory(config_, this) : nullptr;
  form_.Switch(pair, dialog && dialog->DoModal() == IDOK);
  RenderOnOff(pair);
}

void CCamPanelDlg::RunFeatureDialog(const FeatureDialogFactory& factory) {
  if (!factory) return;
  std::unique_ptr<CDialogEx> dialog = factory(config_, this);
  if (dialog) dialog->DoModal();  // the result is not used
}

void CCamPanelDlg::LoadConfigFile() {
  const std::optional<QString> path = ShowFileOpenDialog(ConfigFileRequest(this));
  if (path) LoadFile(*path);
}

void CCamPanelDlg::LoadFile(const QString& path) {
  const LoadResult result = camtune::LoadConfigFile(LocalPath(path), config_);
  if (result.status != LoadStatus::Ok) {
    const std::string_view refusal = LoadRefusalText(result.status);
    return ShowInformation(QString::fromUtf8(refusal.data(), qsizetype(refusal.size())));
  }
  form_.Load(config_);
  RenderForm();
  fileName_ = path;
}

void CCamPanelDlg::LoadDroppedFile(const QString& path) {
  if (MayReplaceSettings(path)) LoadFile(path);
}

void CCamPanelDlg::dragEnterEvent(QDragEnterEvent* event) { AnswerDrag(*event); }

// The drop is answered at once and the file loaded once the drag has ended:
// the program that started the drag waits for the answer, and the question
// and the messages of the load are modal.
void CCamPanelDlg::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DraggedFile(event->mimeData());
  if (!path) return event->ignore();
  event->acceptProposedAction();
  QMetaObject::invokeMethod(
      this, [this, file = *path] { LoadDroppedFile(file); }, Qt::QueuedConnection);
}

bool CCamPanelDlg::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
      static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
    if (type == QEvent::Drop) {
      dropEvent(static_cast<QDropEvent*>(event));
    } else {
      AnswerDrag(*static_cast<QDropEvent*>(event));
    }
    return true;
  }
  return CDialogEx::eventFilter(watched, event);
}

bool CCamPanelDlg::SaveConfigFile() {
  CollectControls();
  const std::optional<QString> path = ShowFileSaveDialog(ConfigFileRequest(this));
  if (!path) return false;
  const SaveResult result = camtune::SaveConfigFile(LocalPath(*path), config_);
  if (!result.ok) {
    // The path and the system's reason, both in the system's own encoding.
    // Where the bytes landed unconfirmed, the box says so; either way the
    // window keeps the edits, so that the user can save them again.
    const QString& text = result.unconfirmed ? kMsgSaveUnconfirmed : kMsgSaveFailed;
    FrameworkMessageBox(this, Translated(text).arg(FromLocalText(result.error)), MsgIcon::Stop);
    return false;
  }
  TakeBaseline();
  fileName_ = *path;
  ShowInformation(kMsgSaveOk);
  return true;
}

void CCamPanelDlg::RestoreDefaults() {
  const int answer = MessageBoxEx(nullptr, Translated(kMsgRestoreDefaults), Translated(kCaptionDefault),
                                  MsgIcon::Question, MsgButtons::YesNo, kEnglishUs);
  if (answer != IDYES) return;
  form_.RestoreDefaults(config_);
  RenderForm();
  fileName_.clear();  // the settings are no file's any more
}

bool CCamPanelDlg::MayClose() { return MayReplaceSettings(QString()); }

bool CCamPanelDlg::MayReplaceSettings(const QString& nextFile) {
  // The numbers are read as OK reads them: a refused one keeps the window as it is.
  if (!UpdateData(true)) return false;
  if (!HasUnsavedEdits()) return true;
  const QString current = QDir::toNativeSeparators(fileName_);
  const QString next = QDir::toNativeSeparators(nextFile);
  QString text;
  if (nextFile.isEmpty()) {
    text = fileName_.isEmpty() ? Translated(kMsgSaveNewSettings) : Translated(kMsgSaveChangesToFile).arg(current);
  } else {
    text = fileName_.isEmpty() ? Translated(kMsgSaveNewSettingsBeforeLoading).arg(next)
                               : Translated(kMsgSaveChangesBeforeLoading).arg(current, next);
  }
  switch (FrameworkMessageBox(this, text, MsgIcon::Question, MsgButtons::SaveDiscardCancel)) {
    case IDSAVE: return SaveConfigFile();
    case IDDISCARD: return true;
    default: return false;
  }
}

// Enter (the window has no OK button), Escape and the close box: the window
// closes as before, once no unsaved edit is left behind unasked.
void CCamPanelDlg::OnOK() {
  if (MayClose()) EndDialog(IDOK);
}

void CCamPanelDlg::OnCancel() {
  if (MayClose()) EndDialog(IDCANCEL);
}

void CCamPanelDlg::OnSysCommand(int commandId) {
  if ((commandId & 0xFFF0) != IDM_ABOUTBOX) return;
  CAboutDlg about(this);
  about.DoModal();
}

}  // namespace camtune
