#include "platform/QtModalHost.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include "platform/CDialogEx.h"
#include "platform/DialogIds.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::SaveDiscardCancel: return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// What a box's icon says, for a screen reader meeting the image.
QString IconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return Translated(QT_TRANSLATE_NOOP("camtune", "Information"));
    case MsgIcon::Warning: return Translated(QT_TRANSLATE_NOOP("camtune", "Warning"));
    case MsgIcon::Question: return Translated(QT_TRANSLATE_NOOP("camtune", "Question"));
    case MsgIcon::Stop: return Translated(QT_TRANSLATE_NOOP("camtune", "Error"));
    case MsgIcon::None: break;
  }
  return {};
}

// `asked` matters only when exec() reports none of the six buttons listed.
int FromQt(int button, MsgButtons asked) {
  switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Save: return IDSAVE;
    case QMessageBox::Discard: return IDDISCARD;
  }
  // Closed without a button: the box's way out.
  return asked == MsgButtons::YesNo ? IDNO : asked == MsgButtons::Ok ? IDOK : IDCANCEL;
}

std::optional<QString> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(request.owner);
  dialog.setAcceptMode(mode);
  // The classic dialogs are not asked to check that the file or its folder
  // exists, nor to confirm replacing a file: the commands deal with both.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  // QtNameFilters adds the patterns in parentheses for Qt to read; this keeps them out of the
  // user's sight.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setNameFilters(QtNameFilters(request.filter));
  dialog.setDefaultSuffix(request.defaultExtension);
  dialog.selectFile(request.initialName);
  // The camera's SD card is usually where the file comes from or goes to.
  OfferRemovableVolumes(dialog, MountedVolumes());
  // An accepted dialog without a selection counts as cancelled, so front() below has an element to
  // return.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

int QtModalHost::RunModal(CDialogEx& dialog) {
  dialog.PrepareModalRun();
  // OnInitDialog may already have called EndDialog. exec() would show the dialog all the same and
  // wait for a second ending.
  if (dialog.Ended()) return dialog.result();  // ended during its own initialisation
  return dialog.exec();
}

std::unique_ptr<QMessageBox> QtModalHost::BuildMessageBox(const MessageRequest& request) {
  auto box = std::make_unique<QMessageBox>(ToQt(request.icon), request.caption, request.text, ToQt(request.buttons),
                                           request.owner);
  // Qt's box shows its icon as an unnamed image.
  if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
    icon->setAccessibleName(IconName(request.icon));
  return box;
}

int QtModalHost::ShowMessage(const MessageRequest& request) {
  // The temporary box lives to the end of this statement, after exec() has returned.
  return FromQt(BuildMessageBox(request)->exec(), request.buttons);
}

std::optional<QString> QtModalHost::GetOpenFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtModalHost::GetSaveFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave);
}

}  // namespace camtune
