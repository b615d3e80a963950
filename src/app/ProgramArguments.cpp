#include "app/ProgramArguments.h"

namespace camtune {

ProgramArguments ReadProgramArguments(const QStringList& arguments) {
  ProgramArguments result;
  QStringList files;
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!optionsEnded && argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
      result.error = QStringLiteral("unknown option '%1'").arg(argument);
      return result;
    } else {
      files.append(argument);
    }
  }
  if (files.size() > 1) {
    result.error = QStringLiteral("one file at a time: %1 were named").arg(files.size());
  } else if (files.size() == 1) {
    result.file = files.front();
    if (result.file.isEmpty()) result.error = QStringLiteral("the file name is empty");
  }
  return result;
}

}  // namespace camtune
