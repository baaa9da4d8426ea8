#include "tools/help_windows.h"

#include "app/main_window.h"
#include "tools/about_window.h"
#include "tools/keyboard_shortcuts_window.h"
#include "tools/open_form.h"

namespace tools {

void showKeyboardShortcuts(app::MainWindow& form)
{
    openForm<KeyboardShortcutsWindow>(form, QStringLiteral("keyboardShortcutsWindow"),
                                      [] { return new KeyboardShortcutsWindow(); });
}

void showAbout(app::MainWindow& form)
{
    openForm<AboutWindow>(form, QStringLiteral("aboutWindow"),
                     [&form] { return new AboutWindow(form.services().desktop.links, configuredMaker()); });
}

} // namespace tools
