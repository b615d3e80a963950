// The named settings of the MMS / 4G page live with its form
// (config/forms/MmsChoices.h); this name stays for the files that include it.
#pragma once

#include "config/forms/MmsChoices.h"
