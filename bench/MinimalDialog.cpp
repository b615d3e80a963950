// The yardstick for camtune's start-up: the plainest Qt Widgets program that
// shows one dialog with the controls of camtune's main window, the same number
// of each kind in the same grid (19 labels, 11 drop-down lists with the same
// entries, 2 edit fields six digits wide, 5 push buttons, 10 radio buttons in
// 5 pairs; the "Org. Name" label and pair hidden), the same title, background
// colour and face (camtune asks for "微软雅黑" and shows the installed CJK face,
// WenQuanYi Micro Hei, in its place), so the window comes out the same size.
// Nothing of camtune is linked: what camtune takes beyond this is the cost of
// its own layers. bench/startup-vs-minimal.sh and bench/peak-memory.sh run it;
// with --quit-after-paint it ends once its dialog has been painted.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <cstring>
#include <optional>

namespace {

// Ends the dialog once its first paint is done.
class QuitAfterPaint final : public QObject {
 public:
  explicit QuitAfterPaint(QDialog& dialog) : dialog_(dialog) { dialog.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(
          &dialog_, [this] { dialog_.done(0); }, Qt::QueuedConnection);
    return false;
  }

 private:
  QDialog& dialog_;
};

struct ListRow {
  const char* label;
  int row, column, span;
  QStringList entries;
};

struct PairRow {
  const char* label;
  int row;
  bool hidden;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Ridgewatch-Camtune V3.10"));
  dialog.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, QColor(215, 220, 240));
  dialog.setPalette(palette);
  auto* grid = new QGridLayout(&dialog);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->setColumnMinimumWidth(4, 18);
  grid->setColumnMinimumWidth(7, 18);
  grid->setVerticalSpacing(8);

  const QStringList languages = {"English", "French",  "Spanish",  "Portugues", "Dutch",  "Italian",
                                 "Chinese", "Russian", "Japenese", "Hungarian", "Polish", "Swedish"};
  const ListRow lists[] = {
      {"Mode", 0, 0, 3, {"Picture", "Video", "Picture+Video"}},
      {"Language", 1, 0, 3, languages},
      {"Image Size", 2, 0, 3, {"12M 4032x3024", "8M  3264x2448", "5M  2592x1944", "1.3M 1280x960"}},
      {"Video Size", 3, 0, 3, {"FHD 1920x1080", "HD  1280x720", "VGA 640x480"}},
      {"Shot Number", 0, 5, 1, {"1 Photo", "2 Photos", "3 Photos"}},
      {"PIR Sensitivity", 1, 5, 1, {"High", "Medium", "Low"}},
      {"Date Stamp", 2, 5, 1, {"Off", "Date", "Date/Time"}},
      {"Record Audio", 3, 5, 1, {"Off", "On"}},
      {"SD Cycle", 4, 5, 1, {"On", "Off"}},
      {"GPS Switch", 5, 5, 1, {"On", "Off"}},
  };
  for (const ListRow& l : lists) {
    auto* label = new QLabel(QString::fromLatin1(l.label), &dialog);
    auto* list = new QComboBox(&dialog);
    list->addItems(l.entries);
    label->setBuddy(list);
    grid->addWidget(label, l.row, l.column);
    grid->addWidget(list, l.row, l.column + 1, 1, l.span);
  }

  // Video Length and Interval: a number field, the interval's unit list, hints.
  auto numberField = [&dialog] {
    auto* edit = new QLineEdit(&dialog);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 10);
    return edit;
  };
  grid->addWidget(new QLabel(QStringLiteral("Video Length"), &dialog), 4, 0);
  grid->addWidget(numberField(), 4, 1);
  grid->addWidget(new QLabel(QStringLiteral("(5s-30s)"), &dialog), 4, 2, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Interval"), &dialog), 5, 0);
  grid->addWidget(numberField(), 5, 1);
  auto* unit = new QComboBox(&dialog);
  unit->addItems({QStringLiteral("sec"), QStringLiteral("min")});
  grid->addWidget(unit, 5, 2);
  grid->addWidget(new QLabel(QStringLiteral(" (3sec-60min)"), &dialog), 5, 3);

  const PairRow pairs[] = {
      {"Password", 0, false}, {"Serial No.", 1, false}, {"Time-lapse", 2, false},
      {"SMS Ctrl", 3, false}, {"Org. Name", 4, true},
  };
  for (const PairRow& p : pairs) {
    auto* label = new QLabel(QString::fromLatin1(p.label), &dialog);
    auto* on = new QRadioButton(QStringLiteral("On"), &dialog);
    auto* off = new QRadioButton(QStringLiteral("Off"), &dialog);
    auto* group = new QButtonGroup(&dialog);
    group->addButton(on);
    group->addButton(off);
    off->setChecked(true);
    grid->addWidget(label, p.row, 8);
    grid->addWidget(on, p.row, 9);
    grid->addWidget(off, p.row, 10);
    label->setVisible(!p.hidden);
    on->setVisible(!p.hidden);
    off->setVisible(!p.hidden);
  }

  grid->addWidget(new QPushButton(QStringLiteral("Timer"), &dialog), 4, 8, 1, 3);
  grid->addWidget(new QPushButton(QStringLiteral("MMS / 4G"), &dialog), 5, 8, 1, 3);
  grid->addWidget(new QPushButton(QStringLiteral("Default Config"), &dialog), 6, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(new QPushButton(QStringLiteral("Load Config File"), &dialog), 6, 5, 1, 2, Qt::AlignHCenter);
  grid->addWidget(new QPushButton(QStringLiteral("Save Config File"), &dialog), 6, 8, 1, 3, Qt::AlignRight);

  std::optional<QuitAfterPaint> quit;
  if (argc > 1 && std::strcmp(argv[1], "--quit-after-paint") == 0) quit.emplace(dialog);
  return dialog.exec();
}
