#pragma once
// Opens a web page or a new mail in the user's own programs (the browser
// and mail program the desktop has chosen, through xdg-open). The scripted
// stand-in keeps every address for tests to read, and opens nothing.
#include <QList>
#include <QUrl>

namespace platform {

class DesktopLinks {
public:
    virtual ~DesktopLinks() = default;
    // False when the desktop has no program for the address.
    virtual bool open(const QUrl& address) = 0;
};

class SystemDesktopLinks final : public DesktopLinks {
public:
    bool open(const QUrl& address) override;
};

class ScriptedDesktopLinks final : public DesktopLinks {
public:
    bool open(const QUrl& address) override
    {
        opened.append(address);
        return true;
    }
    QList<QUrl> opened;
};

} // namespace platform
