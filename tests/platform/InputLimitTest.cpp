#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "TestDialog.h"
#include "platform/UserInputLimit.h"

namespace camtune {
namespace {

using namespace Qt::StringLiterals;

struct ConstrainCase {
  QString before, after;
  int limit;
  QString expected;
  int cursor;  // -1: unchanged text, cursor not set
};

TEST(UserInputLimit, CutsOnlyWhatTheUserAddsBeyondTheLimit) {
  const ConstrainCase cases[] = {
      {"123", "1234", 4, "1234", -1},         // fits
      {"1234", "12345", 4, "1234", 4},        // typed at the end of a full field
      {"1234", "12x34", 4, "1234", 2},        // typed in the middle
      {"", "abcdef", 4, "abcd", 4},           // pasted, cut to fit
      {"ab", "aXYZWb", 4, "aXYb", 3},         // pasted in the middle
      {"123456", "12345", 4, "12345", -1},    // a longer text from code may shrink
      {"123456", "1234567", 4, "123456", 6},  // ... but not grow
      {"123456", "12x456", 4, "12x456", -1},  // replacing within it is fine
      {"abc", "abcdef", 0, "abcdef", -1},     // no limit
      // A character the record cannot hold (above U+00FF) refuses the whole edit,
      // limit or not; the cursor stays after the replaced part.
      {"ab", u"a\u3000b"_s, 0, "ab", 1},                 // an input method's ideographic space
      {"12", u"12\uFF13\uFF14"_s, 4, "12", 2},           // full-width digits
      {"ab", u"aXY\u4E2Db"_s, 0, "ab", 1},               // a paste holding one is refused whole
      {u"\uFF80"_s, u"\uFF80x"_s, 0, u"\uFF80x"_s, -1},  // a stored byte 0x80 stays, typing next to it is fine
      {"", u"\u00E9"_s, 0, u"\u00E9"_s, -1},             // Latin-1 fits a byte
  };
  for (const ConstrainCase& c : cases) {
    int cursor = -1;
    EXPECT_EQ(UserInputLimit::Constrain(c.before, c.after, c.limit, &cursor), c.expected)
        << c.before.toStdString() << " -> " << c.after.toStdString();
    EXPECT_EQ(cursor, c.cursor) << c.before.toStdString() << " -> " << c.after.toStdString();
  }
}

TEST(UserInputLimit, TypingAndPastingAreCutButTextFromCodeIsNot) {
  QLineEdit edit;
  auto* limit = new UserInputLimit(&edit);
  limit->SetLimit(4);

  QTest::keyClicks(&edit, "123456");
  EXPECT_EQ(edit.text(), "1234");

  edit.setText("10245");  // the dialog's own text is never cut
  EXPECT_EQ(edit.text(), "10245");
  edit.end(false);
  QTest::keyClicks(&edit, "9");
  EXPECT_EQ(edit.text(), "10245");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "1024");

  edit.clear();
  QApplication::clipboard()->setText("abcdefgh");
  edit.paste();
  EXPECT_EQ(edit.text(), "abcd");
}

TEST(UserInputLimit, LimitedFieldsRefuseTypedCharactersTheRecordCannotHold) {
  test::TestDialog dlg;
  dlg.LimitText(test::IDC_IN_BOX, 8);
  QLineEdit* edit = dlg.Edit(test::IDC_IN_BOX);
  dlg.SetItemText(test::IDC_IN_BOX, u"\uFF80a"_s);  // read from a record: byte 0x80, then "a"
  edit->end(false);
  QKeyEvent fullWidthOne(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"\uFF11"_s);
  QApplication::sendEvent(edit, &fullWidthOne);
  QTest::keyClicks(edit, "b");
  EXPECT_EQ(edit->text(), u"\uFF80ab"_s);
  QApplication::clipboard()->setText(u"x\u3000"_s);
  edit->paste();
  EXPECT_EQ(edit->text(), u"\uFF80ab"_s);

  // A field without a limit holds no record text (a typed password to check,
  // a number) and takes them.
  QLineEdit* free = dlg.Edit(test::IDC_NUMBER_A);
  QApplication::sendEvent(free, &fullWidthOne);
  EXPECT_EQ(free->text(), u"\uFF11"_s);
}

}  // namespace
}  // namespace camtune
