#pragma once
// What the file commands and their dialogs work on: the program's shared
// state, the folder browser and the preview they ask for, and the outside
// world.
#include "core/program_folder.h"

namespace model {
class CommandStates;
class FolderBrowser;
class Listing;
class Preferences;
class Preview;
class Selection;
} // namespace model
namespace platform {
class FileSystem;
class MediaRelease;
class MessageBoxes;
class Places;
class Trash;
} // namespace platform
namespace ui {
class WindowsInFront;
}

namespace fileops {

struct FileOpsParts {
    model::Listing& listing;               // the current folder and its files
    const model::Selection& selection;     // the selected rows of the list
    model::CommandStates& commands;        // Cut and Copy switch Paste on
    const model::Preferences& preferences; // whether to ask before deleting
    model::FolderBrowser& folderBrowser;   // the folder shown, listed again after a change
    model::Preview& preview;               // cleared when a rename dialog closes
    platform::FileSystem& fs;
    platform::Trash& trash; // where Delete, Delete folder and replaced files go
    core::ProgramFolder folder; // the file clipboard's list file and work folder
    platform::MessageBoxes& boxes;
    const platform::Places& places;
    const platform::MediaRelease& releaseMedia; // lets go of the clip before a file goes
    ui::WindowsInFront& windowsInFront;         // the window a new dialog stays above
};

} // namespace fileops
