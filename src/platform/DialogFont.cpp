#include "platform/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace camtune {

QFont DialogFont(const QString& family, int pointSize) {
  // Sans families with Simplified Chinese glyphs, in order of preference.
  static const QStringList kCjkSans = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                       QStringLiteral("Source Han Sans SC"), QStringLiteral("Droid Sans Fallback")};
  const QStringList installed = QFontDatabase::families();
  QString chosen = QApplication::font().family();
  if (installed.contains(family)) {
    chosen = family;
  } else {
    for (const QString& candidate : kCjkSans) {
      if (installed.contains(candidate)) {
        chosen = candidate;
        break;
      }
    }
  }
  QFont font(chosen);
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

}  // namespace camtune
