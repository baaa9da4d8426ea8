#pragma once
// The settings dialogs, made from the program's parts, with their commands
// bound.
#include "settings/settings_dialogs.h"

namespace app {

class Program;

struct SettingsPart {
    // Builds the settings dialogs' commands and binds File types, Advanced
    // and Slide show configuration.
    explicit SettingsPart(Program& program);

    settings::SettingsDialogs dialogs;
};

} // namespace app
