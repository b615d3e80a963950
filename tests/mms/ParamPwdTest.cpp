// The parameter password prompt, driven offscreen as a user drives it, against
// a hash the test makes itself.
#include <gtest/gtest.h>
#include <sodium.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "config/access/ParamAccess.h"
#include "mms/CParamPwd.h"
#include "mms/ParamPwdIds.h"
#include "platform/ScriptedModalHost.h"

namespace camtune {
namespace {

// Plain ASCII on purpose: the fixture hashes its Latin-1 bytes while later tests pass
// toStdString(), which is UTF-8, and the two agree only for ASCII.
const QString kPassword = QStringLiteral("Kq7#pX2!mR9$vL4@");

// Makes one hash for the whole suite, since hashing is slow by design, then installs it before
// each test and removes it afterwards. Run() queues the user's part first and then blocks in
// DoModal().
class ParamPwdTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // sodium_init() gives 0 the first time, 1 when already initialised and -1 on failure, so
    // anything from 0 up will do.
    ASSERT_GE(sodium_init(), 0);
    const QByteArray pw = kPassword.toLatin1();
    char hash[crypto_pwhash_STRBYTES];
    // The smallest limits: the prompt verifies whatever limits the hash names.
    ASSERT_EQ(crypto_pwhash_str(hash, pw.constData(), std::size_t(pw.size()), crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    // Reached only when hashing succeeded, as a failed ASSERT returns early and leaves hash_
    // empty.
    hash_ = hash;
  }
  void SetUp() override { SetParamAccessHash(hash_); }
  // The hash outlives the fixture, so it is cleared to keep later tests in the same program from
  // finding it.
  void TearDown() override { SetParamAccessHash({}); }

  // Runs a prompt modally, as the MMS / 4G dialog does; `act` plays the user.
  int Run(CParamPwd& prompt, const std::function<void(CDialogEx&)>& act) {
    // Queued before DoModal(), which does not return until the prompt ends. Capturing by reference
    // is fine because `act` lives until Run() returns.
    host.QueueDialog([&](CDialogEx& d) {
      d.show();
      act(d);
    });
    return prompt.DoModal();
  }

  // The character travels as the event's text, so no key code or keyboard layout matters. The
  // event goes straight to the field, whatever has the focus, and a disabled field ignores it.
  static void Type(CDialogEx& d, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(d.Edit(IDC_PARAM_PASSWORD), &press);
    }
  }

  // Read after DoModal() has returned but while the prompt still exists, so the prompt itself must
  // have emptied the field.
  static void ExpectFieldCleared(CParamPwd& prompt) { EXPECT_EQ(prompt.ItemText(IDC_PARAM_PASSWORD), QString()); }

