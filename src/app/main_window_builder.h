#pragma once

namespace model {
class Listing;
}
namespace platform {
class FileSystem;
class MediaPlayer;
class Places;
} // namespace platform

namespace app {
class MainWindow;
// Builds the controls, the drawn lines, the menu bar and the two right-click
// menus from the layout and menu tables. The folder tree follows the
// listing's hidden-files switch; the video surface is the player's.
void buildMainWindow(MainWindow& window, platform::FileSystem& fs, platform::Places& places,
                     platform::MediaPlayer& player, model::Listing& listing);
} // namespace app
