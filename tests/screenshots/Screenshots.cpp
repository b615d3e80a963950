// Renders every window of the program in its main states into PNG files, so
// that anyone can look at them: camtune_screenshots <output folder> [locale...].
// The windows as written go to the folder itself, each locale's (de_DE, zh_CN)
// to a subfolder of that name.
// It asserts nothing about pixels; it fails only when a picture cannot be written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "app/CAboutDlg.h"
#include "app/CCamPanelApp.h"
#include "app/CCamPanelDlg.h"
#include "config/ConfigFile.h"
#include "config/access/ParamAccess.h"
#include "mms/CMmsSetupDlg.h"
#include "mms/CParamPwd.h"
#include "mms/CProviderDlg.h"
#include "mms/MmsSetupIds.h"
#include "mms/ParamPwdIds.h"
#include "mms/ProviderIds.h"
#include "platform/FrameworkMessages.h"
#include "platform/QtModalHost.h"
#include "platform/ScriptedModalHost.h"
#include "platform/Translation.h"
#include "resources/AppTexts.h"
#include "resources/ResourceIds.h"
#include "resources/Translations.h"

namespace camtune {
namespace {

bool Shoot(QWidget& window, const QDir& out, const QString& name) {
  window.adjustSize();
  const QString path = out.filePath(name + QStringLiteral(".png"));
  const bool ok = window.grab().save(path);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(path));
  return ok;
}

// A file written elsewhere: list values out of range and an Off flag of 2.
QString WriteDamagedFile(const QTemporaryDir& dir) {
  QByteArray file(1792, '\0');
  file[0x004] = char(0xF9);  // ImageSize 7
  file[0x0CC] = char(0x01);  // Language 0xFFFFFFFF
  file[0x0CD] = char(0x01);
  file[0x0CE] = char(0x01);
  file[0x0CF] = char(0x01);
  file[0x11C] = char(0xFE);  // PasswordOff 2
  file[0x448] = char(0xBF);  // CaptureInterval 65: 5 min
  QString path = dir.filePath(QStringLiteral("damaged.cfg"));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(file);
  return path;
}

// The provider database chooser on a small database of its own (never the
// system's, whose contents change): as it opens on the catalogue's country,
// with the view open and locked, and a search that the chosen country does not
// answer, which lists the other countries' providers.
bool ShootProviderChooser(const QDir& out) {
  ProviderData data;
  const ProviderApn contract{"internet", "Contract", "web", "web", {}, {}, {}};
  const ProviderApn prepaid{"pp.vodafone.co.uk", "Prepaid", "wap", "wap", {}, {}, {}};
  const ProviderApn mms{"wap.vodafone.co.uk", {},    "wap", "wap", "http://mms.vodafone.co.uk/servlets/mms",
                        "212.183.137.12",     "8799"};
  const ProviderApn web{"web.vodafone.de", {}, {}, {}, {}, {}, {}};
  data.countries.push_back({"AT", "Austria", {{"A1", {{"a1.net", {}, "ppp@a1plus.at", "ppp", {}, {}, {}}}, {}}}});
  data.countries.push_back({"DE", "Germany", {{"Vodafone", {web}, {}}}});
  data.countries.push_back({"GB", "United Kingdom", {{"Vodafone", {contract, prepaid}, {mms}}, {"Three", {}, {}}}});
  bool ok = true;
  for (const bool masked : {false, true}) {
    CProviderDlg dlg(data, masked, "GB");
    dlg.PrepareModalRun();
    ok &= Shoot(dlg, out, masked ? QStringLiteral("provider-chooser-locked") : QStringLiteral("provider-chooser"));
  }
  CProviderDlg dlg(data, false, "AT");
  dlg.PrepareModalRun();
  dlg.Edit(IDC_PROVIDER_SEARCH)->insert(QStringLiteral("vodafone"));  // as if typed
  ok &= Shoot(dlg, out, QStringLiteral("provider-chooser-search"));
  return ok;
}

// The MMS / 4G dialog in its modes and with each Data Option, on a record that
// fills every field.
bool ShootMmsSetup(const QDir& out) {
  CameraConfig record;
  ApplyDefaults(record);
  record.Set(field::CountryIndex, 36);  // United Kingdom, Vodafone
  record.Set(field::CarrierIndex, 7);
  record.Set(field::MmsOption, 0);
  record.Set(field::SmtpType, 1);  // Gmail
  const std::pair<TextField, const char16_t*> texts[] = {
      {field::MmsApn, u"my.apn.example"},
      {field::MmscUrl, u"http://mmsc.example.net:8002/mms"},
      {field::MmsProxy, u"192.168.100.200"},
      {field::MmsPort, u"8080"},
      {field::DataApn, u"internet.example"},
      {field::SmtpEmail, u"trailcam@example.com"},
      {field::SmtpPassword, u"app password"},
      {field::Phone1, u"+447700900123"},
      {field::Phone2, u"+447700900456"},
      {field::Mailbox1, u"me@example.org"},
      {field::Mailbox2, u"ranger@example.org"},
      {field::FtpServer, u"ftp.example.org"},
      {field::FtpPort, u"21"},
      {field::FtpAccount, u"camera"},
      {field::FtpPassword, u"ftp secret"},
      {field::FtpDirectory, u"cams/north-gate"},
  };
  for (const auto& [f, text] : texts) record.SetText(f, text);

  bool ok = true;
  const auto shoot = [&](const CameraConfig& c, const QString& name, bool unlock = false) {
    CameraConfig copy = c;
    CMmsSetupDlg dlg(copy);
    dlg.PrepareModalRun();
    if (unlock) {  // as after the password prompt was passed
      dlg.SetChecked(IDC_SHOW_PARAMETERS, true);
      dlg.ShowParameters(true);
    }
    ok &= Shoot(dlg, out, name);
  };
  shoot(record, QStringLiteral("mms-auto-locked"));
  shoot(record, QStringLiteral("mms-auto-unlocked"), true);
  CameraConfig manual = record;
  manual.Set(field::ApnMode, 1);
  shoot(manual, QStringLiteral("mms-manual"));
  const char* dataNames[] = {"mms-data-smtp", "mms-data-ftp", "mms-data-off"};
  for (std::uint32_t d = 0; d < 3; ++d) {
    CameraConfig c = record;
    c.Set(field::DataOption, d);
    shoot(c, QString::fromLatin1(dataNames[d]));
  }
  return ok;
}

int Run(const QDir& out) {
  ScriptedModalHost host;
  ScopedModalHost use(host);
  bool ok = true;

  CameraConfig config;
  FeatureDialogs dialogs = DefaultFeatureDialogs();
  {
    CCamPanelDlg main(config, dialogs);
    main.PrepareModalRun();
    ok &= Shoot(main, out, QStringLiteral("main-fresh"));

    QTemporaryDir dir;
    host.QueueOpenFile(WriteDamagedFile(dir));
    main.LoadConfigFile();
    ok &= Shoot(main, out, QStringLiteral("main-damaged-file"));

    // Opened with a file, as `camtune FILE`, "Open with" or a drop open it: the
    // file's settings, not the defaults, and no message.
    {
      CameraConfig record;
      ApplyDefaults(record);
      record.Set(field::CaptureMode, 2u);
      record.Set(field::Language, 3u);
      record.Set(field::VideoLength, 20u);
      record.Set(field::PasswordOff, 0u);
      const QString path = dir.filePath(QStringLiteral("menu.cfg"));
      CameraConfig opened;
      CCamPanelDlg window(opened, dialogs);
      window.LoadAtStart(path);
      host.ClearRecords();
      ok &= SaveConfigFile(QFile::encodeName(path).toStdString(), record).ok;
      window.PrepareModalRun();
      QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);  // as the modal run does first
      ok &= host.Messages().empty();
      ok &= Shoot(window, out, QStringLiteral("main-opened-with-file"));
    }

    // The question before the window closes over an unsaved edit, as the
    // window asks it (unscripted here: Cancel, and the window stays).
    main.SetItemText(IDC_EDIT_VIDEO_LENGTH, QStringLiteral("20"));
    host.ClearRecords();
    main.reject();
    if (host.Messages().size() != 1) return 1;
    ok &= Shoot(*QtModalHost::BuildMessageBox(host.Messages().front()), out, QStringLiteral("message-unsaved-edits"));

    // Every dialog the main window opens, as it first shows itself.
    const std::pair<const char*, FeatureDialogFactory*> features[] = {
        {"timer", &dialogs.timer},          {"password", &dialogs.password}, {"serial-number", &dialogs.serialNumber},
        {"time-lapse", &dialogs.timeLapse}, {"org-name", &dialogs.orgName},  {"sms-control", &dialogs.smsCtrl},
        {"mms-setup", &dialogs.mmsSetup},
    };
    for (const auto& [name, factory] : features) {
      if (!*factory) continue;
      std::unique_ptr<CDialogEx> dialog = (*factory)(config, &main);
      dialog->PrepareModalRun();
      ok &= Shoot(*dialog, out, QString::fromLatin1(name));
    }
  }
  ok &= ShootMmsSetup(out);
  ok &= ShootProviderChooser(out);

