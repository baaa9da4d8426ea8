#pragma once
// The thumbnail grid: the cache build with its progress bar, the page
// draws and the selection frames. The grid is a persistent drawing: frames
// and pictures stay until the grid is cleared or drawn over.

namespace app {
class Program;
}

namespace thumbnails {

// Builds the cache for the whole current list: the progress bar runs from
// 0 to the count under the grid, the per-entry tables are reset and filled,
// the scroll bar's range is set. False when the list was rebuilt while it
// ran: its work is stale, build again.
bool buildThumbnails(app::Program& program);
// A new listing: a build under way stops, the tables drop to one empty slot.
void listingChanged(app::Program& program);
// Shows the grid at the first page with its frames.
void showFirstPage(app::Program& program);
// Draws the page at the scroll bar's position.
void showPage(app::Program& program);
// Frames cell k in the grid's colour; clearFrames frames every cell in
// black.
void frameCell(app::Program& program, int cell);
void clearFrames(app::Program& program);

// What every caller of the build does: build, draw the first page, hide the
// progress bar; then, once, tell the user if thumbnails could not be saved.
void buildAndShowFirstPage(app::Program& program);

} // namespace thumbnails
