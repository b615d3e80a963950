#include "mms/CParamPwd.h"

#include <sodium.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <string_view>

#include "config/access/ParamAccess.h"
#include "mms/ParamPwdIds.h"
#include "platform/FrameworkMessages.h"
#include "platform/MessageBoxEx.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr int kPasswordFieldWidth = 20;

const QString kMsgWrongPassword = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Wrong Password!"));
const QString kUnavailableNotice =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "The 4G parameter view is not available in this build."));

const QString kCaption = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Please Input Password"));
const QString kOk = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "OK"));
const QString kCancel = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Cancel"));
const QString kPasswordLabel = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Password"));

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
  if (text.isDetached()) std::fill(text.begin(), text.end(), QChar());
  text.clear();
}
void Wipe(QByteArray& bytes) {
  if (bytes.isDetached()) sodium_memzero(bytes.data(), std::size_t(bytes.size()));
  bytes.clear();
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
  if (!ParamAccessConfigured()) {
    ClearEntry();
    EndDialog(IDCANCEL);
    return;
  }
  // QString::trimmed removes what the wide-character white-space test accepts:
  // space, tab, CR, LF, VT, FF and the Unicode spaces.
  QString typed = ItemText(IDC_PARAM_PASSWORD);
  ClearEntry();
  QString entry = typed.trimmed();
  QByteArray utf8 = entry.toUtf8();
  Wipe(entry);
  Wipe(typed);
  const bool typedSomething = !utf8.isEmpty();
  const bool matches =
      typedSomething && ParamAccessPasswordMatches(std::string_view(utf8.constData(), std::size_t(utf8.size())));
  Wipe(utf8);

  if (matches) {
    EndDialog(IDOK);
    return;
  }
  if (typedSomething)
    MessageBoxEx(this, Translated(kMsgWrongPassword), FrameworkCaption(), MsgIcon::None, MsgButtons::Ok, kEnglishUs);
  EndDialog(IDCANCEL);
}

}  // namespace camtune
