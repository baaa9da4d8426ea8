/*
 * Builds the tool commands, each window holder registered with the shared window set; the help
 * windows open through showWindow, which reuses one already open.
 */
#include "tools/tool_commands.h"

namespace tools {

ToolCommands::ToolCommands(const ToolParts& parts)
    : parts_(parts),
      shortcutsWindow_(parts.windowSet),
      aboutWindow_(parts.windowSet),
      printPreview_(parts.windowSet)
{
}

void ToolCommands::keyboardShortcuts()
{
    showWindow(shortcutsWindow_, [] { return new KeyboardShortcutsWindow(); });
}

void ToolCommands::about()
{
    showWindow(aboutWindow_, [this] { return new AboutWindow(parts_.desktop.links, configuredMaker()); });
}

} // namespace tools
