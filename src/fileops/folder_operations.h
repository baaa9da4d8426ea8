#pragma once
// New folder, Rename folder and Delete folder, on the current folder of the
// main window.
#include "fileops/dialog_look.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {
class Program;
}

namespace fileops {

// The New folder and Rename folder dialogs differ only by their texts and
// the place of their heading.
class FolderNameDialog : public FileDialog {
    Q_OBJECT
public:
    enum class Kind { NewFolder, RenameFolder };
    FolderNameDialog(app::Program& program, Kind kind);

    Kind kind() const { return kind_; }

    QLabel* heading = nullptr;
    QLabel* folderLabel = nullptr;
    QLabel* prompt = nullptr;
    QLineEdit* nameBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* stopButton = nullptr;

    void confirm();

private:
    void confirmNewFolder();
    void confirmRenameFolder();

    app::Program& program_;
    Kind kind_;
};

void openNewFolder(app::Program& program);
void openRenameFolder(app::Program& program);
void deleteFolder(app::Program& program);

void wireFolderOperations(app::Program& program);

} // namespace fileops
