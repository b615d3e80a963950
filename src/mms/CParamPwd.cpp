/*
 * Asks once for a password and turns the typed text into a dialog result. The constructor builds
 * the window from one static template, and where no password is configured it shows a notice and
 * disables the field. OK copies the text, empties the field, has CheckParamEntry judge the copy
 * and wipes that copy before it acts on the outcome. OK and Cancel both go through ClearEntry, so
 * the field is empty by the time either one closes the dialog.
 */
#include "mms/CParamPwd.h"

#include <QString>
#include <algorithm>
#include <string_view>

#include "config/access/ParamAccess.h"
#include "config/forms/ParamPasswordForm.h"
#include "mms/ParamPwdIds.h"
#include "platform/FrameworkMessages.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr int kPasswordFieldWidth = 20;

QString Text(std::string_view source) { return QString::fromUtf8(source.data(), qsizetype(source.size())); }

const QString kMsgWrongPassword = Text(param_password::kWrongPassword);
const QString kUnavailableNotice = Text(param_password::kUnavailable);
const QString kCaption = Text(param_password::kCaption);
const QString kOk = Text(param_password::kOk);
const QString kCancel = Text(param_password::kCancel);
const QString kPasswordLabel = Text(param_password::kPasswordLabel);

const DialogTemplate& ParamPwdTemplate() {
  static const DialogTemplate t{
      .id = IDD_PARAM_PWD,
      .caption = kCaption,
      .controls = {
          {IDC_PARAM_PWD_FRAME, ControlKind::GroupBox, "", {0, 0, 1, 2}},
          {IDC_PARAM_PASSWORD_LABEL, ControlKind::Label, kPasswordLabel, {0, 0, 1, 1, IDC_PARAM_PWD_FRAME}},
          {IDC_PARAM_PASSWORD,
           ControlKind::Edit,
           "",
           {0, 1, 1, 1, IDC_PARAM_PWD_FRAME},
           ControlStyle::Password,
           kPasswordFieldWidth},
          {IDC_PARAM_UNAVAILABLE,
           ControlKind::Label,
           kUnavailableNotice,
           {1, 0, 1, 2, IDC_PARAM_PWD_FRAME},
           ControlStyle::Hidden},
          {IDOK, ControlKind::DefaultPushButton, kOk, {1, 0}},
          {IDCANCEL, ControlKind::PushButton, kCancel, {1, 1}},
      }};
  return t;
}

// Overwrites a text this code alone holds, so the typed password does not stay
// behind in freed memory.
void Wipe(QString& text) {
  // Writing to a QString that shares its buffer first makes a private copy, so the fill would
  // blank the copy and leave the shared characters as they were.
  if (text.isDetached()) std::fill(text.begin(), text.end(), QChar());
  text.clear();
}

}  // namespace

CParamPwd::CParamPwd(QWidget* parent) : CDialogEx(ParamPwdTemplate(), parent) {
  HandleClicked(IDOK, [this] { OnBnClickedOk(); });
  if (!ParamAccessConfigured()) {
    // Nothing could ever match: say so at once instead of taking a password.
    ShowItem(IDC_PARAM_UNAVAILABLE, true);
    EnableItem(IDC_PARAM_PASSWORD, false);
  }
}

void CParamPwd::ClearEntry() { SetItemText(IDC_PARAM_PASSWORD, QString()); }

void CParamPwd::OnCancel() {
  ClearEntry();
  CDialogEx::OnCancel();
}

void CParamPwd::OnBnClickedOk() {
  QString typed = ItemText(IDC_PARAM_PASSWORD);
  ClearEntry();
  // The view borrows the buffer of `typed`, so Wipe has to wait until the check has returned.
  const ParamEntryOutcome outcome =
      CheckParamEntry(std::u16string_view(reinterpret_cast<const char16_t*>(typed.utf16()), std::size_t(typed.size())));
  Wipe(typed);
  if (outcome == ParamEntryOutcome::Matched) {
    EndDialog(IDOK);
    return;
  }
  // An outcome that is neither Matched nor Wrong closes the prompt without a message.
  if (outcome == ParamEntryOutcome::Wrong)
    MessageBoxEx(this, Translated(kMsgWrongPassword), FrameworkCaption(), MsgIcon::None, MsgButtons::Ok, kEnglishUs);
  EndDialog(IDCANCEL);
}

}  // namespace camtune
