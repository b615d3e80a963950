// Drives the main settings window offscreen through a scripted modal host.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "UserKeys.h"
#include "app/CCamPanelDlg.h"
#include "platform/ScriptedModalHost.h"
#include "resources/ResourceIds.h"

namespace camtune::test {

using Bytes = std::vector<std::uint8_t>;

// A dialog with only OK and Cancel: stands in for a feature dialog.
inline std::unique_ptr<CDialogEx> StubDialog(int templateId, QWidget* owner) {
  DialogTemplate t;
  t.id = templateId;
  t.controls = {{IDOK, ControlKind::DefaultPushButton, "OK", {0, 0}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", {0, 1}}};
  return std::make_unique<CDialogEx>(t, owner);
}

// The returned lambda keeps only the template id and ignores the configuration it is handed, so
// pressing OK in a stub leaves the record untouched.
inline FeatureDialogFactory StubFactory(int templateId) {
  return [templateId](CameraConfig&, QWidget* owner) { return StubDialog(templateId, owner); };
}

// Each entry gets a different template id, which lets a test tell from the host's records which
// dialog a button opened.
inline FeatureDialogs StubDialogs() {
  FeatureDialogs d;
  d.password = StubFactory(131);
  d.serialNumber = StubFactory(132);
  d.timeLapse = StubFactory(133);
  d.orgName = StubFactory(134);
  d.smsCtrl = StubFactory(138);
  d.timer = StubFactory(130);
  d.mmsSetup = StubFactory(135);
  return d;
}

class MainWindowTest : public ::testing::Test {
 protected:
  // Declaration order matters: the host is installed before the window exists, and the window,
  // built on config, is destroyed before config and the host.
  ScriptedModalHost host;
  ScopedModalHost use{host};
  CameraConfig config;
  CCamPanelDlg dlg{config, StubDialogs()};
  QTemporaryDir dir;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    dlg.PrepareModalRun();  // opens the window: lists filled, defaults applied and shown
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // What the user does.
  void Type(int editId, const QString& text) {
    // Cleared first because key clicks insert into the text already there; an empty text simply
    // leaves the field empty.
    dlg.Edit(editId)->clear();
    QTest::keyClicks(dlg.Edit(editId), text);
  }
  void Choose(int listId, int index) {
    dlg.List(listId)->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit dlg.List(listId)->activated(index);
  }
  void Click(int buttonId) { dlg.Button(buttonId)->click(); }

  void Load(const QString& path) {
    // The answer must be queued before the click, which runs the handler, file dialog included,
    // before it returns.
    host.QueueOpenFile(path);
    Click(IDC_BUTTON_LOAD);
  }
  void Save(const QString& path) {
    host.QueueSaveFile(path);
    Click(IDC_BUTTON_SAVE);
  }

  QString Shown(int id) const { return dlg.ItemText(id); }

  static void WriteFile(const QString& path, const Bytes& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  static Bytes ReadFile(const QString& path) {
    QFile f(path);
    // A missing file reads the same as an empty one, so callers check the size before taking
    // offsets.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.readAll();
    return Bytes(data.begin(), data.end());
  }
  // Puts bytes written by hand at an offset of a file image.
  static void Put(Bytes& file, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    // Overwrites in place and never grows the image: offset plus the byte count must stay within
    // the file's size.
    std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t(offset));
  }
};

}  // namespace camtune::test
