#include "thumbnails/view_switch.h"

#include "app/main_window.h"
#include "app/program.h"
#include "model/listing.h"
#include "thumbnails/grid.h"
#include "thumbnails/grid_input.h"
#include "thumbnails/thumbnail_layout.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QProgressBar>
#include <QScrollBar>

namespace thumbnails {

namespace {
// Whoever asks for the sorted list (this view's commands, a viewer or a
// settings dialog closing) gets the grid and its scroll bar hidden and the
// list shown and enabled.
void hideGrid(app::Program& program)
{
    program.controls().thumbnailGrid->hide();
    program.controls().pageScrollBar->hide();
    program.controls().fileList->show();
    program.controls().fileList->setEnabled(true);
}
} // namespace

void showSortedList(app::Program& program)
{
    program.viewMode().setView(model::ViewMode::View::SortedList);
}

void showThumbnails(app::Program& program, bool releaseMediaFirst)
{
    program.commands().apply(model::events::ViewSwitched{true});
    if (releaseMediaFirst)
        program.mediaRelease()();
    if (program.listing().thumbnailsOutOfDate()) {
        buildAndShowFirstPage(program);
        return;
    }
    program.viewMode().setView(model::ViewMode::View::Thumbnails);
    program.controls().thumbnailGrid->show();
    program.controls().fileList->hide();
    program.controls().fileList->setEnabled(false);
    program.controls().pageScrollBar->setVisible(program.controls().fileList->count() > kCells);
    showFirstPage(program);
    program.controls().thumbnailProgress->hide();
}

void returnToList(app::Program& program)
{
    program.commands().apply(model::events::ViewSwitched{false});
    program.listing().setThumbnailsOutOfDate(false);
    showSortedList(program);
    program.controls().fileList->setFocus(Qt::OtherFocusReason);
}

void rebuildShownThumbnails(app::Program& program)
{
    if (program.viewMode().showsThumbnails() && program.listing().count() > 0)
        buildAndShowFirstPage(program);
}

void wireThumbnails(app::Program& program)
{
    wireGridInput(program);
    QObject::connect(&program.viewMode(), &model::ViewMode::changed, &program.window(),
                     [&program](model::ViewMode::View view) {
                         if (view == model::ViewMode::View::SortedList)
                             hideGrid(program);
                     });
    // A list build stops a thumbnail build under way and clears the grid;
    // once it has ended, the grid, when shown, is built for the new rows.
    QObject::connect(&program.listing(), &model::Listing::rebuilding, &program.window(), [&program] {
        listingChanged(program);
        program.controls().thumbnailGrid->clear();
        program.controls().pageScrollBar->hide();
    });
    QObject::connect(&program.listing(), &model::Listing::rebuilt, &program.window(),
                     [&program] { rebuildShownThumbnails(program); });
    program.setCommand(model::Action::Thumbnails, [&program](model::Origin) { showThumbnails(program, true); });
    program.setCommand(model::Action::SortedList, [&program](model::Origin) { returnToList(program); });
    program.setCommand(model::Action::SwitchView, [&program](model::Origin) {
        if (program.viewMode().showsThumbnails())
            returnToList(program);
        else
            showThumbnails(program, false);
    });
}

} // namespace thumbnails
