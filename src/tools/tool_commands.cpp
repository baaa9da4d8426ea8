#include "tools/tool_commands.h"

#include "shell/form1.h"
#include "tools/help_windows.h"
#include "tools/print_command.h"
#include "tools/wallpaper.h"

namespace tools {

void wireTools(shell::MainWindow& form)
{
    form.setCommand(shell::Action::KeyboardShortcuts, [&form](shell::Origin) { showKeyboardShortcuts(form); });
    form.setCommand(shell::Action::About, [&form](shell::Origin) { showAbout(form); });
    form.setCommand(shell::Action::Print, [&form](shell::Origin) { printCurrentPicture(form); });
    form.setCommand(shell::Action::Wallpaper, [&form](shell::Origin) { setWallpaper(form); });
}

} // namespace tools
