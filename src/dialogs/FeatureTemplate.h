// Builds a dialog template in the application's font (the feature dialogs name
// none of their own).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "config/forms/FeatureDialogTexts.h"
#include "platform/DialogTemplate.h"

namespace camtune {

// A text of the dialogs' core tables (config/forms/FeatureDialogTexts.h).
inline QString DialogText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline DialogTemplate FeatureTemplate(int id, const QString& caption, std::vector<ControlSpec> controls) {
  DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.controls = std::move(controls);
  return t;
}

}  // namespace camtune
