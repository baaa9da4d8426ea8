#pragma once
// Where the program's secondary windows and its messages go: a feature that
// opens a window or asks a question gets this, never the main window.
class QWidget;

namespace ui {

class WindowsInFront {
public:
    virtual ~WindowsInFront() = default;
    // The window the user works in: the main window, or the full-screen
    // viewer or the slide show while it stands in for the main window. A
    // new window is kept above it.
    virtual QWidget* frontWindow() = 0;
    // The window a message is shown over: the window last shown in front
    // since the main window was last activated (the print preview that a
    // question is about), else the active one of the program's windows (a
    // dialog whose input is refused), else the window in front.
    virtual QWidget* windowForMessages() = 0;
};

} // namespace ui
