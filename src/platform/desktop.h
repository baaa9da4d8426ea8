#pragma once
// What the program asks of the desktop beyond files and message boxes: its
// wallpaper tools, links to the browser and the mail program, the printer
// and the notification area. main() hands the real ones, tests the
// scripted stand-ins.
namespace platform {

class DesktopTools;
class DesktopLinks;
class PrinterDialog;
class NotificationIcon;

struct Desktop {
    DesktopTools& tools;
    DesktopLinks& links;
    PrinterDialog& printers;
    NotificationIcon& tray;
};

} // namespace platform
