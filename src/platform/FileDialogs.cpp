#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QStorageInfo>
#include <algorithm>

#include "platform/ModalHost.h"

namespace camtune {

QStringList QtNameFilters(const QString& classicFilter) {
  QStringList filters;
  const QStringList parts = classicFilter.split(u'|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& shown = parts[i];
    if (shown.isEmpty()) break;  // "||" ends the list
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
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
    const bool removable = std::any_of(kRemovablePlaces.begin(), kRemovablePlaces.end(), [&](const QString& place) {
      return v.rootPath.startsWith(place) && v.rootPath.size() > place.size();
    });
    const QUrl url = QUrl::fromLocalFile(v.rootPath);
    if (removable && !urls.contains(url)) urls << url;
  }
  return urls;
}

QList<MountedVolume> MountedVolumes() {
  QList<MountedVolume> volumes;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes())
    volumes.push_back({info.rootPath(), info.isValid() && info.isReady()});
  return volumes;
}

void OfferRemovableVolumes(QFileDialog& dialog, const QList<MountedVolume>& volumes) {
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
