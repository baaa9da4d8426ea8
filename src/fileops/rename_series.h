#pragma once
// The "Rename series" dialog: gives the selected files one template and a
// running number, each keeping its extension.
#include "fileops/dialog_look.h"
#include "fileops/file_ops_parts.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace fileops {

class RenameSeriesDialog : public FileDialog {
    Q_OBJECT
public:
    // The series (folder and names, in list order) is fixed here.
    RenameSeriesDialog(const FileOpsParts& parts, const QString& folder, const QStringList& names);

    QString folder() const { return folder_; }
    QStringList names() const { return names_; }

    // The template box takes the keyboard.
    void focusTemplateBox();
    void confirm();

private:
    void showNames();

    FileOpsParts parts_;
    QString folder_;
    QStringList names_;
    QPlainTextEdit* namesBox_ = nullptr;
    QLineEdit* templateBox_ = nullptr;
};

} // namespace fileops
