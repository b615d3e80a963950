#include "dialogs/CDigitCodeDlg.h"

#include "dialogs/RuleFeedback.h"

namespace camtune {

CDigitCodeDlg::CDigitCodeDlg(const DialogTemplate& dialogTemplate, int editId, const DigitCodeFeature& feature,
                             CameraConfig& config, QWidget* parent)
    : CLightDlg(dialogTemplate, parent), config_(config), editId_(editId), form_(feature) {
  HandleClicked(IDOK, [this] { ConfirmTextField(*this, form_, editId_, config_); });
}

bool CDigitCodeDlg::OnInitDialog() {
  form_.Open(config_);
  return CLightDlg::OnInitDialog();
}

void CDigitCodeDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  // The limit is set at every exchange: it stops typing a fifth character; a
  // longer text that came from a damaged record is the form's to refuse on OK.
  ExchangeTextField(dx, *this, form_, editId_);
}

}  // namespace camtune
