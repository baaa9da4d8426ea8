#pragma once
// Selection in the thumbnail grid (clicks, Ctrl, the right button, Enter
// and double-click), and Select all / Deselect all in both views. The grid
// has no selection of its own: it sets and reads the sorted list's flags.
#include <QObject>
#include <QPoint>
#include <Qt>

class QItemSelectionModel;
class QScrollBar;

namespace model {
class DetailedProperties;
class PopupMenus;
class Preview;
class Selection;
class ViewMode;
class Viewers;
} // namespace model
namespace platform {
class MediaRelease;
}
namespace ui {
class FileListBox;
class PictureBox;
} // namespace ui

namespace thumbnails {

class ThumbnailView;

// What the grid's input works on.
struct GridInputParts {
    model::Selection& selection;
    const model::ViewMode& viewMode;
    model::DetailedProperties& properties;
    model::PopupMenus& popupMenus;
    model::Viewers& viewers; // Enter and double-click open the full-screen viewer
    model::Preview& preview; // cleared by Select all and Deselect all
    ui::FileListBox& fileList;
    const ui::PictureBox& grid;
    const QScrollBar& pageScrollBar;
    ThumbnailView& view;
    const platform::MediaRelease& releaseMedia;
};

class GridInput final : public QObject {
    Q_OBJECT
public:
    explicit GridInput(const GridInputParts& parts);

    // Select all (selected) or Deselect all (!selected), in either view: the
    // media is released and the preview cleared, every row's flag set at
    // once; the grid, when shown, is built again with its frames after
    // Select all, and loses its frames after Deselect all.
    void setAllSelected(bool selected);

    // Ctrl is held down over the grid: a click adds to the selection.
    bool ctrlHeld() const { return ctrlHeld_; }

protected:
    // Installed on the grid: its mouse and key events go to the handlers
    // below.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A click at a point of the grid's drawing area.
    void click(QPoint at);
    // A mouse button pressed in the grid; globalPos places the menu.
    void buttonPressed(Qt::MouseButton button, QPoint globalPos);
    void keyDown(int key);
    void keyUp(int key);
    // Changes the list's selection in one step and runs its reaction once:
    // the flags and the current row end as a row-by-row change would leave
    // them, without a preview per row.
    template <class Change>
    void changeSelection(Change&& change);

    GridInputParts parts_;
    bool ctrlHeld_ = false;
    bool afterDoubleClick_ = false;
};

} // namespace thumbnails
