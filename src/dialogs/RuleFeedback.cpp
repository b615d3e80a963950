#include "dialogs/RuleFeedback.h"

#include "config/rules/ByteField.h"
#include "config/rules/NumberField.h"
#include "platform/CDialogEx.h"
#include "platform/FrameworkMessages.h"
#include "platform/MessageBoxEx.h"

namespace camtune {
namespace {
constexpr unsigned short kLanguageEnglishUs = 1033;
}

const ByteFieldConversion& ByteFieldRules() {
  static const ByteFieldConversion conversion{
      [](const QString& text) { return ParseByteField(text.toStdU16String()); },
      [](std::uint8_t value) { return QString::fromStdU16String(FormatByteField(value)); }};
  return conversion;
}

const NumberFieldConversion& NumberFieldRules() {
  static const NumberFieldConversion conversion{
      [](const QString& text) { return ParseNumberField(text.toStdU16String()); }};
  return conversion;
}

void ShowRuleMessage(CDialogEx& dialog, const RuleMessage& message) {
  const QString text = QString::fromStdString(message.text);
  if (message.owner == MessageOwner::Framework) {
    FrameworkMessageBox(&dialog, text);
    return;
  }
  MessageBoxEx(nullptr, text, QStringLiteral(" "), MsgIcon::Warning, MsgButtons::Ok, kLanguageEnglishUs);
}

}  // namespace camtune
