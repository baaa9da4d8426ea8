#include "thumbnails/view_switch.h"

#include "app/main_window.h"
#include "model/listing.h"
#include "thumbnails/grid.h"
#include "thumbnails/grid_input.h"
#include "thumbnails/thumbnail_layout.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QProgressBar>
#include <QScrollBar>

namespace thumbnails {

void showSortedList(app::MainWindow& form)
{
    form.thumbnailGrid->hide();
    form.pageScrollBar->hide();
    form.fileList->show();
    form.fileList->setEnabled(true);
}

void showThumbnails(app::MainWindow& form, bool releaseMediaFirst)
{
    form.apply(model::events::ViewSwitched{true});
    if (releaseMediaFirst)
        form.mediaRelease()();
    if (form.thumbnailsOutOfDate) {
        buildAndShowFirstPage(form);
        return;
    }
    form.thumbnailGrid->show();
    form.fileList->hide();
    form.fileList->setEnabled(false);
    form.pageScrollBar->setVisible(form.fileList->count() > kCells);
    showFirstPage(form);
    form.thumbnailProgress->hide();
}

void returnToList(app::MainWindow& form)
{
    form.apply(model::events::ViewSwitched{false});
    form.thumbnailsOutOfDate = false;
    showSortedList(form);
    form.fileList->setFocus(Qt::OtherFocusReason);
}

void rebuildShownThumbnails(app::MainWindow& form)
{
    if (!form.thumbnailGrid->isHidden() && form.listing->count() > 0)
        buildAndShowFirstPage(form);
}

void wireThumbnails(app::MainWindow& form)
{
    wireGridInput(form);
    form.setCommand(model::Action::Thumbnails, [&form](model::Origin) { showThumbnails(form, true); });
    form.setCommand(model::Action::SortedList, [&form](model::Origin) { returnToList(form); });
    form.setCommand(model::Action::SwitchView, [&form](model::Origin) {
        if (!form.thumbnailGrid->isHidden())
            returnToList(form);
        else
            showThumbnails(form, false);
    });
}

} // namespace thumbnails
