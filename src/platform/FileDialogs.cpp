#include "platform/FileDialogs.h"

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

std::optional<QString> ShowFileOpenDialog(const FileDialogRequest& request) {
  return CurrentModalHost().GetOpenFileName(request);
}

std::optional<QString> ShowFileSaveDialog(const FileDialogRequest& request) {
  return CurrentModalHost().GetSaveFileName(request);
}

}  // namespace camtune