  CAboutDlg about;
  about.PrepareModalRun();
  ok &= Shoot(about, out, QStringLiteral("about"));

  // The parameter password prompt with a few characters typed, and as a build
  // without a parameter access hash shows it. Only whether a hash is set
  // changes the look, so a stand-in string does here.
  for (const bool configured : {true, false}) {
    SetParamAccessHash(configured ? "stand-in" : "");
    CParamPwd prompt;
    prompt.PrepareModalRun();
    if (configured) prompt.SetItemText(IDC_PARAM_PASSWORD, QStringLiteral("typed"));
    ok &= Shoot(prompt, out,
                configured ? QStringLiteral("param-password") : QStringLiteral("param-password-unavailable"));
  }
  SetParamAccessHash({});

  // The framework's Chinese messages need CJK glyphs; one of each kind of box.
  const std::pair<const char*, MessageRequest> boxes[] = {
      {"message-number-refused", {nullptr, Translated(kMsgNeedUnsignedNumber), FrameworkCaption(), MsgIcon::Warning}},
      {"message-restore-defaults",
       {nullptr, Translated(kMsgRestoreDefaults), Translated(kCaptionDefault), MsgIcon::Question, MsgButtons::YesNo}},
  };
  for (const auto& [name, request] : boxes) ok &= Shoot(*QtModalHost::BuildMessageBox(request), out, name);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace camtune

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  camtune::CCamPanelApp::SetUpApplication();
  const QString outPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  int status = 0;
  for (int i = 1; i < std::max(argc, 2); ++i) {
    const QString locale = i > 1 ? QString::fromLocal8Bit(argv[i]) : QString();
    const QString folder = locale.isEmpty() ? outPath : outPath + u'/' + locale;
    if (!QDir().mkpath(folder)) return 1;
    if (!locale.isEmpty() && !camtune::InstallTranslations(QLocale(locale))) {
      std::fprintf(stderr, "no translation for %s\n", qPrintable(locale));
      return 1;
    }
    status |= camtune::Run(QDir(folder));
  }
  camtune::InstallTranslations(QLocale::c());
  return status;
}
