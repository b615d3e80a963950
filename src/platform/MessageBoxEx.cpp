/*
 * Packs a message box call into a MessageRequest and hands it to the host in force, whose button
 * id comes back unchanged. Framework messages take the same path with FrameworkCaption as their
 * caption.
 */
#include "platform/MessageBoxEx.h"

#include <QCoreApplication>

#include "platform/FrameworkMessages.h"
#include "platform/ModalHost.h"

namespace camtune {

int MessageBoxEx(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                 unsigned short /*languageId: the texts are shown as given*/) {
  return CurrentModalHost().ShowMessage(MessageRequest{owner, text, caption, icon, buttons});
}

QString FrameworkCaption() {
  const QString name = QCoreApplication::applicationName();
  // A fixed name stands in when Qt has none.
  return name.isEmpty() ? QStringLiteral("camtune") : name;
}

int FrameworkMessageBox(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons) {
  return MessageBoxEx(owner, text, FrameworkCaption(), icon, buttons);
}

}  // namespace camtune
