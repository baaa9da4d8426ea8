#include "thumbnails/grid_input.h"

#include "browser/file_list_box.h"
#include "core/program_folder.h"
#include "platform/media_player.h"
#include "platform/picture_box.h"
#include "preview/selection.h"
#include "shell/form1.h"
#include "thumbnails/grid.h"
#include "thumbnails/thumbnail_layout.h"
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
void changeSelection(shell::Form1& form, Change&& change)
{
    QItemSelectionModel* model = form.List1->selectionModel();
    {
        const QSignalBlocker quiet(model);
        change(*model);
    }
    form.List1->viewport()->update();
    preview::selectionProcessing(form);
}

void releaseMedia(shell::Form1& form)
{
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class GridEvents : public QObject {
public:
    explicit GridEvents(shell::Form1& form) : QObject(&form), form_(form) {}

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
            if (form_.Picture2->rect().contains(mouse->position().toPoint()))
                gridClick(form_, mouse->position().toPoint() - form_.Picture2->drawingOrigin());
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
    shell::Form1& form_;
    bool afterDoubleClick_ = false;
};
} // namespace

void gridClick(shell::Form1& form, QPoint at)
{
    form.closeDetailedProperties();
    int top = 0;
    // Without Ctrl the click starts a new selection. The list's reaction
    // runs once, for the end state, rather than once for the clearing and
    // again for the new row.
    bool cleared = false;
    if (!form.positionctrl) {
        if (form.List1->selectedCount() > 0) {
            const QSignalBlocker quiet(form.List1->selectionModel());
            form.List1->selectionModel()->clearSelection();
            form.List1->viewport()->update();
            cleared = true;
        }
        EffaceCadres(form);
    }
    if (!form.VScroll1->isHidden())
        top = form.VScroll1->value();
    const std::optional<int> cell = cellAt(at);
    const int row = cell ? top + *cell : -1;
    if (!cell || row > form.List1->count() - 1) {
        if (cleared)
            preview::selectionProcessing(form);
        return;
    }
    changeSelection(form, [&](QItemSelectionModel& model) {
        model.setCurrentIndex(form.List1->model()->index(row, 0), QItemSelectionModel::Select);
    });
    CadreCellule(form, *cell);
}

void gridButtonPressed(shell::Form1& form, Qt::MouseButton button, QPoint globalPos)
{
    form.closeDetailedProperties();
    if (button != Qt::RightButton)
        return;
    const QModelIndex current = form.List1->currentIndex();
    if (current.isValid() && !form.List1->selectionModel()->isSelected(current)) {
        changeSelection(form, [&](QItemSelectionModel& model) { model.select(current, QItemSelectionModel::Select); });
    }
    if (form.List1->selectedCount() > 0) {
        form.menu_souris->setDefaultAction(form.action(shell::Cmd::menu_souris_proprietes_detaillees));
        form.menu_souris->popup(globalPos);
    }
}

void gridKeyDown(shell::Form1& form, int key)
{
    form.closeDetailedProperties();
    if (isEnter(key))
        viewer::launchFullScreen(form);
    else if (key == Qt::Key_Control)
        form.positionctrl = true;
}

void gridKeyUp(shell::Form1& form, int key)
{
    form.closeDetailedProperties();
    if (key == Qt::Key_Control)
        form.positionctrl = false;
}

void selectAll(shell::Form1& form)
{
    form.closeDetailedProperties();
    releaseMedia(form);
    form.selectbol = false;
    form.List1->selectAll();
    form.Picture1->clear();
    form.Label1->clear();
    form.selectbol = true;
    if (!form.Picture2->isHidden())
        buildAndShowFirstPage(form);
}

void deselectAll(shell::Form1& form)
{
    form.closeDetailedProperties();
    releaseMedia(form);
    form.selectbol = false;
    form.List1->clearSelection();
    form.Picture1->clear();
    form.Label1->clear();
    form.selectbol = true;
    EffaceCadres(form);
}

void wireGridInput(shell::Form1& form)
{
    form.Picture2->setFocusPolicy(Qt::ClickFocus);
    form.Picture2->installEventFilter(new GridEvents(form));
    form.setCommand(shell::Action::SelectAll, [&form](shell::Origin) { selectAll(form); });
    form.setCommand(shell::Action::DeselectAll, [&form](shell::Origin) { deselectAll(form); });
    QObject::connect(form.VScroll1, &QScrollBar::valueChanged, &form, [&form] { AffichePage(form); });
}

} // namespace thumbnails
