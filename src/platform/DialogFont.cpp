#include "platform/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace camtune {

namespace {

// The first of the candidates that is installed, else the fallback.
QString FirstInstalled(const QStringList& candidates, const QStringList& installed, const QString& fallback) {
  for (const QString& candidate : candidates)
    if (installed.contains(candidate)) return candidate;
  return fallback;
}

}  // namespace

QString ChooseDialogFontFamily(const QString& family, const QStringList& installed, const QString& systemDefault) {
  // Families with Simplified Chinese glyphs, in order of preference. The
  // templates name Microsoft YaHei (微软雅黑), so its English name comes first;
  // then the macOS faces, then the Linux packages' sans faces; SimSun, a serif
  // face every Chinese-capable Windows has, only where no sans face is found.
  static const QStringList kCjkFamilies = {QStringLiteral("Microsoft YaHei"),     QStringLiteral("Microsoft YaHei UI"),
                                           QStringLiteral("PingFang SC"),         QStringLiteral("Heiti SC"),
                                           QStringLiteral("Hiragino Sans GB"),    QStringLiteral("WenQuanYi Micro Hei"),
                                           QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("Source Han Sans SC"),
                                           QStringLiteral("Droid Sans Fallback"), QStringLiteral("SimSun")};
  if (installed.contains(family)) return family;
  return FirstInstalled(kCjkFamilies, installed, systemDefault);
}

QString ChooseWindowsDialogFamily(const QStringList& installed, const QString& systemFamily) {
  static const QStringList kAliases = {QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2")};
  static const QStringList kSansFamilies = {
      QStringLiteral("Segoe UI"),    QStringLiteral("Tahoma"),          QStringLiteral("Microsoft Sans Serif"),
      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans"),
      QStringLiteral("Arial")};
  if (installed.contains(systemFamily) && !kAliases.contains(systemFamily)) return systemFamily;
  return FirstInstalled(kSansFamilies, installed, systemFamily);
}

void UseSystemDialogFont() {
#ifdef Q_OS_WIN
  QFont font = QApplication::font();
  const QString family = ChooseWindowsDialogFamily(QFontDatabase::families(), font.family());
  if (family != font.family()) {
    font.setFamily(family);
    QApplication::setFont(font);
  }
#endif
}

QFont DialogFont(const QString& family, int pointSize) {
  QFont font(ChooseDialogFontFamily(family, QFontDatabase::families(), QApplication::font().family()));
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

}  // namespace camtune
