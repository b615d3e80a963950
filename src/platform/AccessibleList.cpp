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
// value, the action that opens or closes the popup, and the focus request.
class AccessibleDropDownList final : public QAccessibleWidget {
 public:
  explicit AccessibleDropDownList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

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
}

}  // namespace camtune
