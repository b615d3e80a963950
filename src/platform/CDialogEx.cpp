#include "platform/CDialogEx.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "platform/AccessibleEdit.h"
#include "platform/AccessibleList.h"
#include "platform/DialogButtons.h"
#include "platform/DialogFont.h"
#include "platform/ModalHost.h"
#include "platform/PasswordCharStyle.h"
#include "platform/Translation.h"
#include "platform/UserInputLimit.h"

namespace camtune {

struct CDialogEx::Control {
  ControlKind kind;
  QWidget* widget;
  QButtonGroup* group = nullptr;    // radio buttons: their exclusive set
  UserInputLimit* limit = nullptr;  // edits: created on the first LimitText
  // Lists: the selection the dialog last knew of, set by its own changes and by
  // the user's reported choices. A choice equal to it changed nothing.
  int knownSelection = -1;
};

namespace {

bool IsStaticKind(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::RadioButton || kind == ControlKind::CheckBox ||
         kind == ControlKind::GroupBox || kind == ControlKind::Icon;
}

QWidget* MakeWidget(const ControlSpec& control, QWidget* parent, const bool& programChanging) {
  // Captions in the user's language; an edit field's text is the user's value.
  ControlSpec item = control;
  if (item.kind != ControlKind::Edit) item.text = Translated(item.text);
  switch (item.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(item.text, parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Edit: {
      UseAccessibleEdits();
      auto* edit = new QLineEdit(item.text, parent);
      if (item.style & ControlStyle::Password) edit->setEchoMode(QLineEdit::Password);
      return edit;
    }
    case ControlKind::DropDownList: {
      // As wide as its longest entry: Qt measures the entries when the list is
      // first shown (its default policy); see FollowEntries for later changes.
      auto* list = new QComboBox(parent);
      list->setEditable(false);
      UseAccessibleList(list);
      return list;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new DialogPushButton(item.text, parent);
      // Only the template's default button is ever the default: Qt would make
      // an auto-default button the default of a dialog that has none.
      const bool isDefault = item.kind == ControlKind::DefaultPushButton;
      button->setAutoDefault(isDefault);
      button->setDefault(isDefault);
      return button;
    }
    case ControlKind::CheckBox: return new WatchedToggleButton<QCheckBox>(item.text, parent, programChanging);
    case ControlKind::RadioButton: return new WatchedToggleButton<QRadioButton>(item.text, parent, programChanging);
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(item.text, parent);
      new QGridLayout(box);
      return box;
    }
    case ControlKind::Icon: {
      auto* icon = new QLabel(parent);
      icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
      return icon;
    }
  }
  return new QWidget(parent);
}

// A list whose entries change while its dialog is open (the operator list after
// another country) is measured again at every change from then on. Asking for
// that from the start would make Qt build every list's popup with the dialog,
// before its first paint.
void FollowEntries(QComboBox* list, const QWidget* dialog) {
  if (dialog->isVisible()) list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

// Fills a static control with its background brush before it draws itself.
// Qt's own fill (autoFillBackground) would make the control opaque, and each
// opaque control cuts a hole in what its dialog paints: the dialog's fill then
// clips to a region of many pieces, which the paint engine holds span by span
// (some 850 KiB for the MMS / 4G dialog's labels).
class FillBehind final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      QPainter painter(widget);
      painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
    }
    return false;
  }
};

// Push buttons and lists are drawn by the style from pictures it keeps, one
// per look, and the look's name includes the palette's cache key. A control
// that inherits the colours of a dialog or box with colours of its own gets a
// palette object of its own, with a key of its own however alike its colours
// are, so every such button and list would draw and keep pictures of its own,
// anew at every opening of the dialog. Controls of alike colours share one
// palette instead, with every colour set, so that Qt keeps it as it is; there
// are as many as there are looks (a few).
QPalette SharedPalette(const QPalette& colours) {
  static std::vector<QPalette> shared;
  for (const QPalette& palette : shared)
    if (palette == colours) return palette;
  QPalette palette = colours;
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(g, r, palette.brush(g, r));
    }
  shared.push_back(palette);
  return palette;
}

bool IsDrawnFromPictures(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton || kind == ControlKind::DropDownList;
}

