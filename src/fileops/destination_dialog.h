#pragma once
// The "Copy to" and "Déplacer vers" dialogs: twin modeless dialogs with
// their own drive list and folder tree, copying or moving the main window's
// selected files into the folder their tree shows.
#include <QWidget>

class QLabel;
class QPushButton;

namespace ui {
class DriveList;
class FolderTree;
} // namespace ui
namespace app {
class Program;
}

namespace fileops {

class DestinationDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { CopyTo, MoveTo };
    DestinationDialog(app::Program& program, Kind kind);

    Kind kind() const { return kind_; }
    // The folder the files would go to: the one the tree shows.
    QString destination() const;
    // OK, Enter or the keypad's separator key.
    void confirm();

    QLabel* heading = nullptr;
    ui::DriveList* driveList = nullptr;
    ui::FolderTree* folderTree = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* stopButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void driveChange();
    void openFolder(const QString& folder);

    app::Program& program_;
    Kind kind_;
};

// Opens the dialog, or brings the open one to the front as it is.
DestinationDialog* openDestinationDialog(app::Program& program, DestinationDialog::Kind kind);
// Registers Copy to and Move to with the main window.
void wireCopyAndMove(app::Program& program);

} // namespace fileops
