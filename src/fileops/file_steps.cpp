/*
 * Carries out the file steps behind Cut, Copy, Paste, Delete, Copy to and Move to, one name at a
 * time; each failure goes into a FailureReport and the work goes on. fillClipboard writes the
 * clipboard list and then copies the files into the work folder. pasteInto reads the list back and
 * copies from the work folder into a folder. Copy, paste and move share TrashBeforeReplacing,
 * which sends a file about to be replaced to the Trash and keeps that outcome so the report can
 * say why a replace did not happen.
 */
#include "fileops/file_steps.h"

#include "core/program_folder.h"
#include "fileops/clipboard_list.h"
#include "fileops/trash_texts.h"
#include "platform/file_copy.h"
#include "platform/file_system.h"
#include "platform/trash.h"

namespace fileops {

namespace {
// These past participles head the report's groups, as in "were not copied".
const QString kNotCopied = QStringLiteral("copied");
const QString kNotMoved = QStringLiteral("moved");
const QString kNotDeleted = QStringLiteral("deleted");
const QString kNotOnClipboard = QStringLiteral("put on the clipboard");
const QString kNotPasted = QStringLiteral("pasted");

// Puts the file a complete copy is about to replace into the Trash, and
// keeps what happened for the report.
class TrashBeforeReplacing {
public:
    explicit TrashBeforeReplacing(platform::Trash& trash) : trash_(trash) {}