void SetWidthInChars(QWidget* widget, ControlKind kind, int chars) {
  const int text = widget->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars;
  // Room for the frame, and for a list's arrow.
  const int extra = kind == ControlKind::DropDownList ? 32 : 10;
  widget->setFixedWidth(text + extra);
}

}  // namespace

CDialogEx::CDialogEx(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), templateId_(dialogTemplate.id) {
  if (!dialogTemplate.fontFamily.isEmpty())
    setFont(DialogFont(dialogTemplate.fontFamily, dialogTemplate.fontPointSize));
  SetWindowText(Translated(dialogTemplate.caption));
  CreateControls(dialogTemplate);
}

CDialogEx::~CDialogEx() = default;

namespace {

// What the walk through a template carries from one control to the next.
struct TemplateWalk {
  QGridLayout* root;
  std::map<int, QWidget*> containers{};
  QButtonGroup* radioGroup = nullptr;
  QLabel* previousLabel = nullptr;    // the control just before, when it is a label that can name a field
  QLabel* radioGroupLabel = nullptr;  // the label just before the current radio group
};

// The control's widget, made inside its group box (or the dialog) and placed
// in that one's grid.
QWidget* PlaceWidget(const ControlSpec& item, TemplateWalk& walk, QWidget* dialog, const bool& programChanging) {
  QWidget* container = dialog;
  QGridLayout* grid = walk.root;
  if (item.place.container != 0) {
    auto it = walk.containers.find(item.place.container);
    Q_ASSERT_X(it != walk.containers.end(), "CDialogEx", "a control's group box must come before it in the template");
    if (it != walk.containers.end()) {
      container = it->second;
      grid = static_cast<QGridLayout*>(container->layout());
    }
  }
  QWidget* widget = MakeWidget(item, container, programChanging);
  if (item.widthChars > 0) SetWidthInChars(widget, item.kind, item.widthChars);
  grid->addWidget(widget, item.place.row, item.place.column, item.place.rowSpan, item.place.columnSpan,
                  item.place.alignment);
  if (item.style & ControlStyle::Hidden) widget->hide();
  if (item.style & ControlStyle::Disabled) widget->setEnabled(false);
  if (item.kind == ControlKind::GroupBox && item.id != IDC_STATIC) walk.containers[item.id] = widget;
  return widget;
}

// A radio button joins the group it starts or continues, named with its row's
// label; a label right before a field names the field for screen readers.
QButtonGroup* GroupAndName(const ControlSpec& item, QWidget* widget, TemplateWalk& walk, QObject* dialog) {
  QButtonGroup* group = nullptr;
  if (item.kind == ControlKind::RadioButton) {
    if (!walk.radioGroup || (item.style & ControlStyle::Group)) {
      walk.radioGroup = new QButtonGroup(dialog);
      walk.radioGroup->setExclusive(true);
      walk.radioGroupLabel = walk.previousLabel;
    }
    walk.radioGroup->addButton(static_cast<QAbstractButton*>(widget));
    group = walk.radioGroup;
    // "On" and "Off" alone say nothing to a screen reader: the row's label goes first.
    if (walk.radioGroupLabel)
      widget->setAccessibleName(walk.radioGroupLabel->text().trimmed() + u' ' +
                                static_cast<QAbstractButton*>(widget)->text());
  } else if (item.style & ControlStyle::Group) {
    walk.radioGroup = nullptr;
  }
  if (walk.previousLabel && (item.kind == ControlKind::Edit || item.kind == ControlKind::DropDownList))
    walk.previousLabel->setBuddy(widget);
  const bool names = item.kind == ControlKind::Label && !(item.style & ControlStyle::NoBuddy);
  walk.previousLabel = names ? static_cast<QLabel*>(widget) : nullptr;
  return group;
}

}  // namespace

void CDialogEx::CreateControls(const DialogTemplate& dialogTemplate) {
  auto* root = new QGridLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);  // classic dialogs have a fixed size
  TemplateWalk walk{root};
  for (const ControlSpec& item : dialogTemplate.controls) {
    QWidget* widget = PlaceWidget(item, walk, this, programChanging_);
    auto control = std::make_unique<Control>(Control{item.kind, widget});
    control->group = GroupAndName(item, widget, walk, this);
    ConnectEvents(item, widget, control.get());
    if (widget->focusPolicy() & Qt::TabFocus) {
      if (!tabOrder_.empty()) QWidget::setTabOrder(tabOrder_.back(), widget);
      tabOrder_.push_back(widget);
    }
    if (item.id != IDC_STATIC)
      controls_[item.id] = std::move(control);
    else
      staticControls_.push_back(std::move(control));
  }
}

