#pragma once
// The two views of the right-hand area: the sorted list and the thumbnail
// grid, which covers the list when it is shown.

namespace app {
class Program;
}

namespace thumbnails {

// Back to the sorted list: the view becomes the sorted list, on which the
// grid and its scroll bar are hidden and the list shown and enabled. The
// windows that replace or reconfigure the main window set the view
// themselves when they close.
void showSortedList(app::Program& program);
// Enters the thumbnails view, rebuilding the cache first when the list
// changed since it was built; releaseMediaFirst: release the current media
// first.
void showThumbnails(app::Program& program, bool releaseMediaFirst);
// The list view chosen by a command: the cache is taken as current again.
void returnToList(app::Program& program);

// The end of every list rebuild: while the grid shows, the cache is rebuilt
// and the first page drawn at once.
void rebuildShownThumbnails(app::Program& program);

// Registers "Thumbnails", "Sorted list", VIEW, "Select all", "Deselect
// all" and the grid's own events.
void wireThumbnails(app::Program& program);

} // namespace thumbnails
