// The scripted modal host answers every modal interaction synchronously.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <functional>

#include "TestDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxEx.h"
#include "platform/QtModalHost.h"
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

// The Load and Save dialogs offer the mounted removable volumes (where the
// camera's card appears) after their usual places.
TEST(FileDialogs, RemovableVolumesJoinTheUsualPlaces) {
  const QList<MountedVolume> volumes{
      {"/", true},
      {"/media/anna/SDCARD", true},
      {"/media/anna/EMPTY-SLOT", false},  // a reader without a card
      {"/run/media/ben/CAM 7", true},
      {"/Volumes/NO NAME", true},
      {"/mnt/c", true},
      {"/media/", true},
      {"/home/anna/media/x", true},
      {"/media/anna/SDCARD", true},  // mounted twice
  };
  const QList<QUrl> expected{QUrl("file:///media/anna/SDCARD"), QUrl("file:///run/media/ben/CAM 7"),
                             QUrl("file:///Volumes/NO NAME")};
  EXPECT_EQ(RemovableVolumeUrls(volumes), expected);
}

// On Windows a card gets a drive letter of its own; the system's drive type
// tells it apart from the fixed disks.
TEST(FileDialogs, RemovableDrivesJoinWhereverTheyAreMounted) {
  const QList<MountedVolume> volumes{
      {"C:/", true, false},            // the system disk
      {"E:/", true, true},             // a card reader with a card
      {"F:/", false, true},            // a card reader without one
      {"D:/", true, false},            // a second fixed disk
      {"C:/cards/cam7/", true, true},  // a card mounted into a folder
      {"E:/", true, true},             // listed twice
  };
  const QList<QUrl> expected{QUrl::fromLocalFile("E:/"), QUrl::fromLocalFile("C:/cards/cam7/")};
  EXPECT_EQ(RemovableVolumeUrls(volumes), expected);
}

// The dialog's side bar lists only folders that exist, so this one mounts
// nothing but makes a folder where a card would be: on Windows any folder, on
// a drive the system calls removable; elsewhere a folder where the desktop
// mounts removable media.
TEST(FileDialogs, TheDialogOffersRemovableVolumesAfterItsUsualPlacesOnce) {
#ifdef Q_OS_WIN
  QTemporaryDir card;
  const bool removableDrive = true;
#else
  QTemporaryDir card(QStringLiteral("/media/camtune-card-XXXXXX"));
  const bool removableDrive = false;
#endif
  if (!card.isValid()) GTEST_SKIP() << "cannot make the card's folder: " << card.errorString().toStdString();
  const QUrl cardUrl = QUrl::fromLocalFile(card.path());
  const QUrl home = QUrl::fromLocalFile(QDir::homePath());

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setSidebarUrls({home});
  OfferRemovableVolumes(dialog, {{QDir::rootPath(), true}, {card.path(), true, removableDrive}});
  EXPECT_EQ(dialog.sidebarUrls(), QList<QUrl>({home, cardUrl}));
  OfferRemovableVolumes(dialog, {{card.path(), true, removableDrive}});
  EXPECT_EQ(dialog.sidebarUrls(), QList<QUrl>({home, cardUrl})) << "listed once";
}

#ifdef Q_OS_WIN
// The system's drive is a fixed disk: the drive type asked of Windows keeps it
// out of the places offered for a card.
TEST(FileDialogs, TheSystemDriveIsMountedAndNotRemovable) {
  const QString system = QDir::rootPath();  // "C:/"
  const QList<MountedVolume> volumes = MountedVolumes();
  const auto found =
      std::find_if(volumes.begin(), volumes.end(), [&](const MountedVolume& v) { return v.rootPath == system; });
  ASSERT_NE(found, volumes.end()) << system.toStdString();
  EXPECT_TRUE(found->ready);
  EXPECT_FALSE(found->removableDrive);
  EXPECT_FALSE(RemovableVolumeUrls(volumes).contains(QUrl::fromLocalFile(system)));
}
#endif

TEST(FileDialogs, ClassicFilterBecomesQtNameFilters) {
  EXPECT_EQ(QtNameFilters("Config file(*.cfg)|*.cfg|All files(*.*)|*.*||"),
            QStringList({"Config file(*.cfg) (*.cfg)", "All files(*.*) (*)"}));
  EXPECT_EQ(QtNameFilters("Pictures|*.jpg;*.png||"), QStringList({"Pictures (*.jpg *.png)"}));
}

// A screen reader meets no unnamed image in a message box: its icon says what
// kind of message it is.
TEST(QtModalHost, AMessageBoxIconIsNamedByItsKind) {
  const struct {
    MsgIcon icon;
    const char* name;
  } icons[] = {
      {MsgIcon::Information, "Information"},
      {MsgIcon::Warning, "Warning"},
      {MsgIcon::Question, "Question"},
      {MsgIcon::Stop, "Error"},
  };
  for (const auto& c : icons) {
    SCOPED_TRACE(c.name);
    const auto box = QtModalHost::BuildMessageBox({nullptr, "Illegal time!", " ", c.icon, MsgButtons::Ok});
    box->show();
    QStringList images;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
      if (node->role() == QAccessible::Graphic && !node->state().invisible) images << node->text(QAccessible::Name);
      for (int i = 0; i < node->childCount(); ++i) visit(node->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(box.get()));
    EXPECT_EQ(images, QStringList{c.name});
  }
}

}  // namespace
}  // namespace camtune::test
