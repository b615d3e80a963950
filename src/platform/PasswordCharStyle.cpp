/*
 * Masks a line edit with a chosen character by answering one style hint in a proxy style and
 * switching the edit to password echo.
 */
#include "platform/PasswordCharStyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <map>

namespace camtune {
namespace {

class PasswordCharStyle final : public QProxyStyle {
 public:
  explicit PasswordCharStyle(QChar ch) : ch_(ch) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return ch_.unicode();
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }

 private:
  QChar ch_;
};

QStyle* StyleFor(QChar ch) {
  // Owned by the application, so every edit that uses one is gone before it is.
  static std::map<char16_t, QStyle*> styles;
  auto& style = styles[ch.unicode()];
  if (!style) {
    style = new PasswordCharStyle(ch);
    // QWidget::setStyle takes no ownership, so this parent is what frees the style.
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

void ApplyPasswordChar(QLineEdit* edit, QChar passwordChar) {
  if (passwordChar.isNull()) {
    // Only the echo mode changes: a style set earlier stays on the edit, where plain echo does not
    // ask for its character.
    edit->setEchoMode(QLineEdit::Normal);
    return;
  }
  edit->setStyle(StyleFor(passwordChar));
  edit->setEchoMode(QLineEdit::Password);
}

}  // namespace camtune
