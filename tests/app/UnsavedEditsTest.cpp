// The main window never closes over edits that no file holds without asking.
#include <functional>

#include "MainWindowFixture.h"
#include "config/ConfigLayout.h"
#include "platform/FrameworkMessages.h"

namespace camtune::test {
namespace {

enum class Road { Enter, Escape, CloseButton };

const char* NameOf(Road road) {
  switch (road) {
    case Road::Enter: return "Enter";
    case Road::Escape: return "Escape";
    case Road::CloseButton: return "close button";
  }
  return "";
}

void TryToClose(CCamPanelDlg& window, Road road) {
  switch (road) {
    case Road::Enter: return QTest::keyClick(window.Edit(IDC_EDIT_VIDEO_LENGTH), Qt::Key_Return);
    case Road::Escape: return QTest::keyClick(&window, Qt::Key_Escape);
    case Road::CloseButton: window.close(); return;  // what the window system sends for the close button
  }
}

// What the user does in a window of the case.
void TypeVideoLength(CCamPanelDlg& window, const QString& text) {
  window.Edit(IDC_EDIT_VIDEO_LENGTH)->clear();
  QTest::keyClicks(window.Edit(IDC_EDIT_VIDEO_LENGTH), text);
}
void ChooseIn(CCamPanelDlg& window, int listId, int index) {
  window.List(listId)->setCurrentIndex(index);
  emit window.List(listId)->activated(index);
}

// A window of its own for each case, opened on the defaults (Video Length 30).
struct Window {
  ScriptedModalHost host;
  ScopedModalHost use{host};
  CameraConfig config;
  CCamPanelDlg dlg{config, StubDialogs()};
  Window() {
    dlg.PrepareModalRun();
    dlg.show();
  }
  bool Open() const { return !dlg.Ended() && dlg.isVisible(); }
};

constexpr int kSaveCancelled = -1;  // Save, then Cancel in the file dialog

TEST_F(MainWindowTest, ClosingAsksAboutUnsavedEditsOnEveryRoad) {
  const QString target = Path("menu.cfg");
  for (const Road road : {Road::Enter, Road::Escape, Road::CloseButton}) {
    for (const bool edited : {false, true}) {
      for (const int answer : {IDSAVE, IDDISCARD, IDCANCEL, kSaveCancelled}) {
        SCOPED_TRACE(::testing::Message()
                     << NameOf(road) << (edited ? ", edited, answer " : ", no edit, answer ") << answer);
        QFile::remove(target);
        Window w;
        if (edited) TypeVideoLength(w.dlg, "31");
        w.host.QueueAnswer(answer == kSaveCancelled ? IDSAVE : answer);
        w.host.QueueSaveFile(answer == kSaveCancelled ? std::nullopt : std::optional<QString>(target));
        TryToClose(w.dlg, road);

        const bool asked = edited;
        const bool saved = edited && answer == IDSAVE;
        const bool closes = !edited || answer == IDSAVE || answer == IDDISCARD;
        EXPECT_EQ(w.Open(), !closes);
        if (closes) {
          EXPECT_EQ(w.dlg.result(), road == Road::Enter ? IDOK : IDCANCEL);
        }
        ASSERT_EQ(w.host.Messages().size(), std::size_t(asked) + std::size_t(saved));
        if (asked) {
          const MessageRequest& question = w.host.Messages()[0];
          EXPECT_EQ(question.text, "Save the new settings before closing?");
          EXPECT_EQ(question.caption, FrameworkCaption());
          EXPECT_EQ(question.owner, &w.dlg);
          EXPECT_EQ(question.icon, MsgIcon::Question);
          EXPECT_EQ(question.buttons, MsgButtons::SaveDiscardCancel);
        }
        if (saved) {
          EXPECT_EQ(w.host.Messages()[1].text, "Save Config File OK!");
        }
        EXPECT_EQ(w.host.FileRequests().size(), std::size_t(edited && (answer == IDSAVE || answer == kSaveCancelled)));
        // Video Length 31 is stored negated byte by byte: 0xE1 0x00 0x00 0x00.
        const Bytes file = ReadFile(target);
        if (saved) {
          ASSERT_EQ(file.size(), 1792u);
          EXPECT_EQ(Bytes(file.begin() + 0x444, file.begin() + 0x448), (Bytes{0xE1, 0x00, 0x00, 0x00}));
        } else {
          EXPECT_TRUE(file.empty()) << "no file is written";
        }
        if (!closes) {
          EXPECT_EQ(w.dlg.ItemText(IDC_EDIT_VIDEO_LENGTH), "31");  // the edit stays
        }
      }
    }
  }
}

// The question names the file the settings came from or went to; a refused
// number is reported before any question, and the window stays.
TEST_F(MainWindowTest, QuestionNamesTheFileAndRefusedNumbersComeFirst) {
  Save(Path("a.cfg"));
  host.ClearRecords();
  Type(IDC_EDIT_VIDEO_LENGTH, "abc");
  QTest::keyClick(&dlg, Qt::Key_Escape);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, kMsgNeedUnsignedNumber);
  EXPECT_FALSE(dlg.Ended());

