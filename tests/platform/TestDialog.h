// A small dialog that uses every kind of control the templates offer.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/CDialogEx.h"

namespace camtune::test {

// Gives the dialog tests one shared fixture. TestTemplate lists the controls as data, the
// TestDialog constructor hands that list to CDialogEx, and tests then reach the controls through
// the ids below. DoDataExchange ties five of the fields to members, so a test can set a member,
// run the dialog and read back what was entered. The two counters record calls that leave no other
// trace.
inline constexpr int IDC_NAME_LABEL = 1000;
inline constexpr int IDC_NUMBER_A = 1001;
inline constexpr int IDC_NUMBER_B = 1002;
inline constexpr int IDC_BYTE = 1003;
inline constexpr int IDC_NAME = 1004;
inline constexpr int IDC_LIST = 1005;
inline constexpr int IDC_A_ON = 1006;
inline constexpr int IDC_A_OFF = 1007;
inline constexpr int IDC_B_ON = 1008;
inline constexpr int IDC_B_OFF = 1009;
inline constexpr int IDC_CHECK = 1010;
inline constexpr int IDC_BOX = 1011;
inline constexpr int IDC_IN_BOX = 1012;
inline constexpr int IDC_HIDDEN = 1013;
inline constexpr int IDC_SECRET = 1014;
inline constexpr int IDC_ACTION = 1015;

// The order of the entries matters: tab order follows it, so moving an edit field changes what the
// tab order test sees. Each radio pair opens with an entry styled Group, which keeps a choice in
// one pair from clearing the other.
inline DialogTemplate TestTemplate(bool withOk = true) {
  DialogTemplate t{.id = 999, .caption = "Test Dialog", .controls = {}};
  t.controls = {
      {IDC_NAME_LABEL, ControlKind::Label, "Name", {0, 0}},
      {IDC_NAME, ControlKind::Edit, "", {0, 1}},
      {IDC_STATIC, ControlKind::Label, "Numbers", {1, 0}},
      {IDC_NUMBER_A, ControlKind::Edit, "", {1, 1}},
      {IDC_NUMBER_B, ControlKind::Edit, "", {1, 2}},
      {IDC_BYTE, ControlKind::Edit, "", {2, 1}, ControlStyle::None, 4},
      {IDC_LIST, ControlKind::DropDownList, "", {3, 1}},
      {IDC_A_ON, ControlKind::RadioButton, "On", {4, 0}, ControlStyle::Group},
      {IDC_A_OFF, ControlKind::RadioButton, "Off", {4, 1}},
      {IDC_B_ON, ControlKind::RadioButton, "On", {5, 0}, ControlStyle::Group},
      {IDC_B_OFF, ControlKind::RadioButton, "Off", {5, 1}},
      {IDC_CHECK, ControlKind::CheckBox, "Check", {6, 0}, ControlStyle::Group},
      {IDC_BOX, ControlKind::GroupBox, "Box", {7, 0, 1, 3}},
      {IDC_IN_BOX, ControlKind::Edit, "inside", {0, 0, 1, 1, IDC_BOX}},
      {IDC_HIDDEN, ControlKind::Label, "Hidden", {8, 0}, ControlStyle::Hidden},
      {IDC_SECRET, ControlKind::Edit, "", {8, 1}, ControlStyle::Password},
      {IDC_ACTION, ControlKind::PushButton, "Action", {9, 0}},
  };
  if (withOk) t.controls.push_back({IDOK, ControlKind::DefaultPushButton, "OK", {9, 1}});
  // Added after the optional OK, so Cancel is the last control either way; without OK its column 1
  // stays empty.
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "Cancel", {9, 2}});
  return t;
}

// Exchanges two numbers (through a plain decimal conversion), a byte (through a
// plain 0..255 conversion), and a name limited to 4 characters.
class TestDialog : public CDialogEx {
 public:
  explicit TestDialog(bool withOk = true, QWidget* parent = nullptr) : CDialogEx(TestTemplate(withOk), parent) {}

  std::uint32_t a = 0;
  std::uint32_t b = 0;
  std::uint8_t byte = 0;
  QString name;
  // Grows with each run of the same object: three DoModal calls leave 3.
  int initCount = 0;
  int sysCommand = 0;

  using CDialogEx::HandleClicked;
  using CDialogEx::HandleSelChange;

 protected:
  bool OnInitDialog() override {
    ++initCount;
    return CDialogEx::OnInitDialog();
  }
  void DoDataExchange(CDataExchange& dx) override {
    dx.Number(IDC_NUMBER_A, a, NumberConversion());
    dx.Number(IDC_NUMBER_B, b, NumberConversion());
    dx.Byte(IDC_BYTE, byte, Conversion());
    dx.Text(IDC_NAME, name);
    // Names the same control and member as the Text line before it, adding the length rule to that
    // field.
    dx.MaxChars(IDC_NAME, name, 4);
  }
  // Keeps just the latest id, replacing the one before; 0 means that no command has arrived yet.
  void OnSysCommand(int commandId) override { sysCommand = commandId; }

 private:
  static NumberFieldConversion NumberConversion() {
    return {[](const QString& text) -> std::optional<std::uint32_t> {
      bool ok = false;
      // Text such as "", "-1" or "4294967296" clears ok and yields no value, while " 42 " gives
      // 42.
      const uint v = text.trimmed().toUInt(&ok);
      if (!ok) return std::nullopt;
      return std::uint32_t(v);
    }};
  }
  static ByteFieldConversion Conversion() {
    return {[](const QString& text) -> std::optional<std::uint8_t> {
              bool ok = false;
              // Parsed as an int so that the range is checked before narrowing: "256" is refused
              // here, where a direct cast to a byte would turn it into 0.
              const int v = text.toInt(&ok);
              if (!ok || v < 0 || v > 255) return std::nullopt;
              return std::uint8_t(v);
            },
            [](std::uint8_t v) { return QString::number(v); }};
  }
};

}  // namespace camtune::test
