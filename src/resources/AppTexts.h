// The program's own fixed texts. They are shown exactly as written here,
// spacing and punctuation included, unless the user's language has a
// translation of them (those marked QT_TRANSLATE_NOOP; see platform/Translation.h).
#pragma once

#include <QString>

#include "config/forms/AboutTexts.h"
#include "config/rules/RuleMessages.h"

namespace camtune {

inline const QString kTitleText = QStringLiteral("Ridgewatch-Camtune V3.10");
inline const QString kApplicationName = QString::fromUtf8(msg::kApplicationName);

// The file commands.
inline const QString kConfigFileFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Config file(*.cfg)|*.cfg|All files(*.*)|*.*||"));
inline const QString kConfigFileExtension = QStringLiteral("cfg");
inline const QString kConfigFileName = QStringLiteral("menu");

// Messages of the main window: English, one space as caption (except the
// restore question), no owner window, language kEnglishUs (platform/MessageBoxEx.h).
inline const QString kPlainCaption = QString::fromUtf8(msg::kPlainCaption);
// Their texts are the core's (config/rules/RuleMessages.h).
inline const QString kMsgNoConfigFile = QString::fromUtf8(msg::kNoConfigFile);
inline const QString kMsgFileSizeError = QString::fromUtf8(msg::kFileSizeError);
inline const QString kMsgSaveOk = QString::fromUtf8(msg::kSaveOk);
inline const QString kMsgRestoreDefaults = QString::fromUtf8(msg::kRestoreDefaults);
inline const QString kCaptionDefault = QString::fromUtf8(msg::kCaptionDefault);

// The question before the main window closes with unsaved edits: the program's
// caption, owned by the window. %1 is the file last loaded or saved.
inline const QString kMsgSaveChangesToFile =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Save the changes to %1 before closing?"));
inline const QString kMsgSaveNewSettings =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Save the new settings before closing?"));
// The same question before a file dropped on the window (%2, or %1 in the
// second text) is loaded over unsaved edits.
inline const QString kMsgSaveChangesBeforeLoading =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Save the changes to %1 before loading %2?"));
inline const QString kMsgSaveNewSettingsBeforeLoading =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Save the new settings before loading %1?"));

// A failed save, reported as the framework reports file errors: in the
// framework's language, naming the file and the cause (%1).
inline const QString kMsgSaveFailed = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "无法保存文件。\n%1"));
// The bytes are in the file, but a flush or a check after the write failed.
inline const QString kMsgSaveUnconfirmed =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "文件已写入，但系统未确认它已写到磁盘上。\n%1"));

// The About box.
// The About box's texts are the core's (config/forms/AboutTexts.h).
inline const QString kAboutCaption = QString::fromUtf8(about::kCaption);
inline const QString kAboutLine1 = QString::fromUtf8(about::kLine1);
inline const QString kAboutLine2 = QString::fromUtf8(about::kLine2);

}  // namespace camtune