  static inline std::string hash_;
  ScriptedModalHost host;
  // Declared after `host` so that it is destroyed first and never refers to a host already gone.
  ScopedModalHost use{host};
};

TEST_F(ParamPwdTest, LooksAsTheUserExpects) {
  CParamPwd prompt;
  prompt.PrepareModalRun();
  EXPECT_EQ(prompt.TemplateId(), 137);
  EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Please Input Password"));
  QLineEdit* field = prompt.Edit(IDC_PARAM_PASSWORD);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(field->isEnabled());
  // focusWidget() names the child that would take the focus, so this holds even when the window is
  // not active.
  EXPECT_EQ(prompt.focusWidget(), field);
  EXPECT_EQ(prompt.Label(IDC_PARAM_PASSWORD_LABEL)->text(), QStringLiteral("Password"));
  EXPECT_EQ(prompt.Label(IDC_PARAM_PASSWORD_LABEL)->buddy(), field);
  EXPECT_EQ(prompt.GroupBox(IDC_PARAM_PWD_FRAME)->title(), QString());
  // Being the default button is what lets Enter in the field press OK.
  EXPECT_TRUE(static_cast<QPushButton*>(prompt.Button(IDOK))->isDefault());
  EXPECT_EQ(prompt.Button(IDCANCEL)->text(), QStringLiteral("Cancel"));
  EXPECT_FALSE(prompt.IsItemShown(IDC_PARAM_UNAVAILABLE));
  EXPECT_FALSE(prompt.BackgroundColour().isValid()) << "the prompt keeps the platform's colours";
}

struct EntryCase {
  const char* name;
  QString entry;
  bool pasted;      // set as a paste would, for white space no key types
  bool pressEnter;  // Enter instead of a click on OK
  int result;
  bool wrongPasswordShown;
  // 0 where nothing is left after trimming: the prompt then ends as cancelled, with no hash run
  // and no message.
  int checks;  // hash checks run
};

// White space is dropped at the ends only: two spaces, the 16 characters and three spaces make 21
// typed, and the middle 16 match. A space inside makes 17 that do not. A wrong entry ends the
// prompt with IDCANCEL instead of asking again.
TEST_F(ParamPwdTest, OneAttemptPerPrompt) {
  const EntryCase cases[] = {
      {"spaces around", "  " + kPassword + "   ", false, false, IDOK, false, 1},
      {"Enter key", kPassword, false, true, IDOK, false, 1},
      {"tab, CR LF, ideographic space", "\t" + kPassword + QStringLiteral(u"\r\n\u3000"), true, false, IDOK, false, 1},
      {"one letter's case", QStringLiteral("Kq7#pX2!mr9$vL4@"), false, false, IDCANCEL, true, 1},
      {"inner space", QStringLiteral("Kq7#pX2! mR9$vL4@"), false, false, IDCANCEL, true, 1},
      {"empty", QString(), false, false, IDCANCEL, false, 0},
      {"spaces only", QStringLiteral("    "), false, true, IDCANCEL, false, 0},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The host serves every case, so without this the second wrong password would find two
    // messages, not one.
    host.ClearRecords();
    // The counter runs on across prompts, so only the difference counts.
    const std::uint64_t checksBefore = ParamAccessChecksRun();
    CParamPwd prompt;
    const int result = Run(prompt, [&](CDialogEx& d) {
      // insert() takes control characters such as tab and CR LF, which the field would not accept
      // as typed keys.
      if (c.pasted)
        d.Edit(IDC_PARAM_PASSWORD)->insert(c.entry);
      else
        Type(d, c.entry);
      if (c.pressEnter)
        QTest::keyClick(d.Edit(IDC_PARAM_PASSWORD), Qt::Key_Return);
      else
        d.Button(IDOK)->click();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ParamAccessChecksRun() - checksBefore, std::uint64_t(c.checks));
    if (c.wrongPasswordShown) {
      // Fatal, because the next line indexes the first message.
      ASSERT_EQ(host.Messages().size(), 1u);
      const MessageRequest& m = host.Messages()[0];
      EXPECT_EQ(m.text, QStringLiteral("Wrong Password!"));
      EXPECT_EQ(m.caption, QStringLiteral("camtune"));
      EXPECT_EQ(m.owner, &prompt);
      EXPECT_EQ(m.icon, MsgIcon::None);
      EXPECT_EQ(m.buttons, MsgButtons::Ok);
    } else {
      EXPECT_TRUE(host.Messages().empty());
    }
    ExpectFieldCleared(prompt);
  }
}

TEST_F(ParamPwdTest, EveryWayToCancelChecksNothingAndClearsTheBox) {
  const std::pair<const char*, std::function<void(CDialogEx&)>> ways[] = {
      {"Cancel button", [](CDialogEx& d) { d.Button(IDCANCEL)->click(); }},
      {"Escape key", [](CDialogEx& d) { QTest::keyClick(d.Edit(IDC_PARAM_PASSWORD), Qt::Key_Escape); }},
      {"close box", [](CDialogEx& d) { d.close(); }},
  };
  for (const auto& way : ways) {
    const char* name = way.first;
    const std::function<void(CDialogEx&)>& cancel =
        way.second;  // not a structured binding: older clang cannot capture those
    SCOPED_TRACE(name);
    const std::uint64_t checksBefore = ParamAccessChecksRun();
    CParamPwd prompt;
    const int result = Run(prompt, [&](CDialogEx& d) {
      Type(d, kPassword);  // even the right password is not taken without OK
      cancel(d);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ParamAccessChecksRun(), checksBefore);
    EXPECT_TRUE(host.Messages().empty());
    ExpectFieldCleared(prompt);
  }
}

TEST_F(ParamPwdTest, WithoutAHashThePromptSaysSoAndNeverChecks) {
  // Undoes what SetUp() installed, and must come before the prompt opens.
  SetParamAccessHash({});
  ASSERT_FALSE(ParamAccessConfigured());
  const std::uint64_t checksBefore = ParamAccessChecksRun();
  CParamPwd prompt;
  const int result = Run(prompt, [&](CDialogEx& d) {
    EXPECT_TRUE(d.IsItemShown(IDC_PARAM_UNAVAILABLE));
    EXPECT_EQ(d.Label(IDC_PARAM_UNAVAILABLE)->text(),
              QStringLiteral("The 4G parameter view is not available in this build."));
    EXPECT_FALSE(d.IsItemEnabled(IDC_PARAM_PASSWORD));
    EXPECT_EQ(d.focusWidget(), d.Button(IDOK));
    Type(d, kPassword);
    EXPECT_EQ(d.ItemText(IDC_PARAM_PASSWORD), QString()) << "a disabled field takes no typing";
    // OK is the only button pressed here, yet the result is IDCANCEL: with no hash, no entry can
    // be accepted.
    d.Button(IDOK)->click();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(host.Messages().empty());
  // Asks the check directly, past the prompt: without a hash it refuses even the right password
  // and leaves the counter alone.
  EXPECT_FALSE(ParamAccessPasswordMatches(kPassword.toStdString()));
  EXPECT_EQ(ParamAccessChecksRun(), checksBefore);
}

TEST_F(ParamPwdTest, AHashThatIsNoArgon2StringMatchesNothing) {
  SetParamAccessHash(kPassword.toStdString());  // a clear-text password put where the hash belongs
  // Configured means only that some text is set, not that it is a usable hash.
  EXPECT_TRUE(ParamAccessConfigured());
  // Both sides hold the same text, so a plain comparison would match; this shows the stored value
  // is only ever treated as a hash.
  EXPECT_FALSE(ParamAccessPasswordMatches(kPassword.toStdString()));
}

}  // namespace
}  // namespace camtune
