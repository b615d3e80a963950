#include "platform/AccessibleList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace camtune {
namespace {

constexpr char kDialogListProperty[] = "camtuneDialogList";

// A choose-only list: one accessible child (the popup's entries), the name
// given by the dialog, the current entry as value, and the action that opens or
// closes the popup.
class AccessibleDropDownList final : public QAccessibleWidget {
 public:
  explicit AccessibleDropDownList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const QComboBox* list = List();
    switch (t) {
      case QAccessible::Name:
        if (!list->accessibleName().isEmpty()) return list->accessibleName();
#if defined(Q_OS_UNIX)
        // Where the name comes from a label's relation, the current entry stands in it.
        if (!list->currentText().isEmpty()) return list->currentText();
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

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& actionName) override {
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
