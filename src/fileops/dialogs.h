#pragma once
// The file operations' dialogs, at most one of each. The holders are made in
// the order the dialogs close when the program ends.
#include "fileops/destination_dialog.h"
#include "fileops/folder_operations.h"
#include "fileops/rename_file.h"
#include "fileops/rename_series.h"
#include "ui/one_of_a_kind.h"

namespace fileops {

struct Dialogs {
    explicit Dialogs(ui::WindowSet& set)
        : newFolder(set), renameFile(set), copyTo(set), moveTo(set), renameSeries(set), renameFolder(set)
    {
    }

    ui::OneOfAKind<FolderNameDialog> newFolder;
    ui::OneOfAKind<RenameFileDialog> renameFile;
    ui::OneOfAKind<DestinationDialog> copyTo;
    ui::OneOfAKind<DestinationDialog> moveTo;
    ui::OneOfAKind<RenameSeriesDialog> renameSeries;
    ui::OneOfAKind<FolderNameDialog> renameFolder;
};

} // namespace fileops
