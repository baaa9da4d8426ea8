#pragma once
// The folder tree: the current folder, its ancestors up to the root of its
// place, and its sub-folders. One click on any entry opens that folder.
#include <QTreeWidget>

namespace platform {
class FileSystem;
}
namespace model {
class Listing;
}

namespace ui {

class FolderTree : public QTreeWidget {
    Q_OBJECT
public:
    FolderTree(platform::FileSystem& fs, QWidget* parent = nullptr);

    QString folder() const { return folder_; }
    // Shows a folder of the place rooted at placeRoot. False, with the tree
    // left as it was, when it is not a readable folder inside that place.
    bool setFolder(const QString& folder, const QString& placeRoot);
    // Hidden folders (names starting with ".") show only while the file
    // list shows hidden files.
    void followHiddenSwitchOf(const model::Listing* files) { files_ = files; }
    // The full path an entry stands for.
    static QString pathOf(const QTreeWidgetItem* item);

signals:
    void folderClicked(const QString& path);
    void rightPressed(const QPoint& globalPos);
    // Any other button: the click itself is reported by folderClicked.
    void otherButtonPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();

    platform::FileSystem& fs_;
    QString folder_;
    QString root_;
    const model::Listing* files_ = nullptr;
};

} // namespace ui
