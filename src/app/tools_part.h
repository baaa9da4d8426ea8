#pragma once
// The desktop tools and the help windows, made from the program's parts,
// with their commands bound.
#include "tools/tool_commands.h"

namespace app {

class Program;

struct ToolsPart {
    explicit ToolsPart(Program& program);

    tools::ToolCommands commands;
};

} // namespace app
