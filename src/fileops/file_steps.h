#pragma once
// The steps of cut, copy, paste, delete, copy to and move to on the disk,
// with the windows left out. Every step goes on with the other files when
// one fails and notes the failure in the report the command shows at its
// end. No step deletes a file whose copy is not known complete. A file that
// paste, copy to or move to replaces goes to the Trash, once the copy that
// replaces it is complete; when it cannot, it stays and the copy is dropped.
#include "fileops/failure_report.h"

#include <QStringList>

namespace core {
class ProgramFolder;
}
namespace platform {
class FileSystem;
class Trash;
} // namespace platform

namespace fileops {

// Records the names in the list file and puts a copy of each file of the
// folder into the work folder (created when missing). Returns the names
// whose work copy is complete and listed: the only ones Cut may delete.
QStringList fillClipboard(platform::FileSystem& fs, const core::ProgramFolder& program, const QString& folder,
                          const QStringList& names, FailureReport& report);

// Deletes the named files of a folder for good, read-only ones too. A file
// already gone counts as deleted.
void deleteFiles(const QString& folder, const QStringList& names, FailureReport& report);

// The named files of a folder that are there and cannot be moved to the
// Trash, asked before anything changes.
QStringList namesWithoutTrash(const platform::FileSystem& fs, const platform::Trash& trash, const QString& folder,
                              const QStringList& names);

// Moves the named files of a folder to the Trash, read-only ones too; a
// folder of such a name stays. A file already gone counts as deleted; one
// that cannot go to the Trash stays where it is.
void trashFiles(const platform::FileSystem& fs, platform::Trash& trash, const QString& folder,
                const QStringList& names, FailureReport& report);

// Copies every file the list file names from the work folder into the
// folder, replacing files of the same name. Creates the list file empty when
// it is missing.
void pasteInto(platform::FileSystem& fs, platform::Trash& trash, const core::ProgramFolder& program,
               const QString& folder, FailureReport& report);

// Copies the named files of one folder into another, replacing files of the
// same name.
void copyFilesTo(platform::Trash& trash, const QString& from, const QStringList& names, const QString& to,
                 FailureReport& report);

// Moves the named files of one folder into another. Read-only files are
// copied and stay where they were.
void moveFilesTo(platform::Trash& trash, const QString& from, const QStringList& names, const QString& to,
                 FailureReport& report);

} // namespace fileops