    platform::BeforeReplacing step()
    {
        // The lambda captures this, so the step must not outlive its TrashBeforeReplacing; each
        // call overwrites last_.
        return [this](const QString& target) {
            last_ = trash_.moveToTrash(target);
            // A target that vanished before it could be trashed counts as gone, so the copy may go
            // ahead.
            return last_.outcome == platform::TrashResult::Outcome::Trashed
                || last_.outcome == platform::TrashResult::Outcome::Vanished;
        };
    }
    QString reason(platform::CopyResult result) const
    {
        // TargetKept means the trash step refused, so the reason comes from the last trash result;
        // other results have their own text.
        return result == platform::CopyResult::TargetKept ? notReplacedReason(last_) : platform::reasonText(result);
    }

private:
    platform::Trash& trash_;
    platform::TrashResult last_;
};
} // namespace

QStringList fillClipboard(platform::FileSystem& fs, const core::ProgramFolder& program, const QString& folder,
                          const QStringList& names, FailureReport& report)
{
    QStringList listed;
    for (const QString& name : names) {
        if (canBeListed(name))
            listed.append(name);
        else
            report.add(kNotOnClipboard, name, QStringLiteral("its name holds a line break"));
    }
    // The work folder is made first: it also makes the program folder the
    // list file lives in, should someone have removed it.
    const QString work = program.entry(core::ProgramFile::WorkFolder);
    fs.makeFolders(work);
    // The list is written before the copies are made, so it also names files whose copy fails
    // below.
    if (!fs.writeFile(program.entry(core::ProgramFile::FileClipboard), clipboardListContent(listed))) {
        // Without the list nothing could be pasted back: keep every source.
        for (const QString& name : listed)
            report.add(kNotOnClipboard, name, QStringLiteral("the clipboard list cannot be written"));
        // An empty result means no source counts as copied, so Cut deletes none.
        return {};
    }
    QStringList complete;
    for (const QString& name : listed) {
        const QString source = core::joinPath(folder, name);
        const QString copy = core::joinPath(work, name);
        // Browsing the work folder itself: the file is its own work copy,
        // and deleting it would lose it.
        if (platform::sameEntry(source, copy))
            continue;
        // An earlier work copy of that name is ours and no longer wanted; it
        // goes first so that a failed copy never leaves a stale one behind
        // to be pasted, and a read-only one cannot block the new copy.
        platform::removeFile(copy);
        const platform::CopyResult result = platform::copyFileReplacing(source, copy);
        if (result == platform::CopyResult::Done)
            complete.append(name);
        else
            report.add(kNotOnClipboard, name, platform::reasonText(result));
    }
    // Only names whose copy returned Done are returned; a name skipped as its own work copy is in
    // neither the result nor the report, and Cut checks for that.
    return complete;
}

void deleteFiles(const QString& folder, const QStringList& names, FailureReport& report)
{
    for (const QString& name : names) {
        // Any remove result other than Failed is taken as deleted.
        if (!isBareName(name) || platform::removeFile(core::joinPath(folder, name)) == platform::RemoveResult::Failed)
            report.add(kNotDeleted, name);
    }
}

QStringList namesWithoutTrash(const platform::FileSystem& fs, const platform::Trash& trash, const QString& folder,
                              const QStringList& names)
{
    QStringList without;
    for (const QString& name : names) {
        if (!isBareName(name))
            continue;
        const QString path = core::joinPath(folder, name);
        // Only entries that are files are checked, so folders and missing names never appear here;
        // trashFiles reports folders itself.
        if (fs.isFile(path) && !trash.hasUsableTrash(path))
            without.append(name);
    }
    return without;
}

void trashFiles(const platform::FileSystem& fs, platform::Trash& trash, const QString& folder,
                const QStringList& names, FailureReport& report)
{
    for (const QString& name : names) {
        const QString path = core::joinPath(folder, name);
        if (!isBareName(name) || fs.isFolder(path)) {
            report.add(kNotDeleted, name);
            continue;
        }
        const platform::TrashResult result = trash.moveToTrash(path);
        // Outcomes other than NoUsableTrash and Failed count as success.
        if (result.outcome == platform::TrashResult::Outcome::NoUsableTrash
            || result.outcome == platform::TrashResult::Outcome::Failed)
            report.add(kNotDeleted, name, notTrashedReason(result));
    }
}

void pasteInto(platform::FileSystem& fs, platform::Trash& trash, const core::ProgramFolder& program,
               const QString& folder, FailureReport& report)
{
    const std::optional<QStringList> names = readClipboardList(fs, program);
    // A list that cannot be read pastes nothing and reports nothing.
    if (!names)
        return;
    TrashBeforeReplacing replaced(trash);
    for (const QString& name : *names) {
        const platform::CopyResult result = platform::copyFileReplacing(
            program.inside(core::ProgramFile::WorkFolder, name), core::joinPath(folder, name), replaced.step());
        if (result != platform::CopyResult::Done)
            report.add(kNotPasted, name, replaced.reason(result));
    }
}

void copyFilesTo(platform::Trash& trash, const QString& from, const QStringList& names, const QString& to,
                 FailureReport& report)
{
    TrashBeforeReplacing replaced(trash);
    for (const QString& name : names) {
        const platform::CopyResult result = isBareName(name)
            ? platform::copyFileReplacing(core::joinPath(from, name), core::joinPath(to, name), replaced.step())
            : platform::CopyResult::SourceMissing;
        if (result != platform::CopyResult::Done)
            report.add(kNotCopied, name, replaced.reason(result));
    }
}

void moveFilesTo(platform::Trash& trash, const QString& from, const QStringList& names, const QString& to,
                 FailureReport& report)
{
    TrashBeforeReplacing replaced(trash);
    for (const QString& name : names) {
        if (!isBareName(name)) {
            report.add(kNotMoved, name, platform::reasonText(platform::CopyResult::SourceMissing));
            continue;
        }
        const platform::MoveOutcome outcome =
            platform::moveFile(core::joinPath(from, name), core::joinPath(to, name), replaced.step());
        switch (outcome.result) {
        case platform::MoveResult::Moved:
        case platform::MoveResult::SameFile:
            // SameFile means the source and target are one file, so there is nothing to report.
            break;
        case platform::MoveResult::CopiedKeptSource:
            report.add(kNotMoved, name, QStringLiteral("read-only: copied, the original stays"));
            break;
        case platform::MoveResult::CopiedNotDeleted:
            report.add(kNotMoved, name, QStringLiteral("copied, but the original cannot be deleted"));
            break;
        case platform::MoveResult::NotCopied:
            // outcome.copy carries the copy's result, so a replace the Trash refused reads the
            // trash reason, as it does for copies.
            report.add(kNotMoved, name, replaced.reason(outcome.copy));
            break;
        }
    }
}

} // namespace fileops
