// A file reaches the main window by three more roads than its Load button: the
// program's FILE argument, a drop on the window, a drop on a number field.
// Each loads as the button does, with the same messages and refusals.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <functional>

#include "MainWindowFixture.h"
#include "platform/FrameworkMessages.h"

namespace camtune::test {
namespace {

enum class Road { Button, StartUp, DropOnWindow, DropOnNumberField };

const char* NameOf(Road road) {
  switch (road) {
    case Road::Button: return "Load Config File";
    case Road::StartUp: return "start-up file";
    case Road::DropOnWindow: return "dropped on the window";
    case Road::DropOnNumberField: return "dropped on Video Length";
  }
  return "";
}

// What a file manager's drag carries: the files' addresses and their names as text.
std::unique_ptr<QMimeData> Drag(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  QStringList names;
  for (const QUrl& url : urls) names << url.toString();
  data->setText(names.join(u'\n'));
  return data;
}

// Drags `data` over `target` and drops it there; answers whether the drag was
// taken. The load, which follows the drop, is run before returning.
bool DragAndDrop(CCamPanelDlg& window, QWidget* target, const QMimeData& data) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
  return drop.isAccepted();
}

struct Window {
  ScriptedModalHost host;
  ScopedModalHost use{host};
  CameraConfig config;
  CCamPanelDlg dlg{config, StubDialogs()};
};

// A file that differs from the defaults where the window shows it: Capture Mode
// 1 "Video" and Video Length 20, each stored negated byte by byte; every other
// field reads 0.
Bytes VideoFile() {
  Bytes file(1792, 0x00);
  file[0x108] = 0xFF;
  file[0x444] = 0xEC;
  return file;
}

TEST_F(MainWindowTest, EveryRoadLoadsAndRefusesAsTheLoadButtonDoes) {
  WriteFile(Path("video.cfg"), VideoFile());
  WriteFile(Path("short.cfg"), Bytes(1791, 0x00));
  const struct {
    QString file;
    QString message;  // empty: loaded
  } files[] = {
      {Path("video.cfg"), {}},
      {Path("missing.cfg"), "No Config File!"},
      {Path("short.cfg"), "File Size Error!"},
  };
  CameraConfig defaults;
  ApplyDefaults(defaults);
  for (const Road road : {Road::Button, Road::StartUp, Road::DropOnWindow, Road::DropOnNumberField}) {
    for (const auto& f : files) {
      SCOPED_TRACE(::testing::Message() << NameOf(road) << ": " << f.file.toStdString());
      Window w;
      if (road == Road::StartUp) w.dlg.LoadAtStart(f.file);
      w.dlg.PrepareModalRun();
      const auto data = Drag({QUrl::fromLocalFile(f.file)});
      switch (road) {
        case Road::Button:
          w.host.QueueOpenFile(f.file);
          w.dlg.Button(IDC_BUTTON_LOAD)->click();
          break;
        case Road::StartUp: QCoreApplication::sendPostedEvents(&w.dlg, QEvent::MetaCall); break;
        case Road::DropOnWindow: EXPECT_TRUE(DragAndDrop(w.dlg, &w.dlg, *data)); break;
        case Road::DropOnNumberField: EXPECT_TRUE(DragAndDrop(w.dlg, w.dlg.Edit(IDC_EDIT_VIDEO_LENGTH), *data)); break;
      }
      EXPECT_FALSE(w.dlg.Ended());  // the window opens, or stays, in every case
      if (f.message.isEmpty()) {
        EXPECT_TRUE(w.host.Messages().empty());
        EXPECT_EQ(w.dlg.ItemText(IDC_LIST_MODE), "Video");
        EXPECT_EQ(w.dlg.ItemText(IDC_EDIT_VIDEO_LENGTH), "20");
      } else {
        ASSERT_EQ(w.host.Messages().size(), 1u);
        EXPECT_EQ(w.host.Messages()[0].text, f.message);
        EXPECT_EQ(w.host.Messages()[0].caption, " ");
        EXPECT_EQ(w.host.Messages()[0].icon, MsgIcon::Information);
        EXPECT_TRUE(w.config == defaults);
        EXPECT_EQ(w.dlg.ItemText(IDC_LIST_MODE), "Picture");
        EXPECT_EQ(w.dlg.ItemText(IDC_EDIT_VIDEO_LENGTH), "30");
      }
      // What was loaded, or left shown, is no unsaved edit; a later edit is
      // asked about with the file's name.
      EXPECT_FALSE(w.dlg.HasUnsavedEdits());
      w.dlg.SetItemText(IDC_EDIT_VIDEO_LENGTH, "21");
      w.host.ClearRecords();
      w.dlg.reject();  // unscripted: Cancel
      ASSERT_EQ(w.host.Messages().size(), 1u);
      EXPECT_EQ(w.host.Messages()[0].text,
                f.message.isEmpty() ? "Save the changes to " + QDir::toNativeSeparators(f.file) + " before closing?"
                                    : QString("Save the new settings before closing?"));
    }
  }
}

// Only one file of this computer is taken; text dragged onto a number field is
// still the field's own.
TEST_F(MainWindowTest, ADragOfSeveralFilesOrNoFileIsRefused) {
  WriteFile(Path("a.cfg"), VideoFile());
  WriteFile(Path("b.cfg"), VideoFile());
  const QUrl a = QUrl::fromLocalFile(Path("a.cfg"));
  const QUrl b = QUrl::fromLocalFile(Path("b.cfg"));
  auto text = std::make_unique<QMimeData>();
  text->setText("45");
  const struct {
    const char* what;
    std::unique_ptr<QMimeData> data;
    bool onField;
    bool taken;
  } cases[] = {
      {"two files", Drag({a, b}), false, false},
      {"two files on a number field", Drag({a, b}), true, false},
      {"a web address", Drag({QUrl("https://example.org/menu.cfg")}), false, false},
      {"plain text on the window", std::move(text), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* target = c.onField ? static_cast<QWidget*>(dlg.Edit(IDC_EDIT_VIDEO_LENGTH)) : &dlg;
    EXPECT_EQ(DragAndDrop(dlg, target, *c.data), c.taken);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(Shown(IDC_LIST_MODE), "Picture");
    EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "30");
  }
  QMimeData number;
  number.setText("45");
  EXPECT_TRUE(DragAndDrop(dlg, dlg.Edit(IDC_EDIT_VIDEO_LENGTH), number));
  EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "3045");  // inserted where the pointer was, after the text
}

