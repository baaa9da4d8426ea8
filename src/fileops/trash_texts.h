#pragma once
// What the file commands say about the Trash: the question asked before
// anything is deleted for good, and the reasons the failure report gives
// when an item could not be moved there.
#include <QString>

namespace platform {
struct TrashResult;
}

namespace fileops {

// Asked, whatever the confirmation setting, when some of the selected files
// cannot go to the Trash: notTrashable of the selected files.
QString deleteForGoodQuestion(int notTrashable, int selected);
// The same for the current folder with all it holds.
QString deleteFolderForGoodQuestion();
// Shown when the current folder could not be moved to the Trash.
QString folderNotTrashedText(const QString& folder, const platform::TrashResult& result);

// Why an item was not moved to the Trash, for the failure report.
QString notTrashedReason(const platform::TrashResult& result);
// Why a file was not replaced: the one there could not go to the Trash.
QString notReplacedReason(const platform::TrashResult& result);

} // namespace fileops
