// Settings of the MMS / 4G page given by name (camtune-cli set, a batch row),
// made as a user makes them in the MMS / 4G dialog, on the dialog's own form
// (MmsForm): the whole page is stored as the dialog's OK stores it after those
// choices, and a value that OK would not store as given, or that the dialog's
// next OK would replace, is refused with the setting that makes it count.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/CameraConfig.h"
#include "config/rules/MmsRules.h"

namespace camtune {

struct MmsChoices {
  std::optional<int> apnMode;
  std::optional<std::pair<int, int>> carrier;  // country, carrier: Auto mode with that carrier of the catalogue
  std::optional<int> smtpType;
  std::optional<int> smtpEncrypt;
  std::optional<int> mmsOption;
  std::optional<int> dataOption;
  std::array<std::optional<std::u16string>, kMmsTextCount> texts;  // as typed

  std::optional<std::u16string>& operator[](MmsText t) { return texts[static_cast<std::size_t>(t)]; }
  const std::optional<std::u16string>& operator[](MmsText t) const { return texts[static_cast<std::size_t>(t)]; }
  bool Empty() const;

  // The choice a record field of the page stands for, by the field's offset:
  // the five lists (ApnMode, SmtpType, SmtpEncrypt, MmsOption, DataOption)
  // and the 24 texts. Null for any other field.
  std::optional<int>* ListAt(std::size_t offset);
  std::optional<std::u16string>* TextAt(std::size_t offset);
};

// A value of the page that does not last, by the record field's name.
struct MmsRefusal {
  std::string_view field;
  std::string reason;
  friend bool operator==(const MmsRefusal&, const MmsRefusal&) = default;
};

// Opens the form on `config` and makes the choices in the order a user makes
// them in the dialog: mode, carrier, SMTP type, encryption, MMS Option, Data
// Option (the option rules then run once more, as the next opening runs
// them), then the texts are typed (a directory name chooses "Specified", an
// empty one "Root"); then OK. Refused, with `config` unchanged: a given text that OK stores otherwise
// (after its clean-up) or that the dialog's next OK replaces, an encryption
// that the next opening replaces, a carrier with ApnMode other than Auto. An
// empty carrier parameter in Auto mode asks for nothing and is not refused
// (the factory defaults hold nine empty ones).
std::vector<MmsRefusal> StoreMmsChoices(const MmsChoices& choices, CameraConfig& config);

// The texts of the page, and its encryption, that the dialog's next OK would
// replace, with the reason. The nine carrier parameters are left out: see
// CarrierParameterMismatches. Nothing while MMS Option, Data Option or the
// SMTP type holds a value outside its list.
std::vector<MmsRefusal> MmsValuesTheNextOkReplaces(const CameraConfig& config);

}  // namespace camtune
