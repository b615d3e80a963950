// What a screen reader gets of text fields and lists: a masked field's text
// never, whole lines, and a list's entry as its text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "AccessibleEventLog.h"
#include "TestDialog.h"
#include "platform/AccessibleEdit.h"

namespace camtune::test {
namespace {

bool OnlyStars(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'*'; });
}

// Every way text reaches a reader, for one field: its events and its queries.
struct FieldUse {
  const char* what;
  std::function<QLineEdit*(TestDialog&)> field;
  bool masked;
};

TEST(AccessibleText, AMaskedFieldGivesOutOnlyStarsAPlainOneItsText) {
  const FieldUse uses[] = {
      {"a password field of a template", [](TestDialog& d) { return d.Edit(IDC_SECRET); }, true},
      {"a field masked by the dialog",
       [](TestDialog& d) {
         d.SetPasswordChar(IDC_NAME, u'*');
         return d.Edit(IDC_NAME);
       },
       true},
      {"a stock masked field",
       [](TestDialog& d) {
         auto* edit = new QLineEdit(&d);
         edit->setEchoMode(QLineEdit::Password);
         return edit;
       },
       true},
      {"a password field shown plain",
       [](TestDialog& d) {
         d.SetPasswordChar(IDC_SECRET, QChar());
         return d.Edit(IDC_SECRET);
       },
       false},
  };
  for (const FieldUse& use : uses) {
    SCOPED_TRACE(use.what);
    AccessibleEventLog log;
    TestDialog dlg;
    QLineEdit* edit = use.field(dlg);
    dlg.show();
    edit->setText("0000");           // filled by the program
    QTest::keyClicks(edit, "2580");  // typed
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->setSelection(1, 2);
    QTest::keyClick(edit, Qt::Key_Delete);
    ASSERT_EQ(edit->text(), "00258");

    const auto events = AccessibleEventLog::TextEventsOf(edit);
    ASSERT_GE(events.size(), 4u);  // the fill, each key, the deletions
    for (const SeenEvent& e : events)
      for (const QString& text : e.texts) EXPECT_EQ(OnlyStars(text), use.masked) << e.type << " " << text.toStdString();
    EXPECT_EQ(events.front().texts.back().size(), 4) << "the fill says how many characters";

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    const QString expected = use.masked ? "*****" : "00258";
    EXPECT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    EXPECT_EQ(field->text(QAccessible::Value), expected);
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), expected);
    EXPECT_EQ(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), expected.mid(2, 1));
    EXPECT_EQ(field->state().passwordEdit, use.masked);
  }
}

// Readers build the spoken line from the attribute runs: a run short of the
// text's end leaves its last character unsaid.
TEST(AccessibleText, AttributeRunsCoverTheWholeText) {
  TestDialog dlg;
  for (const char* value : {"30", "0", "menu", ""}) {
    SCOPED_TRACE(value);
    dlg.SetItemText(IDC_NAME, value);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(dlg.Edit(IDC_NAME))->textInterface();
    const int count = int(qstrlen(value));
    for (int offset : {0, count / 2, count}) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << offset;
      EXPECT_EQ(end, count) << offset;
    }
    EXPECT_EQ(text->text(0, count), value);
  }
}

// A list holds its entry as read-only text, read and selected as a whole, and
// tells readers each new entry as that text.
TEST(AccessibleText, AListsEntryIsItsTextAndEachNewEntryIsSent) {
  AccessibleEventLog log;
  TestDialog dlg;
  for (const char* entry : {"sec", "min"}) dlg.AddListEntry(IDC_LIST, entry);
  QComboBox* list = dlg.List(IDC_LIST);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(iface, nullptr);
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 0);  // no entry chosen yet
  EXPECT_EQ(text->selectionCount(), 0);

  const struct {
    const char* how;
    std::function<void()> change;
    QString entry;
  } changes[] = {
      {"chosen by the program", [&] { dlg.SelectListEntry(IDC_LIST, 1); }, "min"},
      {"chosen by the user",
       [&] {
         list->setCurrentIndex(0);
         emit list->activated(0);
       },
       "sec"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.how);
    AccessibleEventLog::Events().clear();
    c.change();
    const auto events = AccessibleEventLog::TextEventsOf(list);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const SeenEvent& e) {
      return e.type == QAccessible::TextInserted && e.texts == QStringList{c.entry};
    }));

    const int count = text->characterCount();
    EXPECT_EQ(text->text(0, count), c.entry);
    int start = -1;
    int end = -1;
    text->attributes(count - 1, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, count));
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, count));
  }
}

}  // namespace
}  // namespace camtune::test
