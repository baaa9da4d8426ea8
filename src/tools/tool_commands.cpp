#include "tools/tool_commands.h"

#include "app/main_window.h"
#include "app/program.h"
#include "tools/help_windows.h"
#include "tools/print_command.h"
#include "tools/wallpaper.h"

namespace tools {

void wireTools(app::Program& program)
{
    program.setCommand(model::Action::KeyboardShortcuts, [&program](model::Origin) { showKeyboardShortcuts(program); });
    program.setCommand(model::Action::About, [&program](model::Origin) { showAbout(program); });
    program.setCommand(model::Action::Print, [&program](model::Origin) { printCurrentPicture(program); });
    program.setCommand(model::Action::Wallpaper, [&program](model::Origin) { setWallpaper(program); });
}

} // namespace tools
