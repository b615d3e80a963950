// Shared set-up for the feature dialog tests: a record with the factory
// defaults, a scripted modal host that records every message box, and typing
// into a field the way a user does.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/CameraConfig.h"
#include "platform/CDialogEx.h"
#include "platform/ScriptedModalHost.h"

namespace camtune::testing {

// The user's locale for a scope, as QLocale's default (what the dialogs read).
class ScopedLocale {
 public:
  explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~ScopedLocale() { QLocale::setDefault(old_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale old_;
};

// The framework's own texts, as the user sees them.
inline const QString kByteRangeText = QStringLiteral(u"请输入一个 0 至 255 之间的整数。");

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() { ApplyDefaults(config); }

  // Opens the dialog as a modal run would (OnInitDialog, first focus) and shows it.
  static void Open(CDialogEx& dlg) {
    dlg.PrepareModalRun();
    dlg.show();
  }

  // Replaces a field's text by typing, so input limits apply as for a user.
  static void Type(CDialogEx& dlg, int id, const QString& text) {
    QLineEdit* edit = dlg.Edit(id);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(edit, c.toLatin1());
      } else {  // QTest only knows ASCII keys; a key event with text types the rest
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
      }
    }
  }

  static bool StillOpen(const CDialogEx& dlg) { return dlg.result() == 0 && !dlg.Ended(); }

  std::vector<std::uint8_t> Bytes(std::size_t offset, std::size_t count) const {
    return {config.Image().begin() + offset, config.Image().begin() + offset + count};
  }
  void SetBytes(std::size_t offset, const std::vector<std::uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), config.Image().begin() + offset);
  }

  // After OK: with a `message`, exactly that message was shown, the dialog is
  // still open and the record holds `before` at `offset`; without one, the
  // dialog closed with IDOK having stored `stored` there.
  void ExpectOkOutcome(const CDialogEx& dlg, const QString& message, std::size_t offset,
                       const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& stored) const {
    if (!message.isEmpty()) {
      ExpectOwnMessages({message});
      EXPECT_TRUE(StillOpen(dlg));
      EXPECT_EQ(Bytes(offset, before.size()), before);
    } else {
      EXPECT_TRUE(host.Messages().empty());
      EXPECT_EQ(dlg.result(), IDOK);
      EXPECT_EQ(Bytes(offset, stored.size()), stored);
    }
  }

  // The dialog's own English messages: no owner, one-space caption, warning icon, OK.
  void ExpectOwnMessages(const std::vector<QString>& texts) const {
    ASSERT_EQ(host.Messages().size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const MessageRequest& m = host.Messages()[i];
      EXPECT_EQ(m.text, texts[i]);
      EXPECT_EQ(m.owner, nullptr);
      EXPECT_EQ(m.caption, QStringLiteral(" "));
      EXPECT_EQ(m.icon, MsgIcon::Warning);
      EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
  }

  // A framework message: owned by the dialog, the application's name as caption,
  // and the refused field focused with its whole text selected.
  void ExpectFrameworkRefusal(CDialogEx& dlg, int fieldId, const QString& text) const {
    ASSERT_EQ(host.Messages().size(), 1u);
    const MessageRequest& m = host.Messages()[0];
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.owner, &dlg);
    EXPECT_EQ(m.caption, QStringLiteral("camtune"));
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(dlg.focusWidget(), dlg.Item(fieldId));
    EXPECT_EQ(dlg.Edit(fieldId)->selectedText(), dlg.Edit(fieldId)->text());
    EXPECT_TRUE(StillOpen(dlg));
  }

  CameraConfig config;
  ScriptedModalHost host;
  ScopedModalHost use{host};
};

}  // namespace camtune::testing
