// The desktop program's windows opened the way a user opens them, for
// bench/peak-memory.sh: the main window, then from it the timer, password,
// serial number, time-lapse, organization-name and SMS control dialogs, the
// MMS / 4G dialog with the parameter password prompt (the right password
// typed, so the argon2id check runs and the parameters are shown) and the About
// box. Each window is shown and painted, then closed. The real classes run on
// the offscreen platform; a scripted modal host stands in for the modal loops.
//
//   camtune_all_dialogs_run               every window once
//   camtune_all_dialogs_run --no-check    the same, the password prompt cancelled
//                                         (no argon2id check, whose working memory
//                                         is 64 MiB by design)
//   camtune_all_dialogs_run --main-only   the main window alone
//   camtune_all_dialogs_run --no-check --describe FILE
//                                         also writes each window's controls as it
//                                         is shown, for the plain Qt twin of this
//                                         run (bench/BareDialogsRun.cpp)
// Prints what it opened; exit status 1 when a window did not open.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "app/CCamPanelApp.h"
#include "app/CCamPanelDlg.h"
#include "config/access/ParamAccess.h"
#include "dialogs/FeatureDialogIds.h"
#include "mms/MmsSetupIds.h"
#include "mms/ParamPwdIds.h"
#include "platform/DialogIds.h"
#include "platform/ScriptedModalHost.h"
#include "resources/ResourceIds.h"

namespace camtune {
namespace {

QFile* description = nullptr;  // --describe

QByteArray Encoded(const QString& text) { return text.toUtf8().toPercentEncoding(); }

// The newest window described, and its check boxes and radio buttons by line
// number, with the state written.
struct Toggle {
  QPointer<QAbstractButton> button;
  int line;
  bool on;
};
QPointer<QWidget> newestDescribed;
std::vector<Toggle> newestToggles;

// A window opened over the newest one described by a click there (the check
// box that asks for the parameter password) finds that window changed: one
// line ("toggled LINE 0|1") per check box or radio button of it that the user
// turned on or off since, as the window shows it under the new one.
void DescribeToggled() {
  if (!newestDescribed || !newestDescribed->isVisible()) return;
  for (Toggle& t : newestToggles) {
    if (!t.button || t.button->isChecked() == t.on) continue;
    t.on = t.button->isChecked();
    description->write("toggled " + QByteArray::number(t.line) + (t.on ? " 1\n" : " 0\n"));
  }
}

// One line per window ("window DEPTH WIDTH HEIGHT TITLE FONT", DEPTH: how many
// windows lie under it, FONT: QFont::toString) and one per visible control below it, parents first
// ("KIND PARENT X Y WIDTH HEIGHT TEXT [ENTRIES]", PARENT: the line number of
// the control it lies in below its window, 0 for the window itself; a check
// box or radio button that is on is "check-on" or "radio-on", as its mark is
// drawn), texts percent-encoded, a list's entries joined with commas; before
// a window opened over another, the changes of that other (DescribeToggled).
void Describe(QWidget& window) {
  int depth = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &window && w->isVisible()) ++depth;
  if (depth > 0) DescribeToggled();
  newestDescribed = &window;
  newestToggles.clear();
  description->write(QByteArray("window ") + QByteArray::number(depth) + ' ' + QByteArray::number(window.width()) +
                     ' ' + QByteArray::number(window.height()) + ' ' + Encoded(window.windowTitle()) + ' ' +
                     Encoded(window.font().toString()) + '\n');
  std::map<const QWidget*, int> numbers{{&window, 0}};
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->isWindow()) continue;
    const auto parent = numbers.find(w->parentWidget());
    if (parent == numbers.end()) continue;  // inside a control (a list's own parts)
    QByteArray kind, text, entries;
    if (auto* label = qobject_cast<QLabel*>(w))
      kind = "label", text = Encoded(label->text());
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      kind = edit->echoMode() == QLineEdit::Normal ? "edit" : "password", text = Encoded(edit->text());
    else if (auto* list = qobject_cast<QComboBox*>(w)) {
      kind = "list";
      for (int i = 0; i < list->count(); ++i) entries += (i ? "," : "") + Encoded(list->itemText(i));
    } else if (auto* box = qobject_cast<QGroupBox*>(w))
      kind = "box", text = Encoded(box->title());
    else if (auto* check = qobject_cast<QCheckBox*>(w))
      kind = check->isChecked() ? "check-on" : "check", text = Encoded(check->text());
    else if (auto* radio = qobject_cast<QRadioButton*>(w))
      kind = radio->isChecked() ? "radio-on" : "radio", text = Encoded(radio->text());
    else if (qobject_cast<QPushButton*>(w))
      kind = "button", text = Encoded(static_cast<QAbstractButton*>(w)->text());
    else
      continue;
    const QRect r = w->geometry();
    numbers[w] = static_cast<int>(numbers.size());
    if (auto* toggle = qobject_cast<QAbstractButton*>(w); toggle && toggle->isCheckable())
      newestToggles.push_back({toggle, numbers[w], toggle->isChecked()});
    description->write(kind + ' ' + QByteArray::number(parent->second) + ' ' + QByteArray::number(r.x()) + ' ' +
                       QByteArray::number(r.y()) + ' ' + QByteArray::number(r.width()) + ' ' +
                       QByteArray::number(r.height()) + ' ' + (text.isEmpty() ? "-" : text) +
                       (entries.isEmpty() ? "" : " " + entries) + '\n');
  }
}

