// The program's own fixed texts. They are shown exactly as written here,
// spacing and punctuation included, unless the user's language has a
// translation of them (those marked QT_TRANSLATE_NOOP; see platform/Translation.h).
#pragma once

#include <QString>

namespace camtune {

inline const QString kTitleText = QStringLiteral("Ridgewatch-Camtune V3.10");
inline const QString kApplicationName = QStringLiteral("camtune");

// The file commands.
inline const QString kConfigFileFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Config file(*.cfg)|*.cfg|All files(*.*)|*.*||"));
inline const QString kConfigFileExtension = QStringLiteral("cfg");
inline const QString kConfigFileName = QStringLiteral("menu");

// Messages of the main window: English, one space as caption (except the
// restore question), no owner window, language kEnglishUs (platform/MessageBoxEx.h).
inline const QString kPlainCaption = QStringLiteral(" ");
inline const QString kMsgNoConfigFile = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "No Config File!"));
inline const QString kMsgFileSizeError = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "File Size Error!"));
inline const QString kMsgSaveOk = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Save Config File OK!"));
inline const QString kMsgRestoreDefaults =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Restore default config,are you sure?"));
inline const QString kCaptionDefault = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Default"));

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
inline const QString kAboutCaption = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "About Camtune"));
inline const QString kAboutLine1 =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Camtune 3.10 - settings editor for 4G/MMS trail cameras"));
inline const QString kAboutLine2 =
    QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Saves the settings file the camera reads from its SD card."));

}  // namespace camtune
