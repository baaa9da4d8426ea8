#pragma once
// Wallpaper, Print, Keyboard shortcuts and About: the commands of the
// desktop tools and the help windows, and the windows they open, at most
// one of each.
#include "core/program_folder.h"
#include "platform/desktop.h"
#include "tools/about_window.h"
#include "tools/keyboard_shortcuts_window.h"
#include "tools/print_preview_window.h"
#include "ui/one_of_a_kind.h"
#include "ui/windows_in_front.h"

namespace model {
class Listing;
}

namespace platform {
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace tools {

// What the tools work on.
struct ToolParts {
    const model::Listing& listing; // the current picture
    platform::FileSystem& fs;
    core::ProgramFolder folder; // where the wallpaper bitmap is written
    platform::MessageBoxes& boxes;
    platform::Desktop desktop; // wallpaper tools, links, printer
    ui::WindowsInFront& windowsInFront; // the window a new window stays above
    ui::WindowSet& windowSet; // closes the tools' windows when the program ends
};

class ToolCommands {
public:
    explicit ToolCommands(const ToolParts& parts);
    ToolCommands(const ToolCommands&) = delete;
    ToolCommands& operator=(const ToolCommands&) = delete;

    // Opens the keyboard shortcuts window, or brings the open one forward.
    void keyboardShortcuts();
    // Opens the About window, or brings the open one forward. The
    // notification-area menu uses it too, leaving the main window as it is.
    void about();
    // File > Print (Ctrl+P) and the right-click Print: the current picture in
    // the print preview, a question, then the print dialog and one page. A
    // cancelled dialog prints nothing; no printer, or a failed page, is said.
    void print();
    // Tools > Wallpaper (Ctrl+W) and the right-click Wallpaper: the current
    // picture becomes the desktop wallpaper. The notice that it is done comes
    // only when it is; otherwise a warning says what failed.
    void wallpaper();

    const ui::OneOfAKind<KeyboardShortcutsWindow>& keyboardShortcutsWindow() const { return shortcutsWindow_; }
    const ui::OneOfAKind<AboutWindow>& aboutWindow() const { return aboutWindow_; }
    const ui::OneOfAKind<PrintPreviewWindow>& printPreview() const { return printPreview_; }

private:
    // The open window of holder shown in front, or a new one made, kept
    // above the window in front and shown; new or not, it is raised and
    // gets the keyboard.
    template <class Window, class Make>
    Window* showWindow(ui::OneOfAKind<Window>& holder, Make make);

    ToolParts parts_;
    ui::OneOfAKind<KeyboardShortcutsWindow> shortcutsWindow_;
    ui::OneOfAKind<AboutWindow> aboutWindow_;
    ui::OneOfAKind<PrintPreviewWindow> printPreview_;
};

template <class Window, class Make>
Window* ToolCommands::showWindow(ui::OneOfAKind<Window>& holder, Make make)
{
    if (Window* open = holder.raiseOpen())
        return open;
    Window* window = holder.adopt(make(), parts_.windowsInFront.frontWindow());
    ui::showInFront(window);
    return window;
}

} // namespace tools
