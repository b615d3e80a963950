// Builds a dialog template in the application's font (the feature dialogs name
// none of their own).
#pragma once

#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"

namespace camtune {

inline DialogTemplate FeatureTemplate(int id, const QString& caption, std::vector<ControlSpec> controls) {
  DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.controls = std::move(controls);
  return t;
}

}  // namespace camtune
