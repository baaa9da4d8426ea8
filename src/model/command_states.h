#pragma once
// The groups of commands that are enabled and disabled together, and the
// events that switch them. The events below are the only way a command's
// enabled state changes after start-up.
#include "core/file_kinds.h"
#include "model/commands.h"

#include <QObject>
#include <bitset>
#include <optional>
#include <span>

namespace model {

enum class Group {
    Selection, Series, SelectAll, Print, Wallpaper, Picture, View, SlideShow, Folder, Paste,
};
std::span<const CommandId> groupMembers(Group group);
// True for the commands some group switches; the others keep the state the
// window gives them (STOP, for one, follows the playback).
bool isSwitchedByGroup(CommandId id);

namespace events {
// The file list was rebuilt.
struct ListBuilt {
    int rows = 0;
    int pictures = 0;
    bool thumbnailsShowing = false;
};
// The selection or the current row of the file list changed.
struct SelectionChanged {
    int selected = 0;
    int rows = 0;
    // Kind of the current file when the change shows it (nothing when no
    // file is shown, or the current file has no kind).
    std::optional<core::FileKind> shown;
};
// The folder tree opened a folder (start-up, change of drive, folder click).
struct FolderOpened {
    bool isRoot = false;
};
// The right-hand area switched between the sorted list and the thumbnails:
// the View menu offers the other view.
struct ViewSwitched {
    bool thumbnails = false;
};
// Files were cut or copied into the file clipboard.
struct ClipboardFilled {
    Origin origin = Origin::Menu;
};
// A window that replaced the main window (the full-screen viewer, the slide
// show) closed and put it back in the sorted-list view.
struct ListViewReturned {};
} // namespace events

// Every command's enabled state and how each event switches it.
class CommandSwitches {
public:
    // initial: the states the window starts with, before start-up touches
    // any group; bit i is the command with id i.
    explicit CommandSwitches(std::bitset<kCommandCount> initial) : enabled_(initial) {}

    bool isEnabled(CommandId id) const { return enabled_[index(id)]; }

    void apply(const events::ListBuilt& e);
    void apply(const events::SelectionChanged& e);
    void apply(const events::FolderOpened& e);
    void apply(const events::ClipboardFilled& e);
    void apply(const events::ListViewReturned& e);
    void apply(const events::ViewSwitched& e);

    bool operator==(const CommandSwitches&) const = default;

private:
    static std::size_t index(CommandId id) { return static_cast<std::size_t>(id); }
    void set(CommandId id, bool on) { enabled_[index(id)] = on; }
    void set(Group group, bool on);

    std::bitset<kCommandCount> enabled_;
};

// The command states the whole program shares: an event applied here
// reaches the window that shows them.
class CommandStates : public QObject {
    Q_OBJECT
public:
    explicit CommandStates(std::bitset<kCommandCount> initial, QObject* parent = nullptr)
        : QObject(parent), switches_(initial)
    {
    }

    bool isEnabled(CommandId id) const { return switches_.isEnabled(id); }
    const CommandSwitches& switches() const { return switches_; }

    template <class Event>
    void apply(const Event& e)
    {
        switches_.apply(e);
        emit changed();
    }

signals:
    // The group members' states may have changed.
    void changed();

private:
    CommandSwitches switches_;
};

} // namespace model
