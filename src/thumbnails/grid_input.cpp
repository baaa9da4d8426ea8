#include "thumbnails/grid_input.h"

#include "app/main_window.h"
#include "app/program.h"
#include "model/viewers.h"
#include "thumbnails/grid.h"
#include "thumbnails/thumbnail_layout.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

namespace thumbnails {

namespace {
// Changes the list's selection in one step and runs its reaction once:
// the flags and the current row end as a row-by-row change would leave
// them, without a preview per row.
template <class Change>
void changeSelection(app::Program& program, Change&& change)
{
    QItemSelectionModel* model = program.controls().fileList->selectionModel();
    {
        const QSignalBlocker quiet(model);
        change(*model);
    }
    program.controls().fileList->viewport()->update();
    program.selection().requestProcessing();
}


bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class GridEvents : public QObject {
public:
    explicit GridEvents(app::Program& program) : QObject(&program.window()), program_(program) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            gridButtonPressed(program_, mouse->button(), mouse->globalPosition().toPoint());
            return mouse->button() == Qt::RightButton;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The release that ends a double-click is not another click.
            if (std::exchange(afterDoubleClick_, false) || mouse->button() != Qt::LeftButton)
                return false;
            if (program_.controls().thumbnailGrid->rect().contains(mouse->position().toPoint()))
                gridClick(program_, mouse->position().toPoint() - program_.controls().thumbnailGrid->drawingOrigin());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            afterDoubleClick_ = true;
            program_.detailedProperties().closeAll();
            program_.viewers().openFullScreen();
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() || isEnter(key->key()))
                gridKeyDown(program_, key->key());
            return isEnter(key->key());
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                gridKeyUp(program_, key->key());
            return false;
        }
        default:
            return false;
        }
    }

private:
    app::Program& program_;
    bool afterDoubleClick_ = false;
};
} // namespace

void gridClick(app::Program& program, QPoint at)
{
    program.detailedProperties().closeAll();
    int top = 0;
    // Without Ctrl the click starts a new selection. The list's reaction
    // runs once, for the end state, rather than once for the clearing and
    // again for the new row.
    bool cleared = false;
    if (!program.ctrlHeld()) {
        if (program.controls().fileList->selectedCount() > 0) {
            const QSignalBlocker quiet(program.controls().fileList->selectionModel());
            program.controls().fileList->selectionModel()->clearSelection();
            program.controls().fileList->viewport()->update();
            cleared = true;
        }
        clearFrames(program);
    }
    if (!program.controls().pageScrollBar->isHidden())
        top = program.controls().pageScrollBar->value();
    const std::optional<int> cell = cellAt(at);
    const int row = cell ? top + *cell : -1;
    if (!cell || row > program.controls().fileList->count() - 1) {
        if (cleared)
            program.selection().requestProcessing();
        return;
    }
    changeSelection(program, [&](QItemSelectionModel& model) {
        model.setCurrentIndex(program.controls().fileList->model()->index(row, 0), QItemSelectionModel::Select);
    });
    frameCell(program, *cell);
}

void gridButtonPressed(app::Program& program, Qt::MouseButton button, QPoint globalPos)
{
    program.detailedProperties().closeAll();
    if (button != Qt::RightButton)
        return;
    const QModelIndex current = program.controls().fileList->currentIndex();
    if (current.isValid() && !program.controls().fileList->selectionModel()->isSelected(current)) {
        changeSelection(program, [&](QItemSelectionModel& model) { model.select(current, QItemSelectionModel::Select); });
    }
    if (program.controls().fileList->selectedCount() > 0) {
        program.popupMenus().popupFileListMenu(globalPos, model::CommandId::FileListDetailedPropertiesItem);
    }
}

void gridKeyDown(app::Program& program, int key)
{
    program.detailedProperties().closeAll();
    if (isEnter(key))
        program.viewers().openFullScreen();
    else if (key == Qt::Key_Control)
        program.setCtrlHeld(true);
}

void gridKeyUp(app::Program& program, int key)
{
    program.detailedProperties().closeAll();
    if (key == Qt::Key_Control)
        program.setCtrlHeld(false);
}

void selectAll(app::Program& program)
{
    program.detailedProperties().closeAll();
    program.mediaRelease()();
    program.selection().setPreviewFollows(false);
    program.controls().fileList->selectAll();
    program.controls().previewBox->clear();
    program.controls().previewCaption->clear();
    program.selection().setPreviewFollows(true);
    if (program.viewMode().showsThumbnails())
        buildAndShowFirstPage(program);
}

void deselectAll(app::Program& program)
{
    program.detailedProperties().closeAll();
    program.mediaRelease()();
    program.selection().setPreviewFollows(false);
    program.controls().fileList->clearSelection();
    program.controls().previewBox->clear();
    program.controls().previewCaption->clear();
    program.selection().setPreviewFollows(true);
    clearFrames(program);
}

void wireGridInput(app::Program& program)
{
    program.controls().thumbnailGrid->setFocusPolicy(Qt::ClickFocus);
    program.controls().thumbnailGrid->installEventFilter(new GridEvents(program));
    program.setCommand(model::Action::SelectAll, [&program](model::Origin) { selectAll(program); });
    program.setCommand(model::Action::DeselectAll, [&program](model::Origin) { deselectAll(program); });
    QObject::connect(program.controls().pageScrollBar, &QScrollBar::valueChanged, &program.window(), [&program] { showPage(program); });
}

} // namespace thumbnails