  host.ClearRecords();
  Type(IDC_EDIT_VIDEO_LENGTH, "12");
  QTest::keyClick(&dlg, Qt::Key_Escape);  // unscripted: Cancel
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text,
            "Save the changes to " + QDir::toNativeSeparators(Path("a.cfg")) + " before closing?");
  EXPECT_FALSE(dlg.Ended());
}

// What counts as an unsaved edit: any difference from what the last load, save
// or Default Config left, as a save would store it. Each case ends with
// Escape; an edit makes it ask (and the unscripted answer, Cancel, keeps the window).
TEST_F(MainWindowTest, UnsavedEditsAreDifferencesFromTheLastFileOrDefaults) {
  // All zero bytes in the file: every field of the record all ones, so the lists
  // show no selection and the window would store the Off flags as 1.
  WriteFile(Path("damaged.cfg"), Bytes(1792, 0x00));
  const struct {
    const char* what;
    std::function<void(Window&)> act;
    bool counts;
  } cases[] = {
      {"nothing", [](Window&) {}, false},
      {"a number typed, then the old one", [](Window& w) { TypeVideoLength(w.dlg, "5"), TypeVideoLength(w.dlg, "30"); },
       false},
      {"the same number with blanks", [](Window& w) { TypeVideoLength(w.dlg, " 30 "); }, false},
      {"a number", [](Window& w) { TypeVideoLength(w.dlg, "5"); }, true},
      {"a list", [](Window& w) { ChooseIn(w.dlg, IDC_LIST_LANGUAGE, 1); }, true},
      {"a list, then back",
       [](Window& w) {
         ChooseIn(w.dlg, IDC_LIST_LANGUAGE, 1);
         ChooseIn(w.dlg, IDC_LIST_LANGUAGE, 0);
       },
       false},
      {"the interval unit", [](Window& w) { ChooseIn(w.dlg, IDC_LIST_INTERVAL_UNIT, 1); }, true},
      {"an On pair whose dialog ended with OK",
       [](Window& w) {
         w.host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
         w.dlg.Button(IDC_RADIO_SMS_CTRL_ON)->click();
       },
       true},
      {"an On pair whose dialog was cancelled", [](Window& w) { w.dlg.Button(IDC_RADIO_SMS_CTRL_ON)->click(); }, false},
      {"a dialog's OK that changed the record", [](Window& w) { w.config.Set(field::SmsCtrlInterval, 9u); }, true},
      {"edits, then Default Config",
       [](Window& w) {
         TypeVideoLength(w.dlg, "5");
         w.host.QueueAnswer(IDYES);
         w.dlg.Button(IDC_BUTTON_DEFAULT)->click();
       },
       false},
      {"edits, then a save",
       [this](Window& w) {
         TypeVideoLength(w.dlg, "5");
         w.host.QueueSaveFile(Path("saved.cfg"));
         w.dlg.Button(IDC_BUTTON_SAVE)->click();
       },
       false},
      {"edits, then a cancelled save",
       [](Window& w) {
         TypeVideoLength(w.dlg, "5");
         w.host.QueueSaveFile(std::nullopt);
         w.dlg.Button(IDC_BUTTON_SAVE)->click();
       },
       true},
      {"a damaged file loaded, shown tidied",
       [this](Window& w) {
         w.host.QueueOpenFile(Path("damaged.cfg"));
         w.dlg.Button(IDC_BUTTON_LOAD)->click();
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    c.act(w);
    w.host.ClearRecords();
    QTest::keyClick(&w.dlg, Qt::Key_Escape);
    EXPECT_EQ(w.host.Messages().size(), c.counts ? 1u : 0u);
    EXPECT_EQ(w.Open(), c.counts);
  }
}

}  // namespace
}  // namespace camtune::test
