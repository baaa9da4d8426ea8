#pragma once
// The "Rename a file" dialog: renames the current file of the main window in
// its folder; the user edits the base name, the extension stays.
#include "fileops/dialog_look.h"
#include "fileops/file_ops_parts.h"

class QLineEdit;

namespace fileops {

class RenameFileDialog : public FileDialog {
    Q_OBJECT
public:
    // The file it renames is fixed here: later changes of the main
    // window's selection or folder do not change it.
    RenameFileDialog(const FileOpsParts& parts, const QString& folder, const QString& name);

    QString folder() const { return folder_; }
    QString name() const { return name_; }
    QString extension() const { return extension_; }

    // The name box takes the keyboard, its text selected.
    void focusNameBox();
    void confirm();

private:
    FileOpsParts parts_;
    QString folder_, name_, extension_;
    QLineEdit* nameBox_ = nullptr;
};

} // namespace fileops
