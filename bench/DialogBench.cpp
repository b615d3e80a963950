// How long the MMS / 4G dialog takes to open, paint once and close with OK,
// next to a bare QDialog with the same controls (the template's 77, in the
// same grids, as wide, with the same entries in its lists) and next to an
// empty dialog of the same layer: the user should never wait a frame for it.
// Runs offscreen; the ratio of the MMS dialog to its bare twin is the figure
// to quote.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <vector>

#include "config/ConfigFile.h"
#include "mms/CMmsSetupDlg.h"
#include "mms/MmsSetupTemplate.h"
#include "platform/CDialogEx.h"
#include "platform/DialogIds.h"

namespace camtune {
namespace {

const DialogTemplate& EmptyTemplate() {
  static const DialogTemplate t{.id = 1,
                                .caption = "Empty",
                                .controls = {
                                    {IDOK, ControlKind::DefaultPushButton, "OK", {0, 0}},
                                }};
  return t;
}

void BM_EmptyDialogOpenOk(benchmark::State& state) {
  for (auto _ : state) {
    CDialogEx dialog(EmptyTemplate());
    dialog.PrepareModalRun();
    dialog.Button(IDOK)->click();
    benchmark::DoNotOptimize(dialog.result());
  }
}
BENCHMARK(BM_EmptyDialogOpenOk)->Unit(benchmark::kMicrosecond);

void BM_MmsDialogOpenOk(benchmark::State& state) {
  CameraConfig config = FactoryDefaultConfig();
  for (auto _ : state) {
    CMmsSetupDlg dialog(config);
    dialog.PrepareModalRun();
    dialog.Button(IDOK)->click();
    benchmark::DoNotOptimize(dialog.result());
  }
}
BENCHMARK(BM_MmsDialogOpenOk)->Unit(benchmark::kMicrosecond);

void BM_MmsDialogOpenPaintOk(benchmark::State& state) {
  CameraConfig config = FactoryDefaultConfig();
  for (auto _ : state) {
    CMmsSetupDlg dialog(config);
    dialog.PrepareModalRun();
    benchmark::DoNotOptimize(dialog.grab());
    dialog.Button(IDOK)->click();
    benchmark::DoNotOptimize(dialog.result());
  }
}
BENCHMARK(BM_MmsDialogOpenPaintOk)->Unit(benchmark::kMicrosecond);

// The entries the MMS / 4G dialog's lists hold once it is open, by control id.
std::map<int, QStringList> MmsListEntries() {
  CameraConfig config = FactoryDefaultConfig();
  CMmsSetupDlg dialog(config);
  dialog.PrepareModalRun();
  std::map<int, QStringList> entries;
  for (const ControlSpec& c : MmsSetupTemplate().controls) {
    if (c.kind != ControlKind::DropDownList) continue;
    QComboBox* list = dialog.List(c.id);
    for (int i = 0; i < list->count(); ++i) entries[c.id] << list->itemText(i);
  }
  return entries;
}

// The MMS / 4G dialog's controls in plain Qt: the template read as data, each
// control the stock widget of its kind, the colour given the plain way (the
// dialog's palette), no layer of camtune's in between. Returns its OK button.
QPushButton* BareMmsTwin(QDialog& dialog, const std::map<int, QStringList>& entries) {
  const DialogTemplate& t = MmsSetupTemplate();
  dialog.setWindowTitle(t.caption);
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, QColor(195, 210, 235));
  dialog.setPalette(palette);
  auto* root = new QGridLayout(&dialog);
  root->setSizeConstraint(QLayout::SetFixedSize);
  std::map<int, QGroupBox*> boxes;
  QPushButton* ok = nullptr;
  const int digit = dialog.fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (const ControlSpec& c : t.controls) {
    QWidget* parent = c.place.container ? boxes.at(c.place.container) : static_cast<QWidget*>(&dialog);
    auto* grid = static_cast<QGridLayout*>(parent->layout());
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::Label: widget = new QLabel(c.text, parent); break;
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(c.text, parent);
        if (c.style & ControlStyle::Password) edit->setEchoMode(QLineEdit::Password);
        widget = edit;
        break;
      }
      case ControlKind::DropDownList: {
        auto* list = new QComboBox(parent);
        if (auto it = entries.find(c.id); it != entries.end()) list->addItems(it->second);
        widget = list;
        break;
      }
      case ControlKind::PushButton:
      case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(c.text, parent);
        button->setDefault(c.kind == ControlKind::DefaultPushButton);
        if (c.id == IDOK) {
          QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
          ok = button;
        }
        widget = button;
        break;
      }
      case ControlKind::CheckBox: widget = new QCheckBox(c.text, parent); break;
      case ControlKind::RadioButton: widget = new QRadioButton(c.text, parent); break;
      case ControlKind::GroupBox: {
        auto* box = new QGroupBox(c.text, parent);
        new QGridLayout(box);
        boxes[c.id] = box;
        widget = box;
        break;
      }
      case ControlKind::Icon: widget = new QLabel(parent); break;
    }
    if (c.widthChars > 0) widget->setFixedWidth(digit * c.widthChars + (c.kind == ControlKind::DropDownList ? 32 : 10));
    grid->addWidget(widget, c.place.row, c.place.column, c.place.rowSpan, c.place.columnSpan, c.place.alignment);
    if (c.style & ControlStyle::Hidden) widget->hide();
    if (c.style & ControlStyle::Disabled) widget->setEnabled(false);
  }
  return ok;
}

void BM_BareMmsTwinOpenPaintOk(benchmark::State& state) {
  const std::map<int, QStringList> entries = MmsListEntries();
  for (auto _ : state) {
    QDialog dialog;
    QPushButton* ok = BareMmsTwin(dialog, entries);
    benchmark::DoNotOptimize(dialog.grab());
    ok->click();
    benchmark::DoNotOptimize(dialog.result());
  }
}
BENCHMARK(BM_BareMmsTwinOpenPaintOk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace camtune

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
