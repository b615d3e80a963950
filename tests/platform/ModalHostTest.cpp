// The scripted modal host answers every modal interaction synchronously.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "TestDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxEx.h"
#include "platform/ScriptedModalHost.h"

namespace camtune::test {
namespace {

TEST(ScriptedModalHost, HandsANestedDialogToItsActorAfterInitialisation) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  QWidget mainWindow;
  SetApplicationMainWindow(&mainWindow);

  TestDialog dlg;
  dlg.a = 3;
  host.QueueDialog([](CDialogEx& d) {
    EXPECT_EQ(d.ItemText(IDC_NUMBER_A), "3");  // OnInitDialog has run
    d.Edit(IDC_NUMBER_A)->clear();
    QTest::keyClicks(d.Edit(IDC_NUMBER_A), "42");
    d.Button(IDOK)->click();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.a, 42u);
  ASSERT_EQ(host.Dialogs().size(), 1u);
  EXPECT_EQ(host.Dialogs()[0].templateId, 999);
  EXPECT_EQ(host.Dialogs()[0].owner, &mainWindow);  // no owner given: the main window
  EXPECT_EQ(host.Dialogs()[0].result, IDOK);

  // An actor that leaves the dialog open, and a dialog nobody scripted.
  host.QueueDialog([](CDialogEx&) {});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(host.LeftOpen(), 1);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(host.Unscripted(), 1);
  EXPECT_EQ(dlg.initCount, 3);
  SetApplicationMainWindow(nullptr);
}

TEST(ScriptedModalHost, RecordsMessagesAndAnswersQuestions) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  host.QueueAnswer(IDYES);
  EXPECT_EQ(MessageBoxEx(nullptr, "Saved", " ", MsgIcon::Information), IDOK);  // OK-only boxes keep the queue
  EXPECT_EQ(MessageBoxEx(nullptr, "Sure?", "Default", MsgIcon::Question, MsgButtons::YesNo, 1033), IDYES);
  EXPECT_EQ(MessageBoxEx(nullptr, "Again?", "Default", MsgIcon::Question, MsgButtons::YesNo), IDNO);
  EXPECT_EQ(host.Unscripted(), 1);
  ASSERT_EQ(host.Messages().size(), 3u);
  EXPECT_EQ(host.Messages()[1].text, "Sure?");
  EXPECT_EQ(host.Messages()[1].caption, "Default");
  EXPECT_EQ(host.Messages()[1].icon, MsgIcon::Question);
  EXPECT_EQ(host.Messages()[1].owner, nullptr);
}

TEST(ScriptedModalHost, AnswersFileDialogsWithPreparedPaths) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  host.QueueOpenFile("/tmp/a.cfg");
  host.QueueSaveFile(std::nullopt);
  const FileDialogRequest request{nullptr, "Config file(*.cfg)|*.cfg|All files(*.*)|*.*||", "cfg", "menu"};
  EXPECT_EQ(ShowFileOpenDialog(request), QString("/tmp/a.cfg"));
  EXPECT_EQ(ShowFileSaveDialog(request), std::nullopt);
  ASSERT_EQ(host.FileRequests().size(), 2u);
  EXPECT_FALSE(host.FileRequests()[0].save);
  EXPECT_TRUE(host.FileRequests()[1].save);
  EXPECT_EQ(host.FileRequests()[1].request.initialName, "menu");
  EXPECT_EQ(host.Unscripted(), 0);
}

TEST(FileDialogs, ClassicFilterBecomesQtNameFilters) {
  EXPECT_EQ(QtNameFilters("Config file(*.cfg)|*.cfg|All files(*.*)|*.*||"),
            QStringList({"Config file(*.cfg) (*.cfg)", "All files(*.*) (*)"}));
  EXPECT_EQ(QtNameFilters("Pictures|*.jpg;*.png||"), QStringList({"Pictures (*.jpg *.png)"}));
}

}  // namespace
}  // namespace camtune::test
