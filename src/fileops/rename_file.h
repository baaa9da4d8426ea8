#pragma once
// Form4, "Rename a file": renames the current file of the main window in
// its folder; the user edits the base name, the extension stays.
#include "fileops/dialog_look.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class Form1;
}

namespace fileops {

class Form4 : public FileDialog {
    Q_OBJECT
public:
    // The file it renames is fixed here: later changes of the main
    // window's selection or folder do not change it.
    Form4(shell::Form1& form, const QString& folder, const QString& name);

    QString folder() const { return folder_; }
    QString name() const { return name_; }
    QString extension() const { return extension_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void confirm();

private:
    shell::Form1& form_;
    QString folder_, name_, extension_;
};

// Opens Form4 on the current file, or brings the open one to the front.
void openRenameFile(shell::Form1& form);
// The main window's RENAME button also opens the series dialog when two or
// more rows are selected.
void wireRenaming(shell::Form1& form);

} // namespace fileops
