/*
 * Turns the grid's mouse and key events into changes of the file list box's selection, the only
 * selection there is: clicks select rows by cell, the right button opens the list's menu, and
 * Enter or a double-click open the full-screen viewer. Ctrl is tracked from key down and up, and
 * the release that ends a double-click is swallowed through afterDoubleClick_. Each handler first
 * closes the Detailed Properties windows. A selection change runs with the model's signals
 * blocked, then asks the selection for one processing pass.
 */
#include "thumbnails/grid_input.h"

#include "model/detailed_properties.h"
#include "model/popup_menus.h"
#include "model/preview.h"
#include "model/selection.h"
#include "model/view_mode.h"
#include "model/viewers.h"
#include "platform/media_player.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_view.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace thumbnails {

namespace {
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

GridInput::GridInput(const GridInputParts& parts) : parts_(parts) {}

bool GridInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        buttonPressed(mouse->button(), mouse->globalPosition().toPoint());
        // Only a right press is consumed; a left press still reaches the grid.
        return mouse->button() == Qt::RightButton;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release that ends a double-click is not another click.
        if (std::exchange(afterDoubleClick_, false) || mouse->button() != Qt::LeftButton)
            return false;
        // A release outside the grid selects nothing but is still consumed.
        if (parts_.grid.rect().contains(mouse->position().toPoint()))
            click(mouse->position().toPoint() - parts_.grid.drawingOrigin());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        afterDoubleClick_ = true;
        parts_.properties.closeAll();
        parts_.viewers.openFullScreen();
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeats are dropped except for Enter, so holding Ctrl sets ctrlHeld_ once while a
        // held Enter keeps reaching keyDown.
        if (!key->isAutoRepeat() || isEnter(key->key()))
            keyDown(key->key());
        // Only Enter is consumed; other keys still reach the grid.
        return isEnter(key->key());
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            keyUp(key->key());
        return false;
    }
    default:
        return false;
    }
}

template <class Change>
void GridInput::changeSelection(Change&& change)
{
    QItemSelectionModel* model = parts_.fileList.selectionModel();
    {
        // With the signals blocked the list does not react to each step; the viewport repaint and
        // the one processing request below stand in for that.
        const QSignalBlocker quiet(model);
        change(*model);
    }
    parts_.fileList.viewport()->update();
    parts_.selection.requestProcessing();
}

void GridInput::click(QPoint at)
{
    parts_.properties.closeAll();
    int top = 0;
    // Without Ctrl the click starts a new selection. The list's reaction
    // runs once, for the end state, rather than once for the clearing and
    // again for the new row.
    bool cleared = false;
    if (!ctrlHeld_) {
        if (parts_.fileList.selectedCount() > 0) {
            const QSignalBlocker quiet(parts_.fileList.selectionModel());
            parts_.fileList.selectionModel()->clearSelection();
            parts_.fileList.viewport()->update();
            cleared = true;
        }
        // The frames go too, so only the clicked cell ends up framed.
        parts_.view.clearFrames();
    }
    // A hidden scroll bar means the whole list fits on one page from position 0.
    if (!parts_.pageScrollBar.isHidden())
        top = parts_.pageScrollBar.value();
    const std::optional<int> cell = cellAt(at);
    // Cell 3 on a page whose top is 24 is row 27; with 20 rows that is past the end, so nothing is
    // selected, though a selection just cleared still gets its processing.
    const int row = cell ? top + *cell : -1;
    if (!cell || row > parts_.fileList.count() - 1) {
        if (cleared)
            parts_.selection.requestProcessing();
        return;
    }
    changeSelection([&](QItemSelectionModel& model) {
        // Select adds the row and makes it current, keeping earlier rows when Ctrl was held.
        model.setCurrentIndex(parts_.fileList.model()->index(row, 0), QItemSelectionModel::Select);
    });
    parts_.view.frameCell(*cell);
}

void GridInput::buttonPressed(Qt::MouseButton button, QPoint globalPos)
{
    parts_.properties.closeAll();
    if (button != Qt::RightButton)
        return;
    const QModelIndex current = parts_.fileList.currentIndex();
    // A current row that is not selected is selected first, so the menu acts on it.
    if (current.isValid() && !parts_.fileList.selectionModel()->isSelected(current))
        changeSelection([&](QItemSelectionModel& model) { model.select(current, QItemSelectionModel::Select); });
    // No menu when nothing is selected.
    if (parts_.fileList.selectedCount() > 0)
        parts_.popupMenus.popupFileListMenu(globalPos, model::CommandId::FileListDetailedPropertiesItem);
}

void GridInput::keyDown(int key)
{
    parts_.properties.closeAll();
    if (isEnter(key))
        parts_.viewers.openFullScreen();
    else if (key == Qt::Key_Control)
        ctrlHeld_ = true;
}

void GridInput::keyUp(int key)
{
    parts_.properties.closeAll();
    if (key == Qt::Key_Control)
        ctrlHeld_ = false;
}

void GridInput::setAllSelected(bool selected)
{
    parts_.properties.closeAll();
    parts_.releaseMedia();
    // The preview stops following while every flag changes, so rows are not previewed one by one;
    // it is cleared, then follows again.
    parts_.selection.setPreviewFollows(false);
    if (selected)
        parts_.fileList.selectAll();
    else
        parts_.fileList.clearSelection();
    parts_.preview.clear();
    parts_.selection.setPreviewFollows(true);
    // Select all builds the thumbnails afresh, and the first page is drawn with the new frames.
    if (!selected)
        parts_.view.clearFrames();
    else if (parts_.viewMode.showsThumbnails())
        parts_.view.buildAndShowFirstPage();
}

} // namespace thumbnails
