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
#include "config/ValueEncodings.h"
#include "config/rules/OnOffRules.h"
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

// The eleven lists, in the order they are filled, with the record field each
// one shows. The shot number list shows ShotNumber2 and is stored into both
// copies; the interval unit is part of CaptureInterval.
struct ListField {
  int listId;
  OptionList options;
  std::optional<U32Field> field;
};
const std::array<ListField, 11> kListFields{{
    {IDC_LIST_MODE, kCaptureModeOptions, field::CaptureMode},
    {IDC_LIST_LANGUAGE, kLanguageOptions, field::Language},
    {IDC_LIST_IMAGE_SIZE, kImageSizeOptions, field::ImageSize},
    {IDC_LIST_VIDEO_SIZE, kVideoSizeOptions, field::VideoSize},
    {IDC_LIST_SHOT_NUMBER, kShotNumberOptions, field::ShotNumber2},
    {IDC_LIST_PIR, kPirSensitivityOptions, field::PirSensitivity},
    {IDC_LIST_DATE_STAMP, kDateStampOptions, field::DateStamp},
    {IDC_LIST_INTERVAL_UNIT, kIntervalUnitOptions, std::nullopt},
    {IDC_LIST_RECORD_AUDIO, kRecordAudioOptions, field::RecordAudio},
    {IDC_LIST_SD_CYCLE, kOnOffOptions, field::SdCycle},
    {IDC_LIST_GPS, kOnOffOptions, field::GpsSwitch},
}};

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

// An On/Off pair: its "On" button (the "Off" button follows it), the record's
// Off flag and the dialog its "On" button opens. In the order the pairs are
// shown and collected; StoreOnOff knows what a pair collected as Off clears.
struct OnOffPair {
  int onId;
  U32Field offFlag;
  FeatureDialogFactory FeatureDialogs::*dialog;
};
const std::array<OnOffPair, 5> kOnOffPairs{{
    {IDC_RADIO_PASSWORD_ON, field::PasswordOff, &FeatureDialogs::password},
    {IDC_RADIO_SERIAL_NO_ON, field::SerialNoOff, &FeatureDialogs::serialNumber},
    {IDC_RADIO_TIME_LAPSE_ON, field::TimeLapseOff, &FeatureDialogs::timeLapse},
    {IDC_RADIO_ORG_NAME_ON, field::OrgNameOff, &FeatureDialogs::orgName},
    {IDC_RADIO_SMS_CTRL_ON, field::SmsCtrlOff, &FeatureDialogs::smsCtrl},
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
  for (const OnOffPair& pair : kOnOffPairs)
    HandleClicked(pair.onId, [this, &pair] { OnOnButton(pair.onId, dialogs_.*pair.dialog); });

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
  ApplyDefaults(config_);
  RefreshControls();
  TakeBaseline();
  // The start-up file is loaded once the window shows itself, so that a
  // message about the file has the window behind it.
  if (!startupFile_.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this, file = std::exchange(startupFile_, QString())] { LoadFile(file); }, Qt::QueuedConnection);
  }
  return true;
}

void CCamPanelDlg::DoDataExchange(CDataExchange& dx) {
  dx.Number(IDC_EDIT_VIDEO_LENGTH, videoLengthNumber_, NumberFieldRules());
  dx.Number(IDC_EDIT_INTERVAL, intervalNumber_, NumberFieldRules());
}

void CCamPanelDlg::FillOptionLists() {
  for (const ListField& list : kListFields) {
    for (std::string_view entry : list.options)
      AddListEntry(list.listId, Translated(QString::fromUtf8(entry.data(), qsizetype(entry.size()))));
  }
}

void CCamPanelDlg::RefreshControls() {
  for (const ListField& list : kListFields) {
    // A value that is no index of the list (a file written elsewhere) leaves it
    // without a selection.
    if (list.field) {
      const std::uint32_t value = config_.Get(*list.field);
      SelectListEntry(list.listId, value < std::uint32_t(list.options.size()) ? int(value) : -1);
    }
  }
  videoLengthNumber_ = config_.Get(field::VideoLength);
  ShowInterval(config_.Get(field::CaptureInterval));
  for (const OnOffPair& pair : kOnOffPairs) ShowOnOff(pair.onId, config_.Get(pair.offFlag) == 0);
  UpdateData(false);
}

void CCamPanelDlg::CollectControls() {
  // A refused number keeps its previous value; the rest is collected in any case.
  UpdateData(true);
  StoreControls(config_);
  // The fields show what was stored, in normalised form.
  ShowInterval(config_.Get(field::CaptureInterval));
  UpdateData(false);
}

void CCamPanelDlg::StoreControls(CameraConfig& target) const {
  for (const ListField& list : kListFields) {
    if (list.field) target.Set(*list.field, std::uint32_t(ListSelection(list.listId)));  // none: all bits set
  }
  target.Set(field::ShotNumber, std::uint32_t(ListSelection(IDC_LIST_SHOT_NUMBER)));
  target.Set(field::VideoLength, videoLengthNumber_);
  target.Set(field::CaptureInterval, EncodeCaptureInterval(intervalNumber_, ListSelection(IDC_LIST_INTERVAL_UNIT)));
  for (const OnOffPair& pair : kOnOffPairs) StoreOnOff(target, pair.offFlag, IsChecked(pair.onId));
}

// Measured as a save would store the settings, so that what the window tidies
// by itself (a list value of another program that it shows without a
// selection, a cleared password of a pair that is Off) counts as no edit.
void CCamPanelDlg::TakeBaseline() {
  CameraConfig stored = config_;
  StoreControls(stored);
  baseline_ = stored.Image();
}

bool CCamPanelDlg::HasUnsavedEdits() const {
  CameraConfig stored = config_;
  StoreControls(stored);
  return stored.Image() != baseline_;
}

void CCamPanelDlg::ShowInterval(std::uint32_t storedInterval) {
  const IntervalDisplay shown = DecodeCaptureInterval(storedInterval);
  intervalNumber_ = shown.number;
  SelectListEntry(IDC_LIST_INTERVAL_UNIT, int(shown.unit));
}

void CCamPanelDlg::ShowOnOff(int onButtonId, bool on) {
  SetChecked(onButtonId, on);
  SetChecked(OffButtonOf(onButtonId), !on);
}

void CCamPanelDlg::OnOnButton(int onButtonId, const FeatureDialogFactory& factory) {
  // The clicked "On" button has already selected itself; the pair stays On only
  // if its dialog ends with OK. The record's Off flag waits for CollectControls.
  std::unique_ptr<CDialogEx> dialog = factory ? factory(config_, this) : nullptr;
  const bool ok = dialog && dialog->DoModal() == IDOK;
  ShowOnOff(onButtonId, ok);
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
  switch (result.status) {
    case LoadStatus::CannotOpen: return ShowInformation(kMsgNoConfigFile);
    case LoadStatus::TooShort: return ShowInformation(kMsgFileSizeError);
    case LoadStatus::Ok:
      RefreshControls();
      TakeBaseline();
      fileName_ = path;
      return;
  }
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
  ApplyDefaults(config_);
  RefreshControls();
  TakeBaseline();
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
