#include "resources/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace camtune {
namespace {

// Owned by the application object, so that they go with it.
QTranslator* programTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

void Remove(QTranslator*& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

}  // namespace

bool InstallTranslations(const QLocale& locale) {
  Remove(programTranslator);
  Remove(qtTranslator);
  // Qt's C locale names no language: nothing to look for.
  if (locale.language() == QLocale::C) return false;
  auto* program = new QTranslator(QCoreApplication::instance());
  if (!program->load(locale, QStringLiteral("camtune"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    delete program;
    return false;
  }
  QCoreApplication::installTranslator(program);
  programTranslator = program;
  // Qt's own texts for the same language: built in where the build found them,
  // else from Qt's installation.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
      qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
    qtTranslator = qt;
  } else {
    delete qt;
  }
  return true;
}

}  // namespace camtune
