#pragma once
// Form17, "Rename series": gives the selected files one template and a
// running number, each keeping its extension.
#include "fileops/dialog_look.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell {
class Form1;
}

namespace fileops {

class Form17 : public FileDialog {
    Q_OBJECT
public:
    // The series (folder and names, in list order) is fixed here.
    Form17(shell::Form1& form, const QString& folder, const QStringList& names);

    QString folder() const { return folder_; }
    QStringList names() const { return names_; }

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void confirm();

private:
    void showNames();

    shell::Form1& form_;
    QString folder_;
    QStringList names_;
};

// Opens Form17 on the selected files, or brings the open one to the front.
void openRenameSeries(shell::Form1& form);

} // namespace fileops
