#pragma once
// New folder (Form3), Rename folder (Form19) and Delete folder, on the
// current folder of the main window.
#include "fileops/dialog_look.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class Form1;
}

namespace fileops {

// Form3 and Form19 differ only by their texts and the place of Label1.
class FolderNameDialog : public FileDialog {
    Q_OBJECT
public:
    enum class Kind { NewFolder, RenameFolder };
    FolderNameDialog(shell::Form1& form, Kind kind);

    Kind kind() const { return kind_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void confirm();

private:
    void confirmNewFolder();
    void confirmRenameFolder();

    shell::Form1& form_;
    Kind kind_;
};

void openNewFolder(shell::Form1& form);
void openRenameFolder(shell::Form1& form);
void deleteFolder(shell::Form1& form);

void wireFolderOperations(shell::Form1& form);

} // namespace fileops
