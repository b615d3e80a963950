/*
 * Compares a line edit's text before and after each user edit and puts back a version that fits
 * when the new one does not.
 */
#include "platform/UserInputLimit.h"

#include <QLineEdit>
#include <algorithm>

namespace camtune {

UserInputLimit::UserInputLimit(QLineEdit* edit) : QObject(edit), edit_(edit), before_(edit->text()) {
  // textEdited comes only from the user and arrives before textChanged, so
  // before_ still holds the text as it was before this edit.
  connect(edit, &QLineEdit::textEdited, this, &UserInputLimit::OnUserEdit);
  connect(edit, &QLineEdit::textChanged, this, [this] { before_ = edit_->text(); });
}

QString UserInputLimit::Constrain(const QString& before, const QString& after, int limit, int* cursor) {
  // The edit replaced before[prefix, before.size()-suffix) with after[prefix, after.size()-suffix).
  qsizetype prefix = 0;
  const qsizetype common = std::min(before.size(), after.size());
  while (prefix < common && before[prefix] == after[prefix]) ++prefix;
  // Stopping at common - prefix keeps the two ends from overlapping: "aa" to "aaa" gives prefix 2,
  // suffix 0, inserted 1.
  qsizetype suffix = 0;
  while (suffix < common - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const qsizetype inserted = after.size() - prefix - suffix;

  const QStringView added = QStringView(after).mid(prefix, inserted);
  // Tested before the limit, so it applies with limit 0 too.
  if (std::any_of(added.begin(), added.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
    if (cursor) *cursor = int(before.size() - suffix);
    return before;
  }
  if (limit <= 0 || after.size() <= limit || after.size() <= before.size()) return after;
  // With limit 5, pasting "XYZ" into the middle of "abcd" gives kept 4, room 1, take 1: "abXcd",
  // cursor 3.
  const qsizetype kept = after.size() - inserted;
  const qsizetype room = std::max<qsizetype>(0, limit - kept);
  const qsizetype take = std::min(inserted, room);
  if (cursor) *cursor = int(prefix + take);
  return after.left(prefix) + after.mid(prefix, take) + after.right(suffix);
}

void UserInputLimit::OnUserEdit(const QString& after) {
  int cursor = 0;
  const QString fitted = Constrain(before_, after, limit_, &cursor);
  if (fitted == after) return;
  // setText emits textChanged but not textEdited, so before_ is updated without re-entering this
  // method. It also moves the cursor, which is why the position is set afterwards.
  edit_->setText(fitted);
  edit_->setCursorPosition(cursor);
}

}  // namespace camtune
