// The yardstick for bench/AllDialogsRun.cpp's peak memory: the same windows,
// opened in the same order and nesting (the main window under every dialog,
// the parameter password prompt over the MMS / 4G dialog), each one a plain
// QDialog of the same size whose controls are the stock Qt widgets of the same
// kinds, texts, list entries and places, in the same face. Nothing of camtune is linked: what
// the desktop program takes beyond this is the cost of its own layers.
//
//   camtune_all_dialogs_run --no-check --describe windows.txt
//   camtune_bare_dialogs_run windows.txt
//
// The description's lines are explained in AllDialogsRun.cpp (Describe).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString Decoded(const QByteArray& text) {
  return text == "-" ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QWidget* MakeControl(const QList<QByteArray>& word, QWidget* parent) {
  const QByteArray& kind = word[0];
  const QString text = Decoded(word[6]);
  if (kind == "label") return new QLabel(text, parent);
  if (kind == "edit" || kind == "password") {
    auto* edit = new QLineEdit(text, parent);
    if (kind == "password") edit->setEchoMode(QLineEdit::Password);
    return edit;
  }
  if (kind == "list") {
    auto* list = new QComboBox(parent);
    if (word.size() > 7)
      for (const QByteArray& entry : word[7].split(',')) list->addItem(Decoded(entry));
    return list;
  }
  if (kind == "box") return new QGroupBox(text, parent);
  if (kind == "check" || kind == "check-on") {
    auto* check = new QCheckBox(text, parent);
    check->setChecked(kind == "check-on");
    return check;
  }
  if (kind == "radio" || kind == "radio-on") {
    // Each one as described: the groups of the window are not part of it.
    auto* radio = new QRadioButton(text, parent);
    radio->setAutoExclusive(false);
    radio->setChecked(kind == "radio-on");
    return radio;
  }
  return new QPushButton(text, parent);
}

void ShowAndPaint(QWidget& window) {
  window.show();
  QCoreApplication::processEvents();
  window.repaint();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "usage: camtune_bare_dialogs_run DESCRIPTION (from camtune_all_dialogs_run --describe)\n");
    return 2;
  }
  std::vector<std::unique_ptr<QDialog>> open;  // the windows shown, the newest last
  std::vector<QWidget*> controls;              // the newest window's, by number
  int windows = 0;
  auto showNewest = [&] {
    if (!open.empty()) ShowAndPaint(*open.back());
  };
  while (!file.atEnd()) {
    const QList<QByteArray> word = file.readLine().trimmed().split(' ');
    if (word.size() >= 6 && word[0] == "window") {
      showNewest();
      const auto depth = static_cast<std::size_t>(word[1].toInt());
      while (open.size() > depth) open.pop_back();
      open.push_back(std::make_unique<QDialog>(open.empty() ? nullptr : open.back().get()));
      open.back()->setWindowTitle(Decoded(word[4]));
      QFont font;
      if (font.fromString(Decoded(word[5]))) open.back()->setFont(font);
      open.back()->setFixedSize(word[2].toInt(), word[3].toInt());
      controls.assign(1, open.back().get());
      ++windows;
    } else if (word.size() >= 3 && word[0] == "toggled" && !open.empty()) {
      const int line = word[1].toInt();
      if (line <= 0 || line >= static_cast<int>(controls.size())) continue;
      if (auto* toggle = qobject_cast<QAbstractButton*>(controls[static_cast<std::size_t>(line)]))
        toggle->setChecked(word[2] == "1");
    } else if (word.size() >= 7 && !open.empty()) {
      const int parent = word[1].toInt();
      if (parent < 0 || parent >= static_cast<int>(controls.size())) continue;
      QWidget* control = MakeControl(word, controls[static_cast<std::size_t>(parent)]);
      control->setGeometry(word[2].toInt(), word[3].toInt(), word[4].toInt(), word[5].toInt());
      controls.push_back(control);
    }
  }
  showNewest();
  while (!open.empty()) open.pop_back();
  std::printf("opened: %d plain windows\n", windows);
  return windows > 0 ? 0 : 1;
}
