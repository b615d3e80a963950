// The dialog framework's own messages. Their texts come from the framework's
// string table, which in this program is Simplified Chinese; the boxes carry the
// application's name as caption and belong to the dialog that raised them.
#pragma once

#include <QString>

#include "platform/MessageBoxEx.h"

class QWidget;

namespace camtune {

// A number field that does not hold an unsigned decimal number.
inline const QString kMsgNeedUnsignedNumber = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "请输入一个正整数。"));
// A byte field (0..255) that does not hold one.
inline const QString kMsgNeedByte = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "请输入一个 0 至 255 之间的整数。"));
// A text longer than its field's limit; %1 is the limit.
inline const QString kMsgTooManyChars = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "输入的字符请不要多于 %1 个。"));

// The caption of framework boxes: the application's name ("camtune").
QString FrameworkCaption();

// Shows a framework message owned by `owner` with the application's name as caption.
int FrameworkMessageBox(QWidget* owner, const QString& text, MsgIcon icon = MsgIcon::Warning,
                        MsgButtons buttons = MsgButtons::Ok);

}  // namespace camtune
