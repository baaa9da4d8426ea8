#pragma once
// The "Rename a file" dialog: renames the current file of the main window in
// its folder; the user edits the base name, the extension stays.
#include "fileops/dialog_look.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {
class Program;
}

namespace fileops {

class RenameFileDialog : public FileDialog {
    Q_OBJECT
public:
    // The file it renames is fixed here: later changes of the main
    // window's selection or folder do not change it.
    RenameFileDialog(app::Program& program, const QString& folder, const QString& name);

    QString folder() const { return folder_; }
    QString name() const { return name_; }
    QString extension() const { return extension_; }

    QLabel* heading = nullptr;
    QLabel* fileLabel = nullptr;
    QLabel* prompt = nullptr;
    QLineEdit* nameBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* stopButton = nullptr;

    void confirm();

private:
    app::Program& program_;
    QString folder_, name_, extension_;
};

// Opens the dialog on the current file, or brings the open one to the front.
void openRenameFile(app::Program& program);
// The main window's RENAME button also opens the series dialog when two or
// more rows are selected.
void wireRenaming(app::Program& program);

} // namespace fileops