// Shows a window and paints it into its window buffer, as a user first sees it.
void ShowAndPaint(QWidget& window) {
  window.show();
  QCoreApplication::processEvents();
  window.repaint();
  if (description) Describe(window);
}

// A nested dialog: seen, then closed with Cancel.
ScriptedModalHost::DialogActor SeenAndCancelled() {
  return [](CDialogEx& dialog) {
    ShowAndPaint(dialog);
    dialog.Button(IDCANCEL)->click();
  };
}

enum class Scope { MainWindow, AllButCheck, All };

int Run(Scope scope) {
  CCamPanelApp::SetUpApplication();
  SetParamAccessHash(BENCH_PARAM_ACCESS_HASH);
  ScriptedModalHost host;
  ScopedModalHost use(host);
  static CameraConfig config;
  CCamPanelDlg main(config);
  SetApplicationMainWindow(&main);
  main.PrepareModalRun();
  ShowAndPaint(main);
  if (scope == Scope::MainWindow) {
    std::puts("opened: the main window");
    return 0;
  }

  for (const int button : {IDC_BUTTON_TIMER, IDC_RADIO_PASSWORD_ON, IDC_RADIO_SERIAL_NO_ON, IDC_RADIO_TIME_LAPSE_ON,
                           IDC_RADIO_ORG_NAME_ON, IDC_RADIO_SMS_CTRL_ON}) {
    host.QueueDialog(SeenAndCancelled());
    main.Button(button)->click();
  }

  host.QueueDialog([&host, scope](CDialogEx& mms) {
    ShowAndPaint(mms);
    host.QueueDialog([scope](CDialogEx& prompt) {
      ShowAndPaint(prompt);
      if (scope == Scope::AllButCheck) return prompt.Button(IDCANCEL)->click();
      prompt.Edit(IDC_PARAM_PASSWORD)->setText(QStringLiteral(BENCH_PARAM_ACCESS_PASSWORD));
      prompt.Button(IDOK)->click();
    });
    mms.Button(IDC_SHOW_PARAMETERS)->click();  // Auto mode: the prompt guards the parameters
    mms.repaint();
    mms.Button(IDCANCEL)->click();
  });
  main.Button(IDC_BUTTON_MMS)->click();

  host.QueueDialog([](CDialogEx& about) {
    ShowAndPaint(about);
    about.Button(IDOK)->click();
  });
  for (QAction* item : main.SystemMenu()->actions())
    if (!item->isSeparator()) item->trigger();

  const std::set<int> expected = {IDD_TIMER_SETTING, IDD_PASSWORD,  IDD_SERIAL_NO, IDD_TIME_LAPSE, IDD_ORG_NAME,
                                  IDD_SMS_CTRL,      IDD_MMS_SETUP, IDD_PARAM_PWD, IDD_ABOUTBOX};
  std::set<int> opened;
  for (const ScriptedModalHost::DialogRun& run : host.Dialogs()) opened.insert(run.templateId);
  // The prompt ends with OK only after the check took the password.
  const int promptResult = scope == Scope::All ? IDOK : IDCANCEL;
  bool promptAsPlanned = false;
  for (const ScriptedModalHost::DialogRun& run : host.Dialogs())
    if (run.templateId == IDD_PARAM_PWD) promptAsPlanned = run.result == promptResult;
  std::printf("opened: the main window and %zu dialogs (templates", opened.size());
  for (const int id : opened) std::printf(" %d", id);
  std::printf("); parameter check run %llu time(s)\n", static_cast<unsigned long long>(ParamAccessChecksRun()));
  if (opened != expected || !promptAsPlanned || host.Unscripted() != 0 || host.LeftOpen() != 0) {
    std::fprintf(stderr, "not every window opened and closed as planned\n");
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace camtune

int main(int argc, char** argv) {
  const char* option = argc > 1 ? argv[1] : "";
  const camtune::Scope scope = std::strcmp(option, "--main-only") == 0  ? camtune::Scope::MainWindow
                               : std::strcmp(option, "--no-check") == 0 ? camtune::Scope::AllButCheck
                                                                        : camtune::Scope::All;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QFile file;
  if (argc > 3 && std::strcmp(argv[2], "--describe") == 0) {
    file.setFileName(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
    camtune::description = &file;
  }
  return camtune::Run(scope);
}
