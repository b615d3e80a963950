// The classic edit-field input limit: it stops the user from typing, pasting or
// dropping more characters than the limit, and never cuts text put in by code.
// (QLineEdit::setMaxLength would cut setText too, so it is not used.)
//
// A field with a limit holds a text field of the record, one byte per
// character, so the limit also refuses an edit that would add a character above
// U+00FF (an input method's ideographic space, full-width digits). Text put in
// by code keeps such characters, so values read from a record round-trip.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace camtune {

class UserInputLimit : public QObject {
 public:
  explicit UserInputLimit(QLineEdit* edit);  // the edit owns the limiter
  void SetLimit(int maxChars) { limit_ = maxChars; }
  int Limit() const { return limit_; }

  // What a user edit from `before` to `after` leaves in a field limited to
  // `limit` characters: the inserted part is cut so the text fits, and a text
  // that was already longer (put in by code) may only shrink. An edit that
  // inserts a character above U+00FF is refused whole: `before` stays.
  static QString Constrain(const QString& before, const QString& after, int limit, int* cursor);

 private:
  void OnUserEdit(const QString& after);

  QLineEdit* edit_;
  int limit_ = 0;
  QString before_;
};

}  // namespace camtune
