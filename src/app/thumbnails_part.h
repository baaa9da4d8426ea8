#pragma once
// The thumbnails view and the grid's input, made from the program's parts,
// with their commands and events bound.
#include "thumbnails/grid_input.h"
#include "thumbnails/thumbnail_view.h"

namespace app {

class Program;

struct ThumbnailsPart {
    // Builds the view and the input, binds Thumbnails, Sorted list, VIEW,
    // Select all and Deselect all, and routes the grid's events, its scroll
    // bar, the view mode and the list builds to them.
    explicit ThumbnailsPart(Program& program);

    thumbnails::ThumbnailView view;
    thumbnails::GridInput input;
};

} // namespace app
