// UpdateData in both directions, the framework's failure messages, and the
// ways a dialog ends.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "TestDialog.h"
#include "platform/FrameworkMessages.h"
#include "platform/ScriptedModalHost.h"

namespace camtune::test {
namespace {

// Moves values between a TestDialog's members and its fields and checks what is stored, which
// message appears and where the focus goes. The fixture gives the members known values and then
// prepares the dialog, which copies them into the fields; the tests change the fields and read
// them back through UpdateData(true) or the OK button. Messages go to the scripted host, which
// records them for the tests to inspect. The host is declared before the dialog and so outlives
// it. The last test uses no fixture and builds a new dialog for each way of ending.
class DataExchangeTest : public ::testing::Test {
 protected:
  ScriptedModalHost host;
  ScopedModalHost use{host};
  TestDialog dlg;

  void SetUp() override {
    dlg.a = 5;
    dlg.b = 6;
    dlg.byte = 7;
    dlg.name = "ab";
    dlg.PrepareModalRun();  // OnInitDialog: members into the fields
  }
};

TEST_F(DataExchangeTest, OpeningPutsMembersIntoFieldsAndSetsTheLimit) {
  EXPECT_EQ(dlg.initCount, 1);
  EXPECT_EQ(dlg.ItemText(IDC_NUMBER_A), "5");
  EXPECT_EQ(dlg.ItemText(IDC_NUMBER_B), "6");
  EXPECT_EQ(dlg.ItemText(IDC_BYTE), "7");
  EXPECT_EQ(dlg.ItemText(IDC_NAME), "ab");
  EXPECT_EQ(dlg.TextLimit(IDC_NAME), 4);
  EXPECT_EQ(dlg.focusWidget(), dlg.Edit(IDC_NAME));  // first control that takes the focus
}

struct SaveCase {
  const char* what;
  QString a, b, byte, name;
  // expected members after UpdateData(true)
  std::uint32_t a2, b2;
  std::uint8_t byte2;
  QString name2;
  QString message;  // empty: none
  // Looked at only when a message is expected, so the valid case leaves it 0.
  int failing;      // field that gets the focus
};

// Fields are read in order and each is stored before the next is tried, so a failure leaves
// earlier members changed. With "12" and then an empty second number, a becomes 12 while b, byte
// and name keep 6, 7 and "ab". The byte case fails because 256 is one above the largest byte
// value. The name is checked after it is stored, so the five letters reach the member although the
// limit is 4.
TEST_F(DataExchangeTest, ReadingStopsAtTheFirstFailingFieldWithTheFrameworkMessage) {
  const SaveCase cases[] = {
      {"all valid", "12", " 7 ", "200", "abc", 12, 7, 200, "abc", "", 0},
      {"letters in the first number", "abc", "9", "1", "x", 5, 6, 7, "ab", kMsgNeedUnsignedNumber, IDC_NUMBER_A},
      {"empty second number", "12", "", "1", "x", 12, 6, 7, "ab", kMsgNeedUnsignedNumber, IDC_NUMBER_B},
      {"byte out of range", "1", "2", "256", "x", 1, 2, 7, "ab", kMsgNeedByte, IDC_BYTE},
      {"name over its limit", "1", "2", "3", "abcde", 1, 2, 3, "abcde", QStringLiteral(u"输入的字符请不要多于 4 个。"),
       IDC_NAME},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to the starting values, so that a member the read did not reach can be told from one it
    // stored.
    dlg.a = 5, dlg.b = 6, dlg.byte = 7, dlg.name = "ab";
    host.ClearRecords();
    dlg.SetItemText(IDC_NUMBER_A, c.a);
    dlg.SetItemText(IDC_NUMBER_B, c.b);
    dlg.SetItemText(IDC_BYTE, c.byte);
    dlg.SetItemText(IDC_NAME, c.name);
    // Takes the focus off the field where the previous case left it, so the focus check below
    // proves that this failure moved it.
    dlg.setFocus();

    EXPECT_EQ(dlg.UpdateData(true), c.message.isEmpty());
    EXPECT_EQ(dlg.a, c.a2);
    EXPECT_EQ(dlg.b, c.b2);
    EXPECT_EQ(dlg.byte, c.byte2);
    EXPECT_EQ(dlg.name, c.name2);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(host.Messages().empty());
      continue;
    }
    ASSERT_EQ(host.Messages().size(), 1u);
    const MessageRequest& m = host.Messages()[0];
    EXPECT_EQ(m.text, c.message);
    EXPECT_EQ(m.caption, "camtune");
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.owner, &dlg);
    EXPECT_EQ(dlg.focusWidget(), dlg.Item(c.failing));
    // The whole text is selected, ready to be typed over. For the empty number both sides are
    // empty.
    EXPECT_EQ(dlg.Edit(c.failing)->selectedText(), dlg.ItemText(c.failing));
  }
}

// A refused OK shows one message and leaves the same dialog open, so a corrected value can be
// confirmed with a second click.
TEST_F(DataExchangeTest, OkEndsOnlyWhenTheFieldsAreValid) {
  dlg.SetItemText(IDC_NUMBER_A, "x");
  dlg.Button(IDOK)->click();
  EXPECT_FALSE(dlg.Ended());
  EXPECT_EQ(host.Messages().size(), 1u);

  dlg.SetItemText(IDC_NUMBER_A, "8");
  dlg.Button(IDOK)->click();
  EXPECT_TRUE(dlg.Ended());
  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.a, 8u);
}

TEST(DialogEnding, CancelEscapeCloseBoxAndEnter) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  struct Way {
    const char* what;
    // Whether the dialog is built with a default OK button; Enter in a field has to give IDOK
    // either way.
    bool withOk;
    std::function<void(TestDialog&)> act;
    int result;
  };
  const Way ways[] = {
      {"Cancel button", true, [](TestDialog& d) { d.Button(IDCANCEL)->click(); }, IDCANCEL},
      {"Escape", true, [](TestDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, IDCANCEL},
      {"close box", true,
       [](TestDialog& d) {
         d.show();
         d.close();
       },
       IDCANCEL},
      {"Enter presses the default button", true,
       [](TestDialog& d) { QTest::keyClick(d.Edit(IDC_NAME), Qt::Key_Return); }, IDOK},
      {"Enter without a default button is OK", false,
       [](TestDialog& d) { QTest::keyClick(d.Edit(IDC_NAME), Qt::Key_Return); }, IDOK},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // A new dialog each time, because the one before has already ended.
    TestDialog dlg(way.withOk);
    dlg.PrepareModalRun();
    way.act(dlg);
    EXPECT_TRUE(dlg.Ended());
    EXPECT_EQ(dlg.result(), way.result);
  }
}

}  // namespace
}  // namespace camtune::test
