// Any 1792-byte record shown in the windows: the main window refreshed from it,
// every feature dialog opened on it from its button with OK pressed, then the
// main window's collect. Nothing may crash or read outside a list, the carrier
// catalogue or the mail-provider presets, and no window writes the reserved
// spans. A shorter input is padded with zeros, a longer one cut.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "app/CCamPanelDlg.h"
#include "config/CameraConfig.h"
#include "platform/ScriptedModalHost.h"
#include "resources/ResourceIds.h"

namespace {

using namespace camtune;

// The buttons that open a dialog on the record, in the window's order.
constexpr int kDialogButtons[] = {
    IDC_RADIO_PASSWORD_ON, IDC_RADIO_SERIAL_NO_ON, IDC_RADIO_TIME_LAPSE_ON, IDC_RADIO_ORG_NAME_ON,
    IDC_RADIO_SMS_CTRL_ON, IDC_BUTTON_TIMER,       IDC_BUTTON_MMS,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Never a real window from the fuzzer, whatever display the shell has.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(*argc, *argv);
  QApplication::setApplicationName(QStringLiteral("camtune"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScriptedModalHost host;
  ScopedModalHost use{host};
  CameraConfig config;
  {
    CCamPanelDlg window{config};
    window.PrepareModalRun();  // opens on the defaults, as at start-up
    config.Image().fill(0);
    std::copy_n(data, std::min(size, kConfigSize), config.Image().begin());
    const CameraConfig loaded = config;
    window.RefreshControls();  // what a load does after reading the file

    for (const int button : kDialogButtons) {
      host.QueueDialog([](CDialogEx& dialog) { dialog.Button(IDOK)->click(); });
      window.Button(button)->click();
    }
    window.CollectControls();

    for (const FieldInfo& f : kLayout) {
      if (f.encoding != Encoding::Reserved) continue;
      fuzz::Require(std::equal(config.Bytes(f).begin(), config.Bytes(f).end(), loaded.Bytes(f).begin()),
                    "no window writes a reserved span");
    }
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
