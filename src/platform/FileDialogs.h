// The common file-open and file-save dialogs, through the installed ModalHost.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QFileDialog;
class QWidget;

namespace camtune {

struct FileDialogRequest {
  QWidget* owner = nullptr;
  // Filter in the classic form "Name(*.a)|*.a|All files(*.*)|*.*||": pairs of a
  // shown text and its patterns (several patterns separated by ';'). The first
  // pair is selected at start.
  QString filter;
  QString defaultExtension;  // appended when the typed name has none ("cfg")
  QString initialName;       // offered file name ("menu")
};

// The classic filter as Qt name filters, one per pair, in order. Each keeps its
// shown text and carries its patterns in the trailing parentheses that Qt reads;
// "*.*" becomes "*" because on this platform it means every file.
QStringList QtNameFilters(const QString& classicFilter);

// The chosen full path, or nothing when the user cancelled. Neither dialog checks
// that the file or its folder exists, and the save dialog asks nothing before an
// existing file is chosen.
std::optional<QString> ShowFileOpenDialog(const FileDialogRequest& request);
std::optional<QString> ShowFileSaveDialog(const FileDialogRequest& request);

// A mounted file system, as the Load and Save dialogs look at it.
struct MountedVolume {
  QString rootPath;  // where it is mounted ("/media/anna/SDCARD", "E:/")
  bool ready = false;
  // The system calls the drive removable (Windows' drive type: card readers,
  // USB sticks). Elsewhere the place it is mounted tells instead.
  bool removableDrive = false;
};

// The volumes where a camera's SD card shows up, as folder URLs in the given
// order: those mounted and ready that are removable drives, or that sit in the
// places the desktop mounts removable media (/media/..., /run/media/... on
// Linux, /Volumes/... on macOS).
QList<QUrl> RemovableVolumeUrls(const QList<MountedVolume>& volumes);

// The file systems mounted on this machine now.
QList<MountedVolume> MountedVolumes();

// Adds the removable volumes after the places the dialog's side bar already
// offers, so that the card is one click away; each place is listed once.
void OfferRemovableVolumes(QFileDialog& dialog, const QList<MountedVolume>& volumes);

}  // namespace camtune
