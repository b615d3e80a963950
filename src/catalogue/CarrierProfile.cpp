/*
 * Picks one text of the profile and returns it widened, as a new string.
 */
#include "catalogue/CarrierProfile.h"

#include "catalogue/AsciiText.h"

namespace camtune {

std::u16string CarrierProfile::Text(CarrierField field) const { return WidenAscii(Field(field)); }

}  // namespace camtune
