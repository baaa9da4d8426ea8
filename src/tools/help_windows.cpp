/*
 * Opens the two help windows through openForm, under the same object names their constructors give
 * them, so an already open one is brought forward instead of made again.
 */
#include "tools/help_windows.h"

#include "app/main_window.h"
#include "app/program.h"
#include "tools/about_window.h"
#include "tools/keyboard_shortcuts_window.h"
#include "tools/open_form.h"

namespace tools {

void showKeyboardShortcuts(app::Program& program)
{
    openForm<KeyboardShortcutsWindow>(program, QStringLiteral("keyboardShortcutsWindow"),
                                      [] { return new KeyboardShortcutsWindow(); });
}

void showAbout(app::Program& program)
{
    // configuredMaker is called only inside the maker lambda, that is, only when a new window has
    // to be made.
    openForm<AboutWindow>(program, QStringLiteral("aboutWindow"),
                     [&program] { return new AboutWindow(program.services().desktop.links, configuredMaker()); });
}

} // namespace tools
