#pragma once
// What a test of one feature does with another feature: the actions it
// drives the way the user would, in one place, so a feature's tests never
// call into another feature's functions themselves.
#include "app/program.h"
#include "app/browser_part.h"
#include "app/thumbnails_part.h"
#include "app/viewer_part.h"

#include <QString>

namespace testing {

// A click on a folder of the folder tree.
inline void clickFolder(app::Program& program, const QString& folder)
{
    program.browser().navigation.folderClicked(folder);
}

// Opens a folder in the tree and the list, as start-up does; false when it
// cannot be opened.
inline bool openFolder(app::Program& program, const QString& folder)
{
    return program.folderBrowser().openFolder(folder);
}

// Builds the sorted list again from the listing.
inline void rebuildListing(app::Program& program)
{
    program.folderBrowser().rebuildListing();
}

// The full-screen viewer on the current file, as a double-click opens it.
inline void openFullScreen(app::Program& program)
{
    program.viewers().openFullScreen();
}

// The full-screen viewer while it is open; nullptr when it is not.
inline QWidget* fullScreenViewer(app::Program& program)
{
    return program.viewer().launcher.fullScreenViewer().get();
}

// Back to the sorted list from the thumbnails.
inline void showSortedList(app::Program& program)
{
    program.thumbnails().view.showSortedList();
}

} // namespace testing
