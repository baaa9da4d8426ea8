#pragma once
// Rename and Rename series: each opens its dialog, at most one of each.
#include "fileops/file_ops_parts.h"
#include "fileops/rename_file.h"
#include "fileops/rename_series.h"
#include "model/commands.h"
#include "ui/one_of_a_kind.h"

namespace fileops {

class RenameCommands {
public:
    RenameCommands(const FileOpsParts& parts, ui::OneOfAKind<RenameFileDialog>& fileDialog,
                   ui::OneOfAKind<RenameSeriesDialog>& seriesDialog);

    // The Rename command: the RENAME button opens the series dialog when two
    // or more rows are selected, everything else the dialog of one file.
    void rename(model::Origin origin);
    // Opens the dialog on the current file, or brings the open one to the front.
    void renameFile();
    // Opens the dialog on the selected files, or brings the open one to the front.
    void renameSeries();

    const ui::OneOfAKind<RenameFileDialog>& fileDialog() const { return fileDialog_; }
    const ui::OneOfAKind<RenameSeriesDialog>& seriesDialog() const { return seriesDialog_; }

private:
    FileOpsParts parts_;
    ui::OneOfAKind<RenameFileDialog>& fileDialog_;
    ui::OneOfAKind<RenameSeriesDialog>& seriesDialog_;
};

} // namespace fileops
