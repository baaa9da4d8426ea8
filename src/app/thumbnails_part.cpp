/*
 * Builds the thumbnail view and the grid's input from the program's shared parts and wires them
 * into the program. The input is handed the view itself and works through it. The grid's events
 * reach the input first, through an event filter. The scroll bar, the view mode and the listing's
 * rebuild signals drive the view. Each command bound here captures this part's address.
 */
#include "app/thumbnails_part.h"

#include "app/main_window.h"
#include "app/program.h"
#include "model/listing.h"
#include "ui/picture_box.h"

#include <QScrollBar>

namespace app {

// The view is declared before the input in ThumbnailsPart, so it is built first and the input's
// reference points at a finished object; swapping the two members would hand the input an unbuilt
// view.
ThumbnailsPart::ThumbnailsPart(Program& program)
    : view({.listing = program.listing(),
            .viewMode = program.viewMode(),
            .commands = program.commands(),
            .properties = program.detailedProperties(),
            .fileList = *program.controls().fileList,
            .grid = *program.controls().thumbnailGrid,
            .pageScrollBar = *program.controls().pageScrollBar,
            .progress = *program.controls().thumbnailProgress,
            .boxes = program.services().boxes,
            .releaseMedia = program.mediaRelease(),
            .cacheFolder = program.services().folder.entry(core::ProgramFile::ThumbnailFolder)}),
      input({.selection = program.selection(),
             .viewMode = program.viewMode(),
             .properties = program.detailedProperties(),
             .popupMenus = program.popupMenus(),
             .viewers = program.viewers(),
             .preview = program.picturePreview(),
             .fileList = *program.controls().fileList,
             .grid = *program.controls().thumbnailGrid,
             .pageScrollBar = *program.controls().pageScrollBar,
             .view = view,
             .releaseMedia = program.mediaRelease()})
{
    using model::Action;
    using model::Origin;
    ui::PictureBox& grid = *program.controls().thumbnailGrid;
    // The grid takes the keyboard focus only when clicked, not by Tab.
    grid.setFocusPolicy(Qt::ClickFocus);
    grid.installEventFilter(&input);
    program.setCommand(Action::SelectAll, [this](Origin) { input.setAllSelected(true); });
    program.setCommand(Action::DeselectAll, [this](Origin) { input.setAllSelected(false); });
    // Each connection has the view as its context, so Qt drops it if the view is destroyed.
    QObject::connect(program.controls().pageScrollBar, &QScrollBar::valueChanged, &view,
                     &thumbnails::ThumbnailView::showPage);

    QObject::connect(&program.viewMode(), &model::ViewMode::changed, &view, &thumbnails::ThumbnailView::viewChanged);
    // A list build stops a thumbnail build under way and clears the grid;
    // once it has ended, the grid, when shown, is built for the new rows.
    QObject::connect(&program.listing(), &model::Listing::rebuilding, &view,
                     &thumbnails::ThumbnailView::listingRebuilding);
    QObject::connect(&program.listing(), &model::Listing::rebuilt, &view, &thumbnails::ThumbnailView::listingRebuilt);
    program.setCommand(Action::Thumbnails, [this](Origin) { view.showThumbnails(/*releaseMediaFirst=*/true); });
    program.setCommand(Action::SortedList, [this](Origin) { view.returnToList(); });
    program.setCommand(Action::SwitchView, [this](Origin) { view.switchView(); });
}

} // namespace app
