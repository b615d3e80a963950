// The common file-open and file-save dialogs, through the installed ModalHost.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace camtune {

struct FileDialogRequest {
  QWidget* owner = nullptr;
  // Filter in the classic form "Name(*.a)|*.a|All files(*.*)|*.*||": pairs of a
  // shown text and its patterns (several patterns separated by ';'). The first
  // pair is selected at start.
  QString filter;
  QString defaultExtension;  // appended when the typed name has none ("cfg")
  QString initialName;       // offered file name ("menu")
};

// The classic filter as Qt name filters, one per pair, in order. Each keeps its
// shown text and carries its patterns in the trailing parentheses that Qt reads;
// "*.*" becomes "*" because on this platform it means every file.
QStringList QtNameFilters(const QString& classicFilter);

// The chosen full path, or nothing when the user cancelled. Neither dialog checks
// that the file or its folder exists, and the save dialog asks nothing before an
// existing file is chosen.
std::optional<QString> ShowFileOpenDialog(const FileDialogRequest& request);
std::optional<QString> ShowFileSaveDialog(const FileDialogRequest& request);

}  // namespace camtune
