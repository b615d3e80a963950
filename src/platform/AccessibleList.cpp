#include "platform/AccessibleList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace camtune {
namespace {

constexpr char kDialogListProperty[] = "camtuneDialogList";

// A choose-only list: one accessible child (the popup's entries), its name and
// label as each platform's screen readers expect them, the current entry as
// value and as read-only text (readers take a list's spoken value from there),
// the action that opens or closes the popup, and the focus request.
class AccessibleDropDownList final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleDropDownList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    const QComboBox* list = List();
    switch (t) {
      case QAccessible::Name:
#if defined(Q_OS_UNIX)
        // AT-SPI readers take a list's name for its value and its label from
        // the label relation: the current entry stands in the name.
        if (!list->currentText().isEmpty()) return list->currentText();
#endif
        if (!list->accessibleName().isEmpty()) return list->accessibleName();
        return QAccessibleWidget::text(t);
      case QAccessible::Description:
#if defined(Q_OS_UNIX)
        // A list without a label of its own: the name the dialog gave it says
        // what it is, read with the entry ("Interval unit", "sec").
        if (list->accessibleDescription().isEmpty() && !list->accessibleName().isEmpty()) return list->accessibleName();
#endif
        return QAccessibleWidget::text(t);
      case QAccessible::Value: return list->currentText();
      default: return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = List()->view()->isVisible();
    return s;
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == List()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // The focus request (AT-SPI's GrabFocus) as every focusable widget has it.
  QStringList actionNames() const override {
    QStringList names{showMenuAction(), pressAction()};
    if (List()->isEnabled() && List()->focusPolicy() != Qt::NoFocus) names << setFocusAction();
    return names;
  }
  void doAction(const QString& actionName) override {
    if (actionName == setFocusAction()) return QAccessibleWidget::doAction(actionName);
    if (actionName != showMenuAction() && actionName != pressAction()) return;
    QComboBox* list = List();
    if (list->view()->isVisible()) {
      list->hidePopup();
    } else {
      list->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // --- The entry as text: read-only, one attribute run, selected as a whole --
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return List()->currentText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(List()->currentText().size()); }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const int count = characterCount();
    *startOffset = offset < 0 || offset > count ? -1 : 0;
    *endOffset = offset < 0 || offset > count ? -1 : count;
    return {};
  }
  int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
  }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DialogListFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox") || !object || !object->property(kDialogListProperty).toBool())
    return nullptr;
  return new AccessibleDropDownList(static_cast<QComboBox*>(object));
}

}  // namespace

void UseAccessibleList(QComboBox* list) {
  // Factories installed later are asked first, so this one comes before Qt's.
  static const bool installed = [] {
    QAccessible::installFactory(DialogListFactory);
    return true;
  }();
  (void)installed;
  list->setProperty(kDialogListProperty, true);
  // Each new entry reaches readers as the text the list now holds.
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
    if (!QAccessible::isActive()) return;
    QAccessibleTextInsertEvent event(list, 0, list->currentText());
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace camtune
