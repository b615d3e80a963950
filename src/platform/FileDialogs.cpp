/*
 * Passes open and save requests to the current modal host, and prepares name filters and sidebar
 * places for Qt's file dialog. Mounted volumes are first gathered as plain records, then reduced
 * to the removable ones, then added to the dialog's sidebar.
 */
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStorageInfo>
#include <algorithm>

#include "platform/ModalHost.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace camtune {
namespace {

// Windows mounts a card at a drive letter of its own, so the place says nothing;
// the drive type does. Linux and macOS answer by the place (RemovableVolumeUrls).
bool IsRemovableDrive([[maybe_unused]] const QString& rootPath) {
#ifdef Q_OS_WIN
  QString root = QDir::toNativeSeparators(rootPath);
  // GetDriveTypeW needs the trailing backslash on a root path.
  if (!root.endsWith(u'\\')) root += u'\\';
  return ::GetDriveTypeW(reinterpret_cast<const wchar_t*>(root.utf16())) == DRIVE_REMOVABLE;
#else
  return false;
#endif
}

}  // namespace

QStringList QtNameFilters(const QString& classicFilter) {
  QStringList filters;
  const QStringList parts = classicFilter.split(u'|');
  // Parts are read in pairs, shown text then patterns; a last part without a partner is dropped.
  // "Text|*.txt;*.csv||" gives the single filter "Text (*.txt *.csv)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& shown = parts[i];
    if (shown.isEmpty()) break;  // "||" ends the list
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      // Qt takes the dot literally, so "*.*" would leave out names without an extension.
      if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
    }
    filters << shown + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters;
}

QList<QUrl> RemovableVolumeUrls(const QList<MountedVolume>& volumes) {
  static const QStringList kRemovablePlaces{QStringLiteral("/media/"), QStringLiteral("/run/media/"),
                                            QStringLiteral("/Volumes/")};
  QList<QUrl> urls;
  for (const MountedVolume& v : volumes) {
    if (!v.ready) continue;
    const bool removable =
        v.removableDrive || std::any_of(kRemovablePlaces.begin(), kRemovablePlaces.end(), [&](const QString& place) {
          // The size test rejects the bare parent folder: "/media/card" counts, "/media/" does
          // not.
          return v.rootPath.startsWith(place) && v.rootPath.size() > place.size();
        });
    const QUrl url = QUrl::fromLocalFile(v.rootPath);
    // Volumes that share a root path give one entry, at the place of the first.
    if (removable && !urls.contains(url)) urls << url;
  }
  return urls;
}

QList<MountedVolume> MountedVolumes() {
  QList<MountedVolume> volumes;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes())
    volumes.push_back({info.rootPath(), info.isValid() && info.isReady(), IsRemovableDrive(info.rootPath())});
  return volumes;
}

void OfferRemovableVolumes(QFileDialog& dialog, const QList<MountedVolume>& volumes) {
  // setSidebarUrls replaces the whole list, so the new places are appended to the current ones,
  // skipping those already there.
  QList<QUrl> places = dialog.sidebarUrls();
  for (const QUrl& url : RemovableVolumeUrls(volumes))
    if (!places.contains(url)) places << url;
  dialog.setSidebarUrls(places);
}

std::optional<QString> ShowFileOpenDialog(const FileDialogRequest& request) {
  return CurrentModalHost().GetOpenFileName(request);
}

std::optional<QString> ShowFileSaveDialog(const FileDialogRequest& request) {
  return CurrentModalHost().GetSaveFileName(request);
}

}  // namespace camtune
