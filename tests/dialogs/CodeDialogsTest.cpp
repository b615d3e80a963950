// Password, serial number and organization-name dialogs, plus what every
// feature dialog shares: its template, its colours, and a Cancel that never
// writes the record.
#include <QStyle>
#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "dialogs/COrgNameDlg.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/CSMSCtrlDlg.h"
#include "dialogs/CSerialNoDlg.h"
#include "dialogs/CTimeLapseDlg.h"
#include "dialogs/CTimerSettingDlg.h"
#include "dialogs/FeatureDialogIds.h"

namespace camtune::testing {
namespace {

// Byte offsets into the config record. The password and the serial number take four bytes each,
// one digit value per byte, and the eight-byte organization name follows, so 0x474 + 8 = 0x47C is
// the first byte behind it.
constexpr std::size_t kPasswordAt = 0x46C;
constexpr std::size_t kSerialNumberAt = 0x470;
constexpr std::size_t kOrgNameAt = 0x474;
constexpr std::size_t kAfterOrgName = 0x47C;

using ByteList = std::vector<std::uint8_t>;
using DialogFactory = std::function<std::unique_ptr<CDialogEx>(CameraConfig&)>;

// Gives back a factory, not a dialog: each call builds a fresh dialog on the config passed in by
// reference, so that config must outlive the dialog.
template <class Dlg>
DialogFactory Make() {
  return [](CameraConfig& c) { return std::make_unique<Dlg>(c); };
}

// What differs between the two four-digit dialogs. The digit tests loop over this, so both are
// held to the same rules.
struct DigitDialog {
  const char* name;
  DialogFactory make;
  std::size_t offset;
  int editId;
  // Expected after OK when the text yields no number above zero.
  QString nullMessage;
};

const DigitDialog kDigitDialogs[] = {
    {"password", Make<CPasswordDlg>(), kPasswordAt, IDC_PASSWORD, "Null password!"},
    {"serial number", Make<CSerialNoDlg>(), kSerialNumberAt, IDC_SERIAL_NO, "Null serial number!"},
};

// Adds nothing to DialogTest, which supplies the config and host used below; it only gives these
// tests their own suite name.
class CodeDialogsTest : public DialogTest {
 protected:
};

// Each byte is weighted by its decimal place and the sum is padded to four digits. Bytes 9, 9, 9,
// 255 give 9000 + 900 + 90 + 255 = 10245, five characters.
TEST_F(CodeDialogsTest, DigitCodeShownAsFourDigitNumber) {
  const struct {
    ByteList code;
    QString shown;
  } cases[] = {
      {{1, 2, 3, 4}, "1234"},
      {{0, 0, 0, 7}, "0007"},
      {{0, 0, 0, 0}, "0000"},
      {{9, 9, 9, 255}, "10245"},  // a damaged code shows whole, not cut to the limit
  };
  for (const DigitDialog& d : kDigitDialogs) {
    for (const auto& c : cases) {
      SCOPED_TRACE(d.name + (" " + c.shown.toStdString()));
      // The record is filled before the dialog is built and opened, so the text shown must come
      // from these bytes.
      SetBytes(d.offset, c.code);
      const auto dlg = d.make(config);
      Open(*dlg);
      EXPECT_EQ(dlg->ItemText(d.editId), c.shown);
    }
  }
}

// The leading number is taken and spread over four bytes with zeros in front: "12ab" reads as 12
// and is stored as 0, 0, 1, 2. A leading space or plus sign is accepted, while a value of zero
// counts as no number.
TEST_F(CodeDialogsTest, DigitCodeReadFromLeadingNumber) {
  const struct {
    QString typed;
    ByteList stored;  // empty: the null message
  } cases[] = {
      {"1234", {1, 2, 3, 4}},
      {"7", {0, 0, 0, 7}},
      {"0007", {0, 0, 0, 7}},
      {"12ab", {0, 0, 1, 2}},
      {" 12", {0, 0, 1, 2}},
      {"12 ", {0, 0, 1, 2}},
      {"+7", {0, 0, 0, 7}},
      {"ab", {}},
      {"0", {}},
      {"00", {}},
      {"", {}},
      {"-12", {}},  // a minus sign reads like any other non-digit start: no negative code
  };
  for (const DigitDialog& d : kDigitDialogs) {
    for (const auto& c : cases) {
      SCOPED_TRACE(d.name + (" '" + c.typed.toStdString() + "'"));
      // Messages recorded for an earlier case must not count in this one.
      host.ClearRecords();
      // No case stores four fives, so a missing write and an unwanted one both show up.
      SetBytes(d.offset, {5, 5, 5, 5});
      const auto dlg = d.make(config);
      Open(*dlg);
      Type(*dlg, d.editId, c.typed);
      dlg->Button(IDOK)->click();
      // An empty stored list means OK has to give the null message; otherwise the message expected
      // is empty and the typed digits replace the fives.
      ExpectOkOutcome(*dlg, c.stored.empty() ? d.nullMessage : QString(), d.offset, {5, 5, 5, 5}, c.stored);
    }
  }
}

TEST_F(CodeDialogsTest, DigitCodeTypingStopsAtFourAndLongerLoadedTextIsRefused) {
  for (const DigitDialog& d : kDigitDialogs) {
    SCOPED_TRACE(d.name);
    host.ClearRecords();
    SetBytes(d.offset, {0, 0, 0, 0});
    {
      // This dialog lives in its own scope, so it is gone before the record is changed for the
      // second one.
      const auto dlg = d.make(config);
      Open(*dlg);
      Type(*dlg, d.editId, "123456");
      EXPECT_EQ(dlg->ItemText(d.editId), "1234");
    }
    // Loads as "10245", one character over the limit that stops typing at four.
    SetBytes(d.offset, {9, 9, 9, 255});
    const auto dlg = d.make(config);
    Open(*dlg);
    dlg->Button(IDOK)->click();
    // The text asks for no more than 4 characters. It differs from the dialog's own null message,
    // and the record must keep its bytes.
    ExpectFrameworkRefusal(*dlg, d.editId, QStringLiteral(u"输入的字符请不要多于 4 个。"));
    EXPECT_EQ(Bytes(d.offset, 4), (ByteList{9, 9, 9, 255}));
    // The user shortens the text; the limit stops only additions.
    QTest::keyClick(dlg->Edit(d.editId), Qt::Key_End);
    // Removes the last digit: "10245" becomes "1024", which OK accepts and stores as 1, 0, 2, 4.
    QTest::keyClick(dlg->Edit(d.editId), Qt::Key_Backspace);
    dlg->Button(IDOK)->click();
    EXPECT_EQ(dlg->result(), IDOK);
    EXPECT_EQ(Bytes(d.offset, 4), (ByteList{1, 0, 2, 4}));
  }
}

TEST_F(CodeDialogsTest, ShowPasswordTogglesTheMask) {
  CPasswordDlg dlg(config);
  Open(dlg);
  QLineEdit* edit = dlg.Edit(IDC_PASSWORD);
  // Asks the style with the edit itself as the widget, so the answer is the mask character in
  // force for this field.
  const auto maskChar = [edit] {
    return edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit);
  };
  EXPECT_FALSE(dlg.IsChecked(IDC_SHOW_PASSWORD));
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  dlg.Button(IDC_SHOW_PASSWORD)->click();
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  dlg.Button(IDC_SHOW_PASSWORD)->click();
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(maskChar(), int(u'*'));
}

TEST_F(CodeDialogsTest, OrgNameShownWithoutTrailingSpaces) {
  SetBytes(kOrgNameAt, {'A', 'B', 'C', 'D', ' ', ' ', ' ', ' '});
  COrgNameDlg dlg(config);
  Open(dlg);
  EXPECT_EQ(dlg.ItemText(IDC_ORG_NAME), "ABCD");
  // Typing replaces the loaded "ABCD"; appending would have ended in "ABCDABCD".
  Type(dlg, IDC_ORG_NAME, "ABCDEFGHIJ");
  EXPECT_EQ(dlg.ItemText(IDC_ORG_NAME), "ABCDEFGH");  // typing stops at 8
}

TEST_F(CodeDialogsTest, OrgNameStoredTrimmedAndZeroFilled) {
  const struct {
    QString typed;
    ByteList stored;  // empty: "Empty name!"
  } cases[] = {
      {" X  ", {' ', 'X', 0, 0, 0, 0, 0, 0}},                      // leading space kept, trailing ones dropped
      {"ABCDEFGH", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}},      // all 8, no terminator
      {QString(QChar(0x0141)) + "z", {'z', 0, 0, 0, 0, 0, 0, 0}},  // U+0141 fits no byte: refused as typed
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    host.ClearRecords();
    // Applied again for each case, because an earlier OK may have left a name in the record.
    ApplyDefaults(config);  // OrgName: eight spaces, shown as an empty field
    COrgNameDlg dlg(config);
    Open(dlg);
    EXPECT_EQ(dlg.ItemText(IDC_ORG_NAME), "");
    Type(dlg, IDC_ORG_NAME, c.typed);
    dlg.Button(IDOK)->click();
    // The eight spaces are the bytes before OK, expected to remain when the name is refused as
    // empty.
    ExpectOkOutcome(dlg, c.stored.empty() ? "Empty name!" : "", kOrgNameAt, ByteList(8, ' '), c.stored);
    EXPECT_EQ(Bytes(kAfterOrgName, 1), ByteList{' '});  // the next field is untouched
  }
}

