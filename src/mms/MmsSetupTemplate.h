// The MMS / 4G setup dialog's template (135): its group boxes, labels and
// controls in tab order.
#pragma once

#include "platform/DialogTemplate.h"

namespace camtune {

const DialogTemplate& MmsSetupTemplate();

}  // namespace camtune
