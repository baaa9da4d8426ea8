#include "thumbnails/grid_input.h"

#include "app/main_window.h"
#include "preview/selection.h"
#include "thumbnails/grid.h"
#include "thumbnails/thumbnail_layout.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"
#include "viewer/launcher.h"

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
void changeSelection(app::MainWindow& form, Change&& change)
{
    QItemSelectionModel* model = form.fileList->selectionModel();
    {
        const QSignalBlocker quiet(model);
        change(*model);
    }
    form.fileList->viewport()->update();
    preview::selectionProcessing(form);
}


bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class GridEvents : public QObject {
public:
    explicit GridEvents(app::MainWindow& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            gridButtonPressed(form_, mouse->button(), mouse->globalPosition().toPoint());
            return mouse->button() == Qt::RightButton;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The release that ends a double-click is not another click.
            if (std::exchange(afterDoubleClick_, false) || mouse->button() != Qt::LeftButton)
                return false;
            if (form_.thumbnailGrid->rect().contains(mouse->position().toPoint()))
                gridClick(form_, mouse->position().toPoint() - form_.thumbnailGrid->drawingOrigin());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            afterDoubleClick_ = true;
            form_.closeDetailedProperties();
            viewer::launchFullScreen(form_);
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() || isEnter(key->key()))
                gridKeyDown(form_, key->key());
            return isEnter(key->key());
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                gridKeyUp(form_, key->key());
            return false;
        }
        default:
            return false;
        }
    }

private:
    app::MainWindow& form_;
    bool afterDoubleClick_ = false;
};
} // namespace

void gridClick(app::MainWindow& form, QPoint at)
{
    form.closeDetailedProperties();
    int top = 0;
    // Without Ctrl the click starts a new selection. The list's reaction
    // runs once, for the end state, rather than once for the clearing and
    // again for the new row.
    bool cleared = false;
    if (!form.ctrlHeld) {
        if (form.fileList->selectedCount() > 0) {
            const QSignalBlocker quiet(form.fileList->selectionModel());
            form.fileList->selectionModel()->clearSelection();
            form.fileList->viewport()->update();
            cleared = true;
        }
        clearFrames(form);
    }
    if (!form.pageScrollBar->isHidden())
        top = form.pageScrollBar->value();
    const std::optional<int> cell = cellAt(at);
    const int row = cell ? top + *cell : -1;
    if (!cell || row > form.fileList->count() - 1) {
        if (cleared)
            preview::selectionProcessing(form);
        return;
    }
    changeSelection(form, [&](QItemSelectionModel& model) {
        model.setCurrentIndex(form.fileList->model()->index(row, 0), QItemSelectionModel::Select);
    });
    frameCell(form, *cell);
}

void gridButtonPressed(app::MainWindow& form, Qt::MouseButton button, QPoint globalPos)
{
    form.closeDetailedProperties();
    if (button != Qt::RightButton)
        return;
    const QModelIndex current = form.fileList->currentIndex();
    if (current.isValid() && !form.fileList->selectionModel()->isSelected(current)) {
        changeSelection(form, [&](QItemSelectionModel& model) { model.select(current, QItemSelectionModel::Select); });
    }
    if (form.fileList->selectedCount() > 0) {
        form.fileListMenu->setDefaultAction(form.action(model::CommandId::FileListDetailedPropertiesItem));
        form.fileListMenu->popup(globalPos);
    }
}

void gridKeyDown(app::MainWindow& form, int key)
{
    form.closeDetailedProperties();
    if (isEnter(key))
        viewer::launchFullScreen(form);
    else if (key == Qt::Key_Control)
        form.ctrlHeld = true;
}

void gridKeyUp(app::MainWindow& form, int key)
{
    form.closeDetailedProperties();
    if (key == Qt::Key_Control)
        form.ctrlHeld = false;
}

void selectAll(app::MainWindow& form)
{
    form.closeDetailedProperties();
    form.mediaRelease()();
    form.previewFollowsSelection = false;
    form.fileList->selectAll();
    form.previewBox->clear();
    form.previewCaption->clear();
    form.previewFollowsSelection = true;
    if (!form.thumbnailGrid->isHidden())
        buildAndShowFirstPage(form);
}

void deselectAll(app::MainWindow& form)
{
    form.closeDetailedProperties();
    form.mediaRelease()();
    form.previewFollowsSelection = false;
    form.fileList->clearSelection();
    form.previewBox->clear();
    form.previewCaption->clear();
    form.previewFollowsSelection = true;
    clearFrames(form);
}

void wireGridInput(app::MainWindow& form)
{
    form.thumbnailGrid->setFocusPolicy(Qt::ClickFocus);
    form.thumbnailGrid->installEventFilter(new GridEvents(form));
    form.setCommand(model::Action::SelectAll, [&form](model::Origin) { selectAll(form); });
    form.setCommand(model::Action::DeselectAll, [&form](model::Origin) { deselectAll(form); });
    QObject::connect(form.pageScrollBar, &QScrollBar::valueChanged, &form, [&form] { showPage(form); });
}

} // namespace thumbnails
