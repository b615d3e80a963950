/*
 * Looks a text up in Qt's installed translators; empty text skips the lookup.
 */
#include "platform/Translation.h"

#include <QCoreApplication>

namespace camtune {

QString Translated(const QString& source) {
  if (source.isEmpty()) return source;
  return QCoreApplication::translate(kTextContext, source.toUtf8().constData());
}

}  // namespace camtune
