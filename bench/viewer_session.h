#pragma once
// The real program, built and started as main() starts it, but
// on the offscreen platform, with a throw-away program folder and the
// benchmark's corpus as its home place.
#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "platform/clock.h"
#include "platform/desktop_links.h"
#include "platform/desktop_tools.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/message_boxes.h"
#include "platform/notification_icon.h"
#include "platform/places.h"
#include "platform/printer.h"
#include "platform/trash.h"

#include <QTemporaryDir>
#include <memory>

namespace bench {

class ViewerSession {
public:
    // corpus: the home place; the window starts on it, listing every kind
    // of file the program knows.
    explicit ViewerSession(const QString& corpus);
    ~ViewerSession();

    app::Program& program() { return *app_; }
    // Opens a folder the way a click in the folder tree does (the tree,
    // then the list, which rebuilds the rows). False when it did not open.
    bool open(const QString& folder);
    // Lets the window lay out and paint what changed.
    void settle();
    // Moves the list's current row one down or up, as the arrow key does.
    void arrowKey(bool down);

private:
    QTemporaryDir data_;
    platform::RealFileSystem fs_;
    platform::ScriptedMessageBoxes boxes_;
    platform::SystemClock clock_;
    platform::NoMediaPlayer media_;
    platform::SystemPlaces places_;
    core::ProgramFolder folder_;
    platform::ScriptedDesktopTools desktopTools_;
    platform::ScriptedDesktopLinks links_;
    platform::ScriptedPrinterDialog printers_;
    platform::DesktopTrash trash_;
    platform::ScriptedNotificationIcon tray_;
    std::unique_ptr<app::Program> app_;
};

} // namespace bench
