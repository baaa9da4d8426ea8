#include "tools/help_windows.h"

#include "shell/form1.h"
#include "tools/form10.h"
#include "tools/form5.h"
#include "tools/open_form.h"

namespace tools {

void showKeyboardShortcuts(shell::Form1& form)
{
    openForm<Form5>(form, QStringLiteral("Form5"), [] { return new Form5(); });
}

void showAbout(shell::Form1& form)
{
    openForm<Form10>(form, QStringLiteral("Form10"),
                     [&form] { return new Form10(form.services().desktop.links, configuredMaker()); });
}

} // namespace tools
