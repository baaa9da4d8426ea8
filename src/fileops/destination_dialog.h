#pragma once
// The "Copy to" and "Déplacer vers" dialogs: twin modeless dialogs with
// their own drive list and folder tree, copying or moving the main window's
// selected files into the folder their tree shows.
#include "fileops/file_ops_parts.h"
#include "ui/one_of_a_kind.h"

#include <QWidget>

namespace ui {
class DriveList;
class FolderTree;
} // namespace ui

namespace fileops {

class DestinationDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { CopyTo, MoveTo };
    // Opens on the folder browser's place and folder.
    DestinationDialog(const FileOpsParts& parts, Kind kind);

    Kind kind() const { return kind_; }
    // The folder the files would go to: the one the tree shows.
    QString destination() const;
    // OK, Enter or the keypad's separator key.
    void confirm();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void driveChange();
    void openFolder(const QString& folder);

    FileOpsParts parts_;
    Kind kind_;
    ui::DriveList* driveList_ = nullptr;
    ui::FolderTree* folderTree_ = nullptr;
};

// Copy to and Move to: each opens its dialog, at most one of each.
class DestinationCommands {
public:
    DestinationCommands(const FileOpsParts& parts, ui::OneOfAKind<DestinationDialog>& copyTo,
                        ui::OneOfAKind<DestinationDialog>& moveTo);

    // Opens the dialog, or brings the open one to the front as it is.
    DestinationDialog* open(DestinationDialog::Kind kind);

    const ui::OneOfAKind<DestinationDialog>& dialog(DestinationDialog::Kind kind) const;

private:
    FileOpsParts parts_;
    ui::OneOfAKind<DestinationDialog>& copyTo_;
    ui::OneOfAKind<DestinationDialog>& moveTo_;
};

} // namespace fileops
