#pragma once
// Cut, Copy, Paste and Delete of the main window's selected files, through
// the file clipboard.
#include "fileops/file_ops_parts.h"
#include "model/commands.h"

#include <QStringList>

namespace fileops {

class FailureReport;

class FileCommands {
public:
    explicit FileCommands(const FileOpsParts& parts);

    // Puts the selected files on the file clipboard. From a menu Paste is
    // switched on everywhere, from a button only on the PASTE button.
    void copy(model::Origin origin);
    // Copy, then the selected files are deleted once the user agrees; a
    // file is deleted only when its copy on the clipboard is complete.
    void cut(model::Origin origin);
    // Copies the clipboard's files into the current folder; a file of the
    // same name goes to the Trash.
    void paste();
    // Moves the selected files to the Trash once the user agrees; those no
    // Trash can take are deleted for good only when the user says so.
    void deleteSelected();

private:
    bool confirmDelete(int selected) const;
    // Copy's steps; returns the names whose work copy is complete.
    QStringList copyToClipboard(model::Origin origin, const QStringList& names, FailureReport& report);

    FileOpsParts parts_;
};

} // namespace fileops
