#pragma once
// The steps of cut, copy, paste, delete, copy to and move to on the disk,
// with the windows left out. Every step goes on with the other files when
// one fails and notes the failure in the report the command shows at its
// end. No step deletes a file whose copy is not known complete.
#include "fileops/failure_report.h"

#include <QStringList>

namespace core {
class ProgramFolder;
}
namespace platform {
class FileSystem;
}

namespace fileops {

// Records the names in the list file and puts a copy of each file of the
// folder into the work folder (created when missing). Returns the names
// whose work copy is complete and listed: the only ones Cut may delete.
QStringList fillClipboard(platform::FileSystem& fs, const core::ProgramFolder& program, const QString& folder,
                          const QStringList& names, FailureReport& report);

// Deletes the named files of a folder, read-only ones too. A file already
// gone counts as deleted.
void deleteFiles(const QString& folder, const QStringList& names, FailureReport& report);

// Copies every file the list file names from the work folder into the
// folder, replacing files of the same name. Creates the list file empty when
// it is missing.
void pasteInto(platform::FileSystem& fs, const core::ProgramFolder& program, const QString& folder,
               FailureReport& report);

// Copies the named files of one folder into another, replacing files of the
// same name.
void copyFilesTo(const QString& from, const QStringList& names, const QString& to, FailureReport& report);

// Moves the named files of one folder into another. Read-only files are
// copied and stay where they were.
void moveFilesTo(const QString& from, const QStringList& names, const QString& to, FailureReport& report);

} // namespace fileops
