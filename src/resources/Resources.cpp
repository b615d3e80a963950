#include "resources/Resources.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>

#include "config/forms/AboutTexts.h"
#include "resources/ResourceIds.h"

namespace camtune {

QString LoadResourceString(int id) {
  switch (id) {
    case IDS_ABOUTBOX: return QCoreApplication::translate("camtune", about::kMenuItem.data());
  }
  return {};
}

QIcon LoadResourceIcon(int id) {
  if (id != IDR_MAINFRAME) return {};
  // Decoded once and shared by the application and its windows; let go with the
  // application object, as every pixmap must be. Named as PNG, so that Qt reads
  // it with its own decoder instead of loading every image format plug-in to ask
  // which one takes it (at start-up, before the main window appears).
  static QIcon* icon = nullptr;
  if (icon == nullptr) {
    QImageReader reader(QStringLiteral(":/camtune/camtune.png"), "png");
    reader.setAutoDetectImageFormat(false);
    icon = new QIcon(QPixmap::fromImage(reader.read()));
    qAddPostRoutine([] {
      delete icon;
      icon = nullptr;
    });
  }
  return *icon;
}

}  // namespace camtune
