/*
 * Makes assistive technology see a line edit as the screen shows it, with a mask in place of
 * hidden text. Two paths lead there: AccessibleLineEdit answers the questions a reader asks, and
 * MaskSecrets rewrites the events that Qt sends out by itself. Both take the mask from
 * AccessibleEditText, so answers and events agree. UseAccessibleEdits installs both, and
 * nextHandler remembers the update handler that was there before, to which PassOn forwards.
 */
#include "platform/AccessibleEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace camtune {
namespace {

// A text field: name, value and state as every field has them, the text
// interface (one attribute run over the whole text; a masked field's text as
// its mask) and the editing calls of an assistive technology.
class AccessibleLineEdit final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  // The caller gets a void pointer and casts it to the interface it asked for. With several base
  // classes these lie at different addresses, so the static_cast to the exact base is needed; a
  // plain `this` would point to the wrong one.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      QString value = Shown();
      if (!value.isEmpty()) return value;
    }
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
    SetEditText(text);
  }

  // A field the dialog named itself ("Timer-1 Start Time hours") is called by
  // that name: readers take a label in its place, and the label beside such a
  // field names only its row ("Start Time"), or part of its name ("(MMSC)").
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    const QString own = Edit()->accessibleName().trimmed();
    if (own.isEmpty()) return related;
    // Relation kinds are bit flags, hence the test with &. A label whose text equals the field's
    // own name stays, as do relations of other kinds.
    related.removeIf([&own](const auto& relation) {
      return (relation.second & QAccessible::Label) && relation.first->text(QAccessible::Name).trimmed() != own;
    });
    return related;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Edit()->isReadOnly())
      s.readOnly = true;
    else
      s.editable = true;
    s.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  // --- Text -----------------------------------------------------------------
  QString text(int startOffset, int endOffset) const override {
    // A reversed range must stop here: mid() takes a length of -1 as "up to the end", so offsets 5
    // to 4 would return the rest of the text.
    if (startOffset > endOffset) return {};
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Shown().size()); }

  // One run of the field's one font over the whole text.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // The offset just behind the last character counts as valid. With five characters, offsets 0
    // to 5 give the run 0 to 5, while 6 gives -1 and -1.
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *startOffset = *endOffset = -1;
    } else {
      *startOffset = 0;
      *endOffset = count;
    }
    return {};
  }

  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
  }
  // A line edit has a single selection, so adding one replaces the current one.
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Edit()->deselect();
  }
  // Qt's field wants a start and a length: offsets 2 to 5 become start 2, length 3.
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
  }

  // Where a character stands, measured on what the field shows (its start
  // when the text is scrolled).
  QRect characterRect(int offset) const override {
    // displayText() holds the mask character the field really draws, which can differ in width
    // from the '*' of Shown(). In a NoEcho field it is empty, so the result is an empty rectangle.
    const QString shown = Edit()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Edit()->font());
    const QMargins margins = Edit()->textMargins();
    const int x = margins.left() + metrics.horizontalAdvance(shown.left(offset));
    const int y = (Edit()->height() - metrics.height()) / 2;
    const QRect r(x, y, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return r.translated(Edit()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  // Moving the cursor scrolls the field to it. The start comes last, so it is the end that stays
  // in view when the range is wider than the field, only if the start is visible too; the cursor
  // is left at the start.
  void scrollToSubstring(int startIndex, int endIndex) override {
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
  }

  // --- Editing --------------------------------------------------------------
  void deleteText(int startOffset, int endOffset) override {
    // The three editing calls work on the field's real text, not on Shown(); otherwise the
    // asterisks of a masked field would be written back as its content.
    SetEditText(Edit()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override { SetEditText(Edit()->text().insert(offset, text)); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    SetEditText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  QString Shown() const { return AccessibleEditText(*Edit(), Edit()->text()); }
  // Takes a text only when the validator finds it Acceptable; otherwise the field keeps its old
  // one. With a QIntValidator for 10 to 99, "5" is merely Intermediate and is refused. The
  // validator may change the candidate, so the candidate is what gets set.
  void SetEditText(const QString& text) {
    QString candidate = text;
    int position = 0;
    if (const QValidator* validator = Edit()->validator();
        validator && validator->validate(candidate, position) != QValidator::Acceptable)
      return;
    Edit()->setText(candidate);
  }
};

QAccessibleInterface* LineEditFactory(const QString& className, QObject* object) {
  // Qt asks with the object's class name and then with those of its base classes, so classes
  // derived from QLineEdit arrive here too. Returning nullptr leaves the object to the next
  // factory.
  if (className != QLatin1String("QLineEdit") || !object || !object->isWidgetType()) return nullptr;
  // A spin box's field is part of the spin box's own interface.
  if (object->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
  return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
}

QAccessible::UpdateHandler nextHandler = nullptr;
void MaskSecrets(QAccessibleEvent* event);

void PassOn(QAccessibleEvent* event) {
  if (nextHandler) return nextHandler(event);
  // No handler before this one: the platform's bridge takes the event, as it
  // does when no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  // MaskSecrets must be uninstalled during this call, or updateAccessibility would lead straight
  // back to it and never end.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&MaskSecrets);
}

void MaskSecrets(QAccessibleEvent* event) {
  // Events of other objects and of fields in Normal mode go on unchanged.
  auto* edit = qobject_cast<QLineEdit*>(event->object());
  if (!edit || edit->echoMode() == QLineEdit::Normal) return PassOn(event);
  // The mask is made from the event's text, not the field's, because removed text is no longer in
  // the field.
  const auto mask = [edit](const QString& text) { return AccessibleEditText(*edit, text); };
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* plain = static_cast<const QAccessibleTextInsertEvent*>(event);
      QAccessibleTextInsertEvent masked(edit, plain->changePosition(), mask(plain->textInserted()));
      // The constructor sets a cursor position of its own, so the original one is copied over. In
      // the password modes the mask is as long as the text, so the positions still fit.
      masked.setCursorPosition(plain->cursorPosition());
      return PassOn(&masked);
    }
    case QAccessible::TextRemoved: {
      const auto* plain = static_cast<const QAccessibleTextRemoveEvent*>(event);
      QAccessibleTextRemoveEvent masked(edit, plain->changePosition(), mask(plain->textRemoved()));
      masked.setCursorPosition(plain->cursorPosition());
      return PassOn(&masked);
    }
    case QAccessible::TextUpdated: {
      const auto* plain = static_cast<const QAccessibleTextUpdateEvent*>(event);
      QAccessibleTextUpdateEvent masked(edit, plain->changePosition(), mask(plain->textRemoved()),
                                        mask(plain->textInserted()));
      masked.setCursorPosition(plain->cursorPosition());
      return PassOn(&masked);
    }
    case QAccessible::ValueChanged: {
      const auto* plain = static_cast<const QAccessibleValueChangeEvent*>(event);
      QAccessibleValueChangeEvent masked(edit, mask(plain->value().toString()));
      return PassOn(&masked);
    }
    default: return PassOn(event);
  }
}

}  // namespace

// The text comes as a parameter so that fields and events share one rule: "abc" becomes "***" in
// both password modes and an empty text under NoEcho. PasswordEchoOnEdit is masked even while the
// field shows the characters being typed.
QString AccessibleEditText(const QLineEdit& edit, const QString& text) {
  switch (edit.echoMode()) {
    case QLineEdit::Normal: return text;
    case QLineEdit::NoEcho: return {};
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit: break;
  }
  return QString(text.size(), u'*');
}

void UseAccessibleEdits() {
  // Factories installed later are asked first, so this one comes before Qt's.
  static const bool installed = [] {
    QAccessible::installFactory(LineEditFactory);
    return true;
  }();
  (void)installed;
  // This may run again: the factory is installed once, the handler on each call. When MaskSecrets
  // itself comes back as the previous handler it is not stored, since PassOn would then call it
  // without end.
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&MaskSecrets);
  if (before != &MaskSecrets) nextHandler = before;
}

}  // namespace camtune