void CDialogEx::ConnectEvents(const ControlSpec& item, QWidget* widget, Control* control) {
  const int id = item.id;
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    connect(button, &QAbstractButton::clicked, this, [this, id] { DispatchClicked(id); });
  if (auto* watch = dynamic_cast<ToggleWatch*>(widget)) {
    // A state set from outside (an assistive technology's toggle action) is
    // the user's choice too. A radio button cleared because its partner was
    // chosen was not itself chosen. The handler runs once the action's call
    // has returned: a dialog it opens would otherwise hold the screen reader
    // until the dialog closed (push buttons' press actions are queued by Qt).
    const bool radio = item.kind == ControlKind::RadioButton;
    connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled, this,
            [this, id, watch, radio](bool checked) {
              if (watch->TakeOutsideChange() && (checked || !radio))
                QMetaObject::invokeMethod(
                    this, [this, id] { DispatchClicked(id); }, Qt::QueuedConnection);
            });
  }
  if (auto* list = qobject_cast<QComboBox*>(widget))
    connect(list, &QComboBox::activated, this, [this, id, control](int index) {
      // Qt reports the entry the user chose, also the one the list already
      // showed (picked again in the popup): only a new selection is a change.
      if (control->knownSelection == index) return;
      control->knownSelection = index;  // before the handler, which may select by code itself
      DispatchSelChange(id);
    });
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    connect(edit, &QLineEdit::textEdited, this, [this, id] { DispatchEditChange(id); });
}

CDialogEx::Control* CDialogEx::Find(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.get();
}

int CDialogEx::DoModal() { return CurrentModalHost().RunModal(*this); }

