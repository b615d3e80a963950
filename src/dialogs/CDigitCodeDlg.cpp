#include "dialogs/CDigitCodeDlg.h"

#include "dialogs/RuleFeedback.h"

namespace camtune {

CDigitCodeDlg::CDigitCodeDlg(const DialogTemplate& dialogTemplate, int editId, DigitField code, DigitCodeKind kind,
                             CameraConfig& config, QWidget* parent)
    : CLightDlg(dialogTemplate, parent), config_(config), editId_(editId), code_(code), kind_(kind) {
  HandleClicked(IDOK, [this] {
    ConfirmChecked(
        *this, [this] { return ParseDigitCode(text_.toStdU16String(), kind_); },
        [this](const auto& value) { config_.Set(code_, value); });
  });
}

bool CDigitCodeDlg::OnInitDialog() {
  text_ = QString::fromStdU16String(FormatDigitCode(config_.Get(code_)));
  return CLightDlg::OnInitDialog();
}

void CDigitCodeDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  dx.Text(editId_, text_);
  // Set at every exchange: stops typing a fifth character, and refuses on OK a
  // longer text that came from a damaged record.
  dx.MaxChars(editId_, text_, int(kDigitCodeLength));
}

}  // namespace camtune
