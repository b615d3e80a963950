/*
 * Carries values between a dialog's controls and its members, one field per call, in the direction
 * fixed at construction. The transfers share one failure flag: a refused field goes through Fail,
 * which sets it, and later transfers return at once. Call order therefore decides which members
 * are already overwritten when a pass fails.
 */
#include "platform/DataExchange.h"

#include <QLineEdit>

#include "platform/CDialogEx.h"
#include "platform/FrameworkMessages.h"
#include "platform/Translation.h"

namespace camtune {

CDataExchange::CDataExchange(CDialogEx& dialog, bool saveAndValidate) : dialog_(dialog), save_(saveAndValidate) {}

void CDataExchange::Number(int id, std::uint32_t& value, const NumberFieldConversion& conversion) {
  if (failed_) return;
  if (!save_) {
    dialog_.SetItemText(id, QString::number(value));
    return;
  }
  const std::optional<std::uint32_t> parsed = conversion.parse(dialog_.ItemText(id));
  // Returning here leaves the member untouched, since it is assigned only after a successful
  // parse.
  if (!parsed) return Fail(id, Translated(kMsgNeedUnsignedNumber));
  value = *parsed;
}

void CDataExchange::Byte(int id, std::uint8_t& value, const ByteFieldConversion& conversion) {
  if (failed_) return;
  if (!save_) {
    dialog_.SetItemText(id, conversion.format(value));
    return;
  }
  const std::optional<std::uint8_t> parsed = conversion.parse(dialog_.ItemText(id));
  if (!parsed) return Fail(id, Translated(kMsgNeedByte));
  value = *parsed;
}

void CDataExchange::Text(int id, QString& value) {
  if (failed_) return;
  if (save_)
    value = dialog_.ItemText(id);
  else
    dialog_.SetItemText(id, value);
}

void CDataExchange::MaxChars(int id, const QString& value, int limit) {
  if (failed_) return;
  if (!save_) {
    dialog_.LimitText(id, limit);
    return;
  }
  // Tests the member, not the control, so on reading the field's Text transfer must run first.
  // With a limit of 6, a size of 6 passes and 7 fails.
  if (value.size() > limit) Fail(id, Translated(kMsgTooManyChars).arg(limit));
}

void CDataExchange::Fail(int id, const QString& message) {
  failed_ = true;
  FrameworkMessageBox(&dialog_, message, MsgIcon::Warning);
  if (QWidget* item = dialog_.Item(id)) {
    item->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(item)) edit->selectAll();
  }
}

}  // namespace camtune
