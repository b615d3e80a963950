#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/UserInputLimit.h"

namespace camtune {
namespace {

struct ConstrainCase {
  QString before, after;
  int limit;
  QString expected;
  int cursor;  // -1: unchanged text, cursor not set
};

TEST(UserInputLimit, CutsOnlyWhatTheUserAddsBeyondTheLimit) {
  const ConstrainCase cases[] = {
      {"123", "1234", 4, "1234", -1},             // fits
      {"1234", "12345", 4, "1234", 4},            // typed at the end of a full field
      {"1234", "12x34", 4, "1234", 2},            // typed in the middle
      {"", "abcdef", 4, "abcd", 4},               // pasted, cut to fit
      {"ab", "aXYZWb", 4, "aXYb", 3},             // pasted in the middle
      {"123456", "12345", 4, "12345", -1},        // a longer text from code may shrink
      {"123456", "1234567", 4, "123456", 6},      // ... but not grow
      {"123456", "12x456", 4, "12x456", -1},      // replacing within it is fine
      {"abc", "abcdef", 0, "abcdef", -1},         // no limit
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

}  // namespace
}  // namespace camtune
