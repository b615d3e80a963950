// Controls built from a template, typed access by id, user-only events, painting.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "TestDialog.h"
#include "platform/DialogFont.h"

namespace camtune::test {
namespace {

TEST(DialogTemplate, BuildsControlsByIdInTemplateOrder) {
  TestDialog dlg;
  EXPECT_EQ(dlg.TemplateId(), 999);
  EXPECT_EQ(dlg.windowTitle(), "Test Dialog");
  EXPECT_EQ(dlg.accessibleName(), "Test Dialog");
  ASSERT_NE(dlg.Edit(IDC_NAME), nullptr);
  ASSERT_NE(dlg.List(IDC_LIST), nullptr);
  EXPECT_EQ(dlg.Edit(IDC_LIST), nullptr);  // typed access refuses the wrong kind
  EXPECT_EQ(dlg.Item(4242), nullptr);
  EXPECT_EQ(dlg.ItemText(IDC_NAME_LABEL), "Name");
  EXPECT_EQ(dlg.Label(IDC_NAME_LABEL)->buddy(), dlg.Edit(IDC_NAME));
  EXPECT_EQ(dlg.Edit(IDC_IN_BOX)->parentWidget(), dlg.GroupBox(IDC_BOX));
  EXPECT_EQ(dlg.Edit(IDC_SECRET)->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(dlg.IsItemShown(IDC_HIDDEN));
  EXPECT_TRUE(dlg.IsItemShown(IDC_NAME));
  dlg.ShowItem(IDC_NAME, false);
  EXPECT_FALSE(dlg.IsItemShown(IDC_NAME));

  // Tab order follows the template.
  const int order[] = {IDC_NAME, IDC_NUMBER_A, IDC_NUMBER_B, IDC_BYTE, IDC_LIST};
  auto nextTabStop = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(nextTabStop(dlg.Item(order[i])), dlg.Item(order[i + 1])) << i;
}

TEST(DialogTemplate, ListsKeepNoSelectionUntilOneIsMadeAndRaiseEventsOnlyForTheUser) {
  TestDialog dlg;
  int events = 0;
  dlg.HandleSelChange(IDC_LIST, [&] { ++events; });
  EXPECT_EQ(dlg.AddListEntry(IDC_LIST, "sec"), 0);
  EXPECT_EQ(dlg.AddListEntry(IDC_LIST, "min"), 1);
  EXPECT_EQ(dlg.ListSelection(IDC_LIST), -1);

  dlg.SelectListEntry(IDC_LIST, 1);
  EXPECT_EQ(dlg.ListSelection(IDC_LIST), 1);
  dlg.SelectListEntry(IDC_LIST, 2);  // not an index of the list
  EXPECT_EQ(dlg.ListSelection(IDC_LIST), -1);
  EXPECT_EQ(events, 0);

  emit dlg.List(IDC_LIST)->activated(0);  // what a user's choice emits
  EXPECT_EQ(events, 1);
  dlg.ResetList(IDC_LIST);
  EXPECT_EQ(dlg.List(IDC_LIST)->count(), 0);
}

// The entry a list shows, picked again in its popup, is no change; a choice
// is measured against the selection the program set last, not the user's last.
TEST(DialogTemplate, PickingTheShownEntryAgainRunsNoHandler) {
  TestDialog dlg;
  std::vector<int> seen;
  dlg.HandleSelChange(IDC_LIST, [&] { seen.push_back(dlg.ListSelection(IDC_LIST)); });
  for (const char* entry : {"sec", "min", "hour"}) dlg.AddListEntry(IDC_LIST, entry);
  dlg.SelectListEntry(IDC_LIST, 1);
  dlg.show();
  QComboBox* list = dlg.List(IDC_LIST);
  const auto pickShownInPopup = [list] {
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_Return);
  };

  QSignalSpy chosen(list, &QComboBox::activated);
  pickShownInPopup();
  EXPECT_EQ(chosen.size(), 1) << "Qt reports the pick";
  EXPECT_TRUE(seen.empty());
  QTest::keyClick(list, Qt::Key_End);
  pickShownInPopup();
  EXPECT_EQ(seen, std::vector<int>{2});
  dlg.SelectListEntry(IDC_LIST, 0);
  QTest::keyClick(list, Qt::Key_End);  // the user's last choice, but not the shown one
  EXPECT_EQ(seen, (std::vector<int>{2, 2}));
}

// A list is as wide as its longest entry whether it was filled before the
// dialog opened or refilled while it is open (an operator list after another
// country), growing and shrinking with its entries. Its popup is built only when
// needed, not with the dialog.
TEST(DialogTemplate, ListsFollowTheirLongestEntryAndBuildNoPopupWithTheDialog) {
  const QString longEntry = QStringLiteral("Telefonica Movistar Prepaid");
  TestDialog filledBefore;
  filledBefore.AddListEntry(IDC_LIST, QStringLiteral("ab"));
  filledBefore.AddListEntry(IDC_LIST, longEntry);
  TestDialog refilled;
  refilled.AddListEntry(IDC_LIST, QStringLiteral("ab"));
  filledBefore.show();
  refilled.show();
  QComboBox* before = filledBefore.List(IDC_LIST);
  QComboBox* list = refilled.List(IDC_LIST);
  EXPECT_TRUE(before->findChildren<QAbstractItemView*>().isEmpty()) << "no popup built for showing the dialog";
  const int shortWidth = list->sizeHint().width();
  const int longWidth = before->sizeHint().width();
  EXPECT_LT(shortWidth, longWidth);

  refilled.ResetList(IDC_LIST);
  refilled.AddListEntry(IDC_LIST, QStringLiteral("ab"));
  refilled.AddListEntry(IDC_LIST, longEntry);
  EXPECT_EQ(list->sizeHint().width(), longWidth);
  refilled.ResetList(IDC_LIST);
  refilled.AddListEntry(IDC_LIST, QStringLiteral("ab"));
  EXPECT_EQ(list->sizeHint().width(), shortWidth);
}

TEST(DialogTemplate, RadioPairsAreSeparateGroupsAndCanBeCleared) {
  TestDialog dlg;
  int clicks = 0;
  dlg.HandleClicked(IDC_A_ON, [&] { ++clicks; });

  dlg.SetChecked(IDC_A_OFF, true);
  dlg.SetChecked(IDC_B_OFF, true);
  EXPECT_EQ(clicks, 0);  // setting from code raises nothing
  dlg.Button(IDC_A_ON)->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(dlg.IsChecked(IDC_A_ON));
  EXPECT_FALSE(dlg.IsChecked(IDC_A_OFF));  // the partner is cleared ...
  EXPECT_TRUE(dlg.IsChecked(IDC_B_OFF));   // ... the other pair is not

  dlg.SetChecked(IDC_A_ON, false);  // clearing the checked button of an exclusive pair
  EXPECT_FALSE(dlg.IsChecked(IDC_A_ON));
  EXPECT_FALSE(dlg.IsChecked(IDC_A_OFF));
  dlg.SetChecked(IDC_A_OFF, true);
  EXPECT_TRUE(dlg.IsChecked(IDC_A_OFF));

  dlg.Button(IDC_CHECK)->click();
  EXPECT_TRUE(dlg.IsChecked(IDC_CHECK));
  dlg.SetChecked(IDC_CHECK, false);
  EXPECT_FALSE(dlg.IsChecked(IDC_CHECK));
}

TEST(DialogTemplate, PasswordCharacterAndEnabling) {
  TestDialog dlg;
  dlg.SetItemText(IDC_SECRET, "1234");
  dlg.SetPasswordChar(IDC_SECRET, QChar());
  EXPECT_EQ(dlg.Edit(IDC_SECRET)->displayText(), "1234");
  dlg.SetPasswordChar(IDC_SECRET, u'*');
  EXPECT_EQ(dlg.Edit(IDC_SECRET)->displayText(), "****");

  dlg.EnableItem(IDC_NAME, false);
  EXPECT_FALSE(dlg.IsItemEnabled(IDC_NAME));
}

TEST(DialogTemplate, LimitStopsTypingButNotTextFromCode) {
  TestDialog dlg;
  dlg.LimitText(IDC_NAME, 4);
  EXPECT_EQ(dlg.TextLimit(IDC_NAME), 4);
  dlg.SetItemText(IDC_NAME, "abcdefgh");
  EXPECT_EQ(dlg.ItemText(IDC_NAME), "abcdefgh");
  dlg.Edit(IDC_NAME)->clear();
  QTest::keyClicks(dlg.Edit(IDC_NAME), "abcdefgh");
  EXPECT_EQ(dlg.ItemText(IDC_NAME), "abcd");
}

TEST(DialogPainting, FillsTheClientAreaAndLeavesStaticControlsTransparent) {
  TestDialog dlg;
  const QColor colour(215, 220, 240);
  dlg.SetBackgroundColour(colour);
  dlg.adjustSize();
  const QImage image = dlg.grab().toImage();

  auto pixelAt = [&](QWidget* w, QPoint local) {
    const QPoint p = w->mapTo(&dlg, local);
    return image.pixelColor(p * image.devicePixelRatio());
  };
  EXPECT_EQ(image.pixelColor(1, 1), colour);
  // The right end of a label, past its text, shows the dialog's colour.
  QWidget* label = dlg.Label(IDC_NAME_LABEL);
  EXPECT_EQ(pixelAt(label, QPoint(label->width() - 1, 1)), colour);
  QWidget* radio = dlg.Button(IDC_A_ON);
  EXPECT_EQ(pixelAt(radio, QPoint(radio->width() - 1, 1)), colour);
  // An edit field keeps its own white.
  QWidget* edit = dlg.Edit(IDC_NAME);
  EXPECT_NE(pixelAt(edit, QPoint(edit->width() / 2, edit->height() / 2)), colour);

  dlg.SetStaticBrush(QColor(195, 210, 235), Qt::black);
  const QImage brushed = dlg.grab().toImage();
  const QPoint p = label->mapTo(&dlg, QPoint(label->width() - 1, 1)) * brushed.devicePixelRatio();
  EXPECT_EQ(brushed.pixelColor(p), QColor(195, 210, 235));
  // Check boxes and radio buttons are filled with the brush too (they paint
  // with the button roles), and a disabled edit field writes in the text colour.
  for (QWidget* button : {dlg.Item(IDC_CHECK), radio}) {
    const QPoint q = button->mapTo(&dlg, QPoint(button->width() - 1, 1)) * brushed.devicePixelRatio();
    EXPECT_EQ(brushed.pixelColor(q), QColor(195, 210, 235));
  }
  EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
}

// The style keeps its drawings of buttons and lists by the palette's cache
// key: under a dialog's own colours, controls that look alike share one
// palette, in one dialog and from one dialog to the next, and still show the
// colours they inherit, also after the desktop's colours change.
TEST(DialogPainting, ButtonsAndListsOfOneLookShareAPalette) {
  const QColor brush(195, 210, 235);
  TestDialog first;
  TestDialog second;
  for (TestDialog* dlg : {&first, &second}) dlg->SetStaticBrush(brush, Qt::black);
  const qint64 key = first.Button(IDC_ACTION)->palette().cacheKey();
  EXPECT_EQ(first.Button(IDCANCEL)->palette().cacheKey(), key);
  EXPECT_EQ(second.Button(IDC_ACTION)->palette().cacheKey(), key);
  EXPECT_EQ(second.List(IDC_LIST)->palette().cacheKey(), first.List(IDC_LIST)->palette().cacheKey());
  EXPECT_EQ(first.Button(IDC_ACTION)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(first.List(IDC_LIST)->palette().color(QPalette::Base), first.palette().color(QPalette::Base));

  const QPalette desktop = QApplication::palette();
  QPalette changed = desktop;
  changed.setColor(QPalette::Button, QColor(10, 120, 30));
  QApplication::setPalette(changed);
  QCoreApplication::processEvents();
  EXPECT_EQ(first.Button(IDC_ACTION)->palette().color(QPalette::Button), QColor(10, 120, 30));
  EXPECT_EQ(first.Button(IDC_ACTION)->palette().color(QPalette::WindowText), QColor(Qt::black));
  QApplication::setPalette(desktop);
}

TEST(DialogSystemMenu, ItemsCallOnSysCommand) {
  TestDialog dlg;
  EXPECT_EQ(dlg.SystemMenu(), nullptr);
  dlg.AppendSystemMenuSeparator();
  dlg.AppendSystemMenuItem(16, "About Test...");
  ASSERT_NE(dlg.SystemMenu(), nullptr);
  QAction* item = dlg.SystemMenu()->actions().back();
  EXPECT_EQ(item->text(), "About Test...");
  item->trigger();
  EXPECT_EQ(dlg.sysCommand, 16);
}

TEST(DialogFont, FallsBackToACjkSansFontAtTheTemplateSize) {
  const QFont font = DialogFont(QStringLiteral("No Such Family Here"), 9);
  EXPECT_EQ(font.pointSize(), 9);
  if (!QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei")))
    GTEST_SKIP() << "the CJK fallback font (fonts-wqy-microhei) is not installed";
  EXPECT_EQ(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
}

// What each desktop has installed decides the face: the template's own where
// present, else the nearest Chinese-capable face, else the system's font.
TEST(DialogFont, ChoosesTheNearestInstalledChineseFace) {
  struct Case {
    const char* desktop;
    QStringList installed;
    QString chosen;
  };
  const QString yaHei = QStringLiteral(u"微软雅黑");
  const Case cases[] = {
      {"template's face installed", {"Segoe UI", "SimSun", "Microsoft YaHei", yaHei}, yaHei},
      {"Windows, English names", {"Segoe UI", "SimSun", "Microsoft YaHei"}, "Microsoft YaHei"},
      {"Windows without YaHei", {"Tahoma", "SimSun"}, "SimSun"},
      {"macOS", {"Helvetica Neue", "Heiti SC", "PingFang SC"}, "PingFang SC"},
      {"older macOS", {"Lucida Grande", "Heiti SC"}, "Heiti SC"},
      {"Linux, both packages", {"DejaVu Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei"}, "WenQuanYi Micro Hei"},
      {"Linux, sans before a serif face", {"SimSun", "Noto Sans CJK SC"}, "Noto Sans CJK SC"},
      {"no Chinese face", {"DejaVu Sans", "Liberation Serif"}, "System Default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop);
    EXPECT_EQ(ChooseDialogFontFamily(yaHei, c.installed, "System Default"), c.chosen);
  }
}

// The windows that name no face, on Windows: the system's own sans face, and
// never the serif face the system draws its dialog-font names with where their
// face is missing.
TEST(DialogFont, WindowsDialogsGetTheSystemsSansFace) {
  struct Case {
    const char* system;
    QStringList installed;
    QString systemFamily, chosen;
  };
  const Case cases[] = {
      {"Windows 10", {"Arial", "Segoe UI", "Tahoma", "Times New Roman"}, "Segoe UI", "Segoe UI"},
      {"a message font set by the user", {"Segoe UI", "Verdana"}, "Verdana", "Verdana"},
      {"Windows' dialog-font name", {"Microsoft Sans Serif", "Segoe UI", "Tahoma"}, "MS Shell Dlg 2", "Segoe UI"},
      {"wine with its own fonts", {"Courier", "MS Sans Serif", "Tahoma", "DejaVu Serif"}, "MS Shell Dlg", "Tahoma"},
      {"wine with the host's fonts only",
       {"DejaVu Serif", "DejaVu Sans", "WenQuanYi Micro Hei", "MS Shell Dlg"},
       "MS Shell Dlg",
       "DejaVu Sans"},
      {"no sans face known", {"Times New Roman"}, "MS Shell Dlg", "MS Shell Dlg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    EXPECT_EQ(ChooseWindowsDialogFamily(c.installed, c.systemFamily), c.chosen);
  }
}

}  // namespace
}  // namespace camtune::test
