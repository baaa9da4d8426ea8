#pragma once
// Browsing: the drive list, the folder tree and the sorted list built from
// the current folder, built from the program's state and controls.
#include "browser/list_builder.h"
#include "browser/navigation.h"

namespace app {

class Program;

struct BrowserPart {
    // Builds the browser's objects and binds the Refresh command.
    explicit BrowserPart(Program& program);

    browser::ListBuilder listBuilder;
    browser::Navigation navigation;
};

} // namespace app
