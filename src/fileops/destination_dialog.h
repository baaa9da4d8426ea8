#pragma once
// Form8 ("Copy to") and Form9 ("Déplacer vers"): twin modeless dialogs with
// their own drive list and folder tree, copying or moving the main window's
// selected files into the folder their tree shows.
#include <QWidget>

class QLabel;
class QPushButton;

namespace browser {
class DriveList;
class FolderTree;
} // namespace browser
namespace shell {
class Form1;
}

namespace fileops {

class DestinationDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { CopyTo, MoveTo };
    DestinationDialog(shell::Form1& form, Kind kind);

    Kind kind() const { return kind_; }
    // The folder the files would go to: the one the tree shows.
    QString destination() const;
    // OK, Enter or the keypad's separator key.
    void confirm();

    QLabel* Label1 = nullptr;
    browser::DriveList* Drive1 = nullptr;
    browser::FolderTree* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void driveChange();
    void openFolder(const QString& folder);

    shell::Form1& form_;
    Kind kind_;
};

// Opens the dialog, or brings the open one to the front as it is.
DestinationDialog* openDestinationDialog(shell::Form1& form, DestinationDialog::Kind kind);
// Registers Copy to and Move to with the main window.
void wireCopyAndMove(shell::Form1& form);

} // namespace fileops
