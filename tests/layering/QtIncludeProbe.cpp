// Must not compile: the libraries below the platform pass on none of Qt's
// include folders, so this include is not found. The test that builds this file
// passes only on that error.
#include <QObject>

#include "cli/CheckCommand.h"
#include "config/ConfigFile.h"
#include "config/rules/TimeRules.h"
