#pragma once
// The "Rename series" dialog: gives the selected files one template and a
// running number, each keeping its extension.
#include "fileops/dialog_look.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace app {
class Program;
}

namespace fileops {

class RenameSeriesDialog : public FileDialog {
    Q_OBJECT
public:
    // The series (folder and names, in list order) is fixed here.
    RenameSeriesDialog(app::Program& program, const QString& folder, const QStringList& names);

    QString folder() const { return folder_; }
    QStringList names() const { return names_; }

    QLabel* heading = nullptr;
    QPlainTextEdit* namesBox = nullptr;
    QLabel* prompt = nullptr;
    QLineEdit* templateBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* stopButton = nullptr;

    void confirm();

private:
    void showNames();

    app::Program& program_;
    QString folder_;
    QStringList names_;
};

// Opens the dialog on the selected files, or brings the open one to the front.
void openRenameSeries(app::Program& program);

} // namespace fileops