constexpr int kSaveCancelled = -1;  // Save, then Cancel in the file dialog

// A drop over unsaved edits asks first, as closing does, naming both files.
TEST_F(MainWindowTest, ADropOverUnsavedEditsAsksFirst) {
  WriteFile(Path("first.cfg"), Bytes(1792, 0xFF));
  WriteFile(Path("video.cfg"), VideoFile());
  const QString dropped = QDir::toNativeSeparators(Path("video.cfg"));
  for (const bool fromFile : {false, true}) {
    for (const int answer : {IDSAVE, IDDISCARD, IDCANCEL, kSaveCancelled}) {
      SCOPED_TRACE(::testing::Message() << (fromFile ? "a loaded file, " : "the defaults, ") << "answer " << answer);
      QFile::remove(Path("saved.cfg"));
      Window w;
      w.dlg.PrepareModalRun();
      if (fromFile) {
        w.host.QueueOpenFile(Path("first.cfg"));
        w.dlg.Button(IDC_BUTTON_LOAD)->click();
      }
      w.dlg.Edit(IDC_EDIT_VIDEO_LENGTH)->clear();
      QTest::keyClicks(w.dlg.Edit(IDC_EDIT_VIDEO_LENGTH), "31");
      w.host.ClearRecords();
      w.host.QueueAnswer(answer == kSaveCancelled ? IDSAVE : answer);
      w.host.QueueSaveFile(answer == kSaveCancelled ? std::nullopt : std::optional<QString>(Path("saved.cfg")));
      const auto data = Drag({QUrl::fromLocalFile(Path("video.cfg"))});
      EXPECT_TRUE(DragAndDrop(w.dlg, &w.dlg, *data));

      ASSERT_GE(w.host.Messages().size(), 1u);
      const MessageRequest& question = w.host.Messages()[0];
      EXPECT_EQ(question.text, fromFile ? "Save the changes to " + QDir::toNativeSeparators(Path("first.cfg")) +
                                              " before loading " + dropped + "?"
                                        : "Save the new settings before loading " + dropped + "?");
      EXPECT_EQ(question.caption, FrameworkCaption());
      EXPECT_EQ(question.owner, &w.dlg);
      EXPECT_EQ(question.buttons, MsgButtons::SaveDiscardCancel);
      const bool loads = answer == IDSAVE || answer == IDDISCARD;
      EXPECT_EQ(w.dlg.ItemText(IDC_EDIT_VIDEO_LENGTH), loads ? "20" : "31");
      EXPECT_EQ(QFile::exists(Path("saved.cfg")), answer == IDSAVE);
      if (answer == IDSAVE) {
        const Bytes saved = ReadFile(Path("saved.cfg"));
        ASSERT_EQ(saved.size(), 1792u);
        EXPECT_EQ(Bytes(saved.begin() + 0x444, saved.begin() + 0x448),
                  (Bytes{0xE1, 0x00, 0x00, 0x00}));  // Video Length 31
      }
    }
  }
}

}  // namespace
}  // namespace camtune::test
