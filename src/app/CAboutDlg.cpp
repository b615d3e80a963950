/*
 * Supplies the About box's content: a template built for each box sets an icon, two lines of text
 * and an OK button side by side.
 */
#include "app/CAboutDlg.h"

#include "config/forms/FeatureDialogTexts.h"
#include "resources/AppTexts.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace camtune {
namespace {

DialogTemplate AboutTemplate() {
  using K = ControlKind;
  DialogTemplate t;
  t.id = IDD_ABOUTBOX;
  t.caption = kAboutCaption;
  // The icon spans rows 0 and 1, so both texts fit beside it.
  t.controls = {
      {IDC_STATIC, K::Icon, "", {0, 0, 2, 1, 0, Qt::AlignTop}},
      {IDC_STATIC, K::Label, kAboutLine1, {0, 1}},
      {IDC_STATIC, K::Label, kAboutLine2, {1, 1}},
      {IDOK, K::DefaultPushButton, QString::fromUtf8(dialog_text::kOk), {0, 2}},
  };
  return t;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialogEx(AboutTemplate(), parent) {
  setWindowIcon(LoadResourceIcon(IDR_MAINFRAME));
}

}  // namespace camtune