// Every feature dialog: its template, its look, and Cancel (button or Escape)
// leaving the record as it was even after the user changed every field.
TEST_F(CodeDialogsTest, EveryDialogCancelsWithoutWriting) {
  const QColor light(215, 220, 245);
  const struct {
    DialogFactory make;
    int templateId;
    QString caption;
    bool lightBackground;
    std::vector<std::pair<int, QString>> edits;
  } dialogs[] = {
      {Make<CTimerSettingDlg>(),
       130,
       "Timer Setting",
       true,
       {{IDC_TIMER1_START_HOUR, "3"}, {IDC_TIMER1_STOP_HOUR, "4"}}},
      {Make<CPasswordDlg>(), 131, "Password Setting", true, {{IDC_PASSWORD, "4321"}}},
      {Make<CSerialNoDlg>(), 132, "Serial Number Setting", true, {{IDC_SERIAL_NO, "4321"}}},
      {Make<CTimeLapseDlg>(), 133, "Time-lapse Setting", true, {{IDC_TIMELAPSE_SECONDS, "9"}}},
      {Make<COrgNameDlg>(), 134, "Organization Name Setting", true, {{IDC_ORG_NAME, "ACME"}}},
      {Make<CSMSCtrlDlg>(), 138, "SMS Control Setting", false, {{IDC_SMS_HOURS, "2"}}},
  };
  for (const auto& d : dialogs) {
    for (const bool escape : {false, true}) {
      SCOPED_TRACE(d.caption.toStdString() + (escape ? " Escape" : " Cancel"));
      const auto dlg = d.make(config);
      EXPECT_EQ(dlg->TemplateId(), d.templateId);
      EXPECT_EQ(dlg->windowTitle(), d.caption);
      // A default QColor is invalid and stands for a dialog that sets no background of its own,
      // here only the SMS one.
      EXPECT_EQ(dlg->BackgroundColour(), d.lightBackground ? light : QColor());
      Open(*dlg);
      // Timer 1 is switched on before text goes into its start and stop hours.
      if (d.templateId == 130) dlg->Button(IDC_TIMER1_ON)->click();
      for (const auto& [id, text] : d.edits) Type(*dlg, id, text);
      const ConfigImage before = config.Image();
      // Both ways out have to end in the same IDCANCEL result, each tried on a fresh dialog.
      if (escape)
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
      else
        dlg->Button(IDCANCEL)->click();
      EXPECT_EQ(dlg->result(), IDCANCEL);
      EXPECT_EQ(config.Image(), before);
      // Cancel must not complain about the values typed, so no message may appear.
      EXPECT_TRUE(host.Messages().empty());
    }
  }
}

}  // namespace
}  // namespace camtune::testing
