#pragma once
// The two views of the right-hand area: the sorted list and the thumbnail
// grid, which covers the list when it is shown.

namespace shell {
class Form1;
}

namespace thumbnails {

// Back to the sorted list: the grid and its scroll bar hidden, the list
// shown and enabled. The windows that replace or reconfigure the main window
// call it when they close.
void AfficheListe(shell::Form1& form);

} // namespace thumbnails
