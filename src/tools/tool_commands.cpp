#include "tools/tool_commands.h"

#include "app/main_window.h"
#include "tools/help_windows.h"
#include "tools/print_command.h"
#include "tools/wallpaper.h"

namespace tools {

void wireTools(app::MainWindow& form)
{
    form.setCommand(model::Action::KeyboardShortcuts, [&form](model::Origin) { showKeyboardShortcuts(form); });
    form.setCommand(model::Action::About, [&form](model::Origin) { showAbout(form); });
    form.setCommand(model::Action::Print, [&form](model::Origin) { printCurrentPicture(form); });
    form.setCommand(model::Action::Wallpaper, [&form](model::Origin) { setWallpaper(form); });
}

} // namespace tools
