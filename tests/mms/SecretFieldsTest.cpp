// The program's password fields as a screen reader meets them: neither the
// code a dialog opens with nor a typed or deleted character reaches it.
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "AccessibleEventLog.h"
#include "MmsDialogFixture.h"
#include "dialogs/CPasswordDlg.h"
#include "dialogs/FeatureDialogIds.h"
#include "mms/CParamPwd.h"

namespace camtune::testing {
namespace {

using camtune::test::AccessibleEventLog;

bool OnlyStars(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'*'; });
}

class SecretFieldsTest : public MmsDialogTest {};

TEST_F(SecretFieldsTest, NoPasswordFieldGivesOutAPlainCharacter) {
  struct Field {
    const char* what;
    std::function<std::unique_ptr<CDialogEx>()> open;
    int id;
  };
  const Field fields[] = {
      {"the camera password", [this] { return std::make_unique<CPasswordDlg>(config); }, IDC_PASSWORD},
      {"the parameter view password", [] { return std::make_unique<CParamPwd>(); }, IDC_PARAM_PASSWORD},
      {"the SMTP password", [this] { return std::make_unique<CMmsSetupDlg>(config, presets, providers); },
       IDC_SMTP_PASSWORD},
      {"the FTP password", [this] { return std::make_unique<CMmsSetupDlg>(config, presets, providers); },
       IDC_FTP_PASSWORD},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.what);
    AccessibleEventLog log;
    std::unique_ptr<CDialogEx> dialog = f.open();
    Open(*dialog);  // fills the field from the record
    QLineEdit* edit = dialog->Edit(f.id);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->echoMode(), QLineEdit::Normal);
    edit->setEnabled(true);  // the mail and FTP fields wait for their option
    Type(*dialog, f.id, "2580");
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(edit->text(), "258");

    const auto events = AccessibleEventLog::TextEventsOf(edit);
    EXPECT_GE(events.size(), 4u);  // each key and the deletions
    for (const auto& e : events)
      for (const QString& text : e.texts) EXPECT_TRUE(OnlyStars(text)) << e.type << " " << text.toStdString();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()), "***");
    EXPECT_EQ(field->text(QAccessible::Value), "***");
  }
}

}  // namespace
}  // namespace camtune::testing
