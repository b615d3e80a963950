#include "resources/Resources.h"

#include "resources/ResourceIds.h"

namespace camtune {

QString LoadResourceString(int id) {
  switch (id) {
    case IDS_ABOUTBOX: return QStringLiteral("About Camtune...");
  }
  return {};
}

QIcon LoadResourceIcon(int id) {
  if (id == IDR_MAINFRAME) return QIcon(QStringLiteral(":/camtune/camtune.png"));
  return {};
}

}  // namespace camtune
