// What the desktop program's command line asks for once Qt has taken its own
// options (-platform, -style, ...): at most one configuration file to load at
// start. "--" ends the options, so that a file whose name starts with a dash
// can be named.
#pragma once

#include <QString>
#include <QStringList>

namespace camtune {

struct ProgramArguments {
  QString file;   // the file to load at start; empty: none
  QString error;  // why the command line is refused; empty: it is not
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
ProgramArguments ReadProgramArguments(const QStringList& arguments);

}  // namespace camtune
