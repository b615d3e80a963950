#include "dialogs/CDigitCodeDlg.h"

#include "dialogs/RuleFeedback.h"

namespace camtune {

CDigitCodeDlg::CDigitCodeDlg(const DialogTemplate& dialogTemplate, int editId, const DigitCodeFeature& feature,
                             CameraConfig& config, QWidget* parent)
    : CLightDlg(dialogTemplate, parent), config_(config), editId_(editId), feature_(feature) {
  HandleClicked(IDOK, [this] {
    ConfirmChecked(
        *this, [this] { return feature_.Judge(text_.toStdU16String()); },
        [this](const auto& value) { config_.Set(feature_.code, value); });
  });
}

bool CDigitCodeDlg::OnInitDialog() {
  text_ = QString::fromStdU16String(feature_.Open(config_));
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
