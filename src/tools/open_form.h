#pragma once
// At most one of each window: the open one is brought forward, otherwise a
// new one is made, registered with the main window and shown modeless.
#include "app/main_window.h"
#include "app/program.h"
#include "ui/fixed_window.h"

#include <QWidget>

namespace tools {

template <class Window, class Make>
Window* openForm(app::Program& program, const QString& name, Make make)
{
    auto* window = qobject_cast<Window*>(program.findWindow(name));
    if (!window) {
        window = make();
        program.adoptWindow(name, window);
    }
    ui::showInFront(window);
    return window;
}

} // namespace tools