void CDialogEx::PrepareModalRun() {
  QWidget* owner = ApplicationMainWindow();
  if (!parentWidget() && owner && owner != this) setParent(owner, windowFlags());
  ended_ = false;
  setResult(0);
  if (!OnInitDialog()) return;
  for (QWidget* widget : tabOrder_) {
    if (widget->isEnabled() && !widget->isHidden() && widget->isVisibleTo(this)) {
      widget->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

bool CDialogEx::UpdateData(bool saveAndValidate) {
  CDataExchange dx(*this, saveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

void CDialogEx::EndDialog(int result) {
  ended_ = true;
  done(result);
}

bool CDialogEx::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialogEx::DoDataExchange(CDataExchange&) {}

void CDialogEx::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void CDialogEx::OnCancel() { EndDialog(IDCANCEL); }

void CDialogEx::OnSysCommand(int) {}

void CDialogEx::accept() { OnOK(); }
void CDialogEx::reject() { OnCancel(); }

void CDialogEx::HandleClicked(int id, std::function<void()> handler) { clickHandlers_[id] = std::move(handler); }
void CDialogEx::HandleSelChange(int id, std::function<void()> handler) { selChangeHandlers_[id] = std::move(handler); }

void CDialogEx::DispatchClicked(int id) {
  if (auto it = clickHandlers_.find(id); it != clickHandlers_.end()) return it->second();
  if (id == IDOK) return OnOK();
  if (id == IDCANCEL) return OnCancel();
}

void CDialogEx::DispatchSelChange(int id) {
  if (auto it = selChangeHandlers_.find(id); it != selChangeHandlers_.end()) it->second();
}

void CDialogEx::HandleEditChange(int id, std::function<void()> handler) {
  editChangeHandlers_[id] = std::move(handler);
}

void CDialogEx::DispatchEditChange(int id) {
  if (auto it = editChangeHandlers_.find(id); it != editChangeHandlers_.end()) it->second();
}

// --- Controls by id ---------------------------------------------------------

QWidget* CDialogEx::Item(int id) const {
  Control* c = Find(id);
  return c ? c->widget : nullptr;
}
QComboBox* CDialogEx::List(int id) const { return qobject_cast<QComboBox*>(Item(id)); }
QLineEdit* CDialogEx::Edit(int id) const { return qobject_cast<QLineEdit*>(Item(id)); }
QAbstractButton* CDialogEx::Button(int id) const { return qobject_cast<QAbstractButton*>(Item(id)); }
QLabel* CDialogEx::Label(int id) const { return qobject_cast<QLabel*>(Item(id)); }
QGroupBox* CDialogEx::GroupBox(int id) const { return qobject_cast<QGroupBox*>(Item(id)); }

void CDialogEx::ResetList(int id) {
  if (QComboBox* list = List(id)) {
    FollowEntries(list, this);
    list->clear();
    Find(id)->knownSelection = -1;
  }
}

int CDialogEx::AddListEntry(int id, const QString& text) {
  QComboBox* list = List(id);
  if (!list) return -1;
  FollowEntries(list, this);
  const int selected = list->currentIndex();
  list->addItem(text);
  // Adding to an empty QComboBox selects the new entry; a classic list keeps
  // its selection (none) until one is chosen.
  if (list->currentIndex() != selected) list->setCurrentIndex(selected);
  Find(id)->knownSelection = list->currentIndex();
  return list->count() - 1;
}

void CDialogEx::SelectListEntry(int id, int index) {
  if (QComboBox* list = List(id)) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    Find(id)->knownSelection = list->currentIndex();
  }
}

int CDialogEx::ListSelection(int id) const {
  QComboBox* list = List(id);
  return list ? list->currentIndex() : -1;
}

void CDialogEx::SetItemText(int id, const QString& text) {
  QWidget* item = Item(id);
  if (auto* edit = qobject_cast<QLineEdit*>(item))
    edit->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(item))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(item))
    button->setText(text);
  else if (auto* box = qobject_cast<QGroupBox*>(item))
    box->setTitle(text);
}

QString CDialogEx::ItemText(int id) const {
  QWidget* item = Item(id);
  if (auto* edit = qobject_cast<QLineEdit*>(item)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(item)) return box->title();
  if (auto* list = qobject_cast<QComboBox*>(item)) return list->currentText();
  return {};
}

void CDialogEx::LimitText(int id, int maxChars) {
  Control* c = Find(id);
  auto* edit = c ? qobject_cast<QLineEdit*>(c->widget) : nullptr;
  if (!edit) return;
  if (!c->limit) c->limit = new UserInputLimit(edit);
  c->limit->SetLimit(maxChars);
}

int CDialogEx::TextLimit(int id) const {
  Control* c = Find(id);
  return c && c->limit ? c->limit->Limit() : 0;
}

void CDialogEx::SetPasswordChar(int id, QChar passwordChar) {
  if (QLineEdit* edit = Edit(id)) ApplyPasswordChar(edit, passwordChar);
}

void CDialogEx::EnableItem(int id, bool enable) {
  if (QWidget* item = Item(id)) item->setEnabled(enable);
}
bool CDialogEx::IsItemEnabled(int id) const {
  QWidget* item = Item(id);
  return item && item->isEnabled();
}
void CDialogEx::ShowItem(int id, bool show) {
  if (QWidget* item = Item(id)) item->setVisible(show);
}
bool CDialogEx::IsItemShown(int id) const {
  QWidget* item = Item(id);
  return item && !item->isHidden();
}

void CDialogEx::SetChecked(int id, bool checked) {
  Control* c = Find(id);
  auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
  if (!button) return;
  // An exclusive set refuses to clear its checked button; lift the rule for the change.
  const bool lift = !checked && c->group && c->group->exclusive();
  if (lift) c->group->setExclusive(false);
  const bool wasChanging = std::exchange(programChanging_, true);  // the program's change: no handler
  button->setChecked(checked);
  programChanging_ = wasChanging;
  if (lift) c->group->setExclusive(true);
}

bool CDialogEx::IsChecked(int id) const {
  QAbstractButton* button = Button(id);
  return button && button->isChecked();
}

void CDialogEx::SetWindowText(const QString& title) {
  setWindowTitle(title);
  setAccessibleName(title);
}

// --- Painting ---------------------------------------------------------------

void CDialogEx::SetBackgroundColour(const QColor& colour) {
  background_ = colour;
  ApplyStaticColours();
  update();
}

void CDialogEx::SetStaticBrush(const QColor& brush, const QColor& text) {
  staticBrush_ = brush;
  staticText_ = text;
  ApplyStaticColours();
  update();
}

void CDialogEx::ApplyStaticColours() {
  if (!staticBrush_.isValid()) return;
  // The colours are set once, on the dialog and on each group box, and the
  // controls inherit them: static controls write with WindowText; push buttons
  // and lists use other roles and keep the platform's look, outlined (as the
  // style draws them) after the window colour of their box.
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, staticText_);
  setPalette(colours);
  colours.setColor(QPalette::Window, staticBrush_);
  const bool onPaint = staticBrush_ == background_;
  auto all = [this](auto&& apply) {
    for (const auto& [id, c] : controls_) apply(*c);
    for (const auto& c : staticControls_) apply(*c);
  };
  if (!staticFill_) staticFill_ = new FillBehind(this);
  auto fillBehind = [this](QWidget* widget, bool fill) {
    widget->removeEventFilter(staticFill_);
    if (fill) widget->installEventFilter(staticFill_);
  };
  all([&](const Control& c) {
    if (c.kind == ControlKind::GroupBox) {
      c.widget->setPalette(colours);
      fillBehind(c.widget, !onPaint);
    } else if (c.kind == ControlKind::Edit) {
      // A disabled edit field asks for static colours too (a disabled check
      // box keeps the platform's indicator, so these stay the fields' own).
      QPalette own = c.widget->palette();
      own.setColor(QPalette::Disabled, QPalette::Base, staticBrush_);
      own.setColor(QPalette::Disabled, QPalette::Text, staticText_);
      c.widget->setPalette(own);
    }
  });
  // A static control over the dialog's own painted colour is transparent and
  // draws the same. Inside a group box, or under a brush of another colour,
  // it fills its rectangle, hiding the style's shading of the box; it needs a
  // palette of its own only where the inherited one does not give the brush
  // (check boxes and radio buttons fill with the button role).
  all([&](const Control& c) {
    if (!IsStaticKind(c.kind) || c.kind == ControlKind::GroupBox) return;
    const bool fill = !onPaint || c.widget->parentWidget() != this;
    fillBehind(c.widget, fill);
    if (!fill || c.widget->palette().color(c.widget->backgroundRole()) == staticBrush_) return;
    QPalette own = c.widget->palette();
    own.setColor(QPalette::Window, staticBrush_);
    own.setColor(c.widget->backgroundRole(), staticBrush_);
    c.widget->setPalette(own);
  });
  // Buttons and lists take what they inherit (an empty palette undoes an
  // earlier share), as a palette shared with the controls of the same look.
  all([&](const Control& c) {
    if (!IsDrawnFromPictures(c.kind)) return;
    c.widget->setPalette(QPalette());
    c.widget->setPalette(SharedPalette(c.widget->palette()));
  });
}

bool CDialogEx::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // The desktop's colours changed: Qt has given the dialog and its controls
  // the new ones by now, except where a shared palette holds every colour.
  if (event->type() == QEvent::ApplicationPaletteChange) ApplyStaticColours();
  return handled;
}

void CDialogEx::paintEvent(QPaintEvent* event) {
  if (background_.isValid()) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
  }
  QDialog::paintEvent(event);
}

// --- Keyboard and menu --------------------------------------------------------

void CDialogEx::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier);
  if (enter && plain) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isVisible()) return QDialog::keyPressEvent(event);
    }
    // No default button (none in the template, and the focus is not on a push
    // button): Enter is the OK command.
    event->accept();
    return OnOK();
  }
  QDialog::keyPressEvent(event);
}

void CDialogEx::AppendSystemMenuSeparator() {
  if (!systemMenu_) systemMenu_ = new QMenu(this);
  systemMenu_->addSeparator();
}

void CDialogEx::AppendSystemMenuItem(int commandId, const QString& text) {
  if (!systemMenu_) systemMenu_ = new QMenu(this);
  QAction* action = systemMenu_->addAction(text);
  connect(action, &QAction::triggered, this, [this, commandId] { OnSysCommand(commandId); });
}

void CDialogEx::contextMenuEvent(QContextMenuEvent* event) {
  if (!systemMenu_) return QDialog::contextMenuEvent(event);
  systemMenu_->exec(event->globalPos());
}

}  // namespace camtune
