#pragma once
// Copying, moving and removing the user's files without ever losing one.
// A copy is written under a temporary name in the destination folder,
// flushed and checked, then renamed over the target in one step: a copy
// that fails part way leaves the destination as it was. A move deletes its
// source only after such a complete copy (or renames it when nothing of that
// name is in the way).
#include <QString>

#include <functional>

namespace platform {

enum class CopyResult {
    Done,
    SourceMissing,     // the source is not there (any more)
    SourceNotFile,     // a folder, a pipe, a device: nothing to copy
    SourceUnreadable,
    SourceChanged,     // the source grew or shrank while it was copied
    TargetIsFolder,    // a folder holds the destination name
    TargetNotFile,     // a pipe, a device or a socket holds the destination name
    TargetReadOnly,    // the destination file is read-only: it keeps its content
    NoSpace,           // the destination's file system is full
    WriteFailed,       // any other failure to write the destination
    TargetKept,        // the file there could not be put aside: it keeps its content
};

enum class MoveResult {
    Moved,
    SameFile,        // source and destination are one file: nothing to do
    CopiedKeptSource, // copied, but the read-only source stays in place
    CopiedNotDeleted, // copied, but the source could not be deleted
    NotCopied,        // see the copy result; the source is untouched
};

struct MoveOutcome {
    MoveResult result = MoveResult::NotCopied;
    CopyResult copy = CopyResult::Done;
};

enum class RemoveResult { Removed, Missing, Failed };

// Called with the destination path when the complete copy is about to
// replace an entry of that name; it may move that entry away (to the Trash).
// False keeps the entry and drops the copy: the result is TargetKept.
using BeforeReplacing = std::function<bool(const QString& target)>;

// Copies a plain file to a full destination path, replacing a file of that
// name (not a read-only one), keeping the source's permissions and
// modification time. beforeReplacing, when given, is asked only once the copy
// is complete and something holds the destination name.
CopyResult copyFileReplacing(const QString& source, const QString& target,
                             const BeforeReplacing& beforeReplacing = {});

// Moves a file to a full destination path. A read-only source (owner write
// bit clear) is copied and left in place. Within one file system the file is
// renamed when nothing holds the destination name, which keeps its dates;
// a file in the way is replaced as copyFileReplacing does.
MoveOutcome moveFile(const QString& source, const QString& target, const BeforeReplacing& beforeReplacing = {});

// Removes one file, read-only ones too. A name that is already gone counts
// as Missing; folders are never removed.
RemoveResult removeFile(const QString& path);

// True when both paths lead to the same folder (or file), whatever links or
// spellings they go through.
bool sameEntry(const QString& a, const QString& b);

// A short English reason for a failed copy, for the messages.
QString reasonText(CopyResult result);

} // namespace platform
