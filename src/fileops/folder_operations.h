#pragma once
// New folder, Rename folder and Delete folder, on the folder browser's
// current folder.
#include "fileops/dialog_look.h"
#include "fileops/file_ops_parts.h"
#include "ui/one_of_a_kind.h"

class QLabel;
class QLineEdit;

namespace fileops {

// The New folder and Rename folder dialogs differ only by their texts and
// the place of their heading.
class FolderNameDialog : public FileDialog {
    Q_OBJECT
public:
    enum class Kind { NewFolder, RenameFolder };
    FolderNameDialog(const FileOpsParts& parts, Kind kind);

    Kind kind() const { return kind_; }

    // The name box takes the keyboard.
    void focusNameBox();
    void confirm();

private:
    void confirmNewFolder();
    void confirmRenameFolder();

    FileOpsParts parts_;
    Kind kind_;
    QLabel* folderLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
};

class FolderCommands {
public:
    FolderCommands(const FileOpsParts& parts, ui::OneOfAKind<FolderNameDialog>& newFolderDialog,
                   ui::OneOfAKind<FolderNameDialog>& renameFolderDialog);

    // Each opens its dialog, or brings the open one to the front; Rename
    // folder does nothing on a place's root.
    void newFolder();
    void renameFolder();
    // Moves the current folder and all it holds to the Trash once the user
    // agrees (never a place's root), then opens the place's root. A folder
    // no Trash can take is deleted for good only when the user says so.
    void deleteFolder();

    const ui::OneOfAKind<FolderNameDialog>& newFolderDialog() const { return newFolderDialog_; }
    const ui::OneOfAKind<FolderNameDialog>& renameFolderDialog() const { return renameFolderDialog_; }

private:
    void openDialog(ui::OneOfAKind<FolderNameDialog>& holder, FolderNameDialog::Kind kind);
    // Trashes (or, when the user agrees, deletes) the folder; false when the
    // user kept it.
    bool discardFolder(const QString& folder);

    FileOpsParts parts_;
    ui::OneOfAKind<FolderNameDialog>& newFolderDialog_;
    ui::OneOfAKind<FolderNameDialog>& renameFolderDialog_;
};

} // namespace fileops
