// The data-exchange step between a dialog's controls and its member variables.
//
// A dialog's DoDataExchange lists its transfers in order; UpdateData(false)
// puts the members into the controls, UpdateData(true) reads and checks them.
// When a field fails on reading, the framework's message is shown (owned by the
// dialog, the application's name as caption), the field gets the focus with its
// whole text selected, and every later transfer of the same pass is skipped: the
// members after the failing field keep their values.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace camtune {

class CDialogEx;

// The conversion of a small time field between an 8-bit value and its decimal
// text. The dialogs supply it (FormatByteField / ParseByteField of the feature
// dialogs' rules), so that this layer carries no camera rule of its own.
struct ByteFieldConversion {
  std::function<std::optional<std::uint8_t>(const QString& text)> parse;  // nullopt: not 0..255
  std::function<QString(std::uint8_t value)> format;
};

// How a number field's text becomes an unsigned 32-bit value; the window that
// owns the field supplies it (the settings rules' ParseNumberField). Numbers are
// written into the field as plain decimal.
struct NumberFieldConversion {
  std::function<std::optional<std::uint32_t>(const QString& text)> parse;  // nullopt: refused
};

class CDataExchange {
 public:
  CDataExchange(CDialogEx& dialog, bool saveAndValidate);

  bool SaveAndValidate() const { return save_; }
  bool Failed() const { return failed_; }

  // Edit field <-> unsigned 32-bit number through the given conversion.
  // Failure message: "请输入一个正整数。".
  void Number(int id, std::uint32_t& value, const NumberFieldConversion& conversion);

  // Edit field <-> 8-bit value through the given conversion.
  // Failure message: "请输入一个 0 至 255 之间的整数。".
  void Byte(int id, std::uint8_t& value, const ByteFieldConversion& conversion);

  // Edit field <-> text, unchanged.
  void Text(int id, QString& value);

  // Input-length limit of an edit field, listed after its Text transfer. Writing
  // the controls sets the limit (it only stops the user from typing or pasting
  // more; text put in by the dialog is never cut). Reading refuses a value longer
  // than the limit with "输入的字符请不要多于 %1 个。".
  void MaxChars(int id, const QString& value, int limit);

  // Ends the pass at field `id`: shows `message` as a framework message, gives the
  // field the focus with its text selected. Dialog-specific checks may use it.
  void Fail(int id, const QString& message);

 private:
  CDialogEx& dialog_;
  bool save_;
  bool failed_ = false;
};

}  // namespace camtune
