#include "tools/help_windows.h"

#include "shell/form1.h"
#include "tools/form10.h"
#include "tools/form5.h"
#include "tools/open_form.h"

namespace tools {

void showKeyboardShortcuts(shell::MainWindow& form)
{
    openForm<KeyboardShortcutsWindow>(form, QStringLiteral("keyboardShortcutsWindow"),
                                      [] { return new KeyboardShortcutsWindow(); });
}

void showAbout(shell::MainWindow& form)
{
    openForm<AboutWindow>(form, QStringLiteral("aboutWindow"),
                     [&form] { return new AboutWindow(form.services().desktop.links, configuredMaker()); });
}

} // namespace tools
