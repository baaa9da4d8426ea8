#pragma once
// What the windows reach the outside world through. main() hands the real
// implementations; tests hand the same ones on temporary folders, or a
// scripted stand-in where a person would have to answer.
#include "core/program_folder.h"
#include "platform/desktop.h"

namespace platform {
class FileSystem;
class MessageBoxes;
class Clock;
class MediaPlayer;
class Places;
class Trash;
} // namespace platform

namespace app {

struct Services {
    platform::FileSystem& fs;
    platform::MessageBoxes& boxes;
    platform::Clock& clock;
    platform::MediaPlayer& media;
    platform::Places& places;
    core::ProgramFolder folder;
    platform::Desktop desktop;
    platform::Trash& trash;
};

} // namespace app
