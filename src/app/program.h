#pragma once
// The program: it makes the shared state, the main window and the features,
// and connects them. Each feature's part (app/*_part) builds the feature's
// objects from the pieces they work on and binds its commands; features
// reach one another only through the interfaces of model/ handed to them
// here. Its members are made in the order below and go in reverse.
#include "app/services.h"
#include "app/startup_screen.h"
#include "app/tray_icon.h"
#include "model/command_states.h"
#include "model/detailed_properties.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/preferences.h"
#include "model/selection.h"
#include "model/view_mode.h"
#include "platform/media_player.h"
#include "ui/one_of_a_kind.h"
#include "ui/window_set.h"

#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QPushButton;
class QWidget;

namespace model {
class PopupMenus;
class Preview;
class Viewers;
} // namespace model

namespace tools {
class ToolCommands;
}

namespace ui {
class WindowsInFront;
}

namespace app {

class MainWindow;
struct MainWindowControls;
struct BrowserPart;
struct FileOpsPart;
struct PreviewPart;
struct SettingsPart;
struct ThumbnailsPart;
struct ToolsPart;
struct ViewerPart;

class Program {
public:
    explicit Program(Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Services& services() { return services_; }
    // Releases the media held by the player: every command that needs the
    // user's clip closed calls this one.
    const platform::MediaRelease& mediaRelease() const { return mediaRelease_; }
    ui::WindowSet& windowSet() { return windowSet_; }
    // The notification-area icon's hidden window and the start-up screen:
    // the first windows of the set, so the first to close at the end.
    ui::OneOfAKind<TrayIcon>& trayIcon() { return trayIcon_; }
    ui::OneOfAKind<StartupScreen>& startupScreen() { return startupScreen_; }

    model::Listing& listing() { return listing_; }
    model::CommandStates& commands() { return commands_; }
    model::ViewMode& viewMode() { return viewMode_; }
    model::Preferences& preferences() { return preferences_; }
    model::Selection& selection() { return *selection_; }

    MainWindow& window() { return *window_; }
    const MainWindowControls& controls() const;

    // The features.
    PreviewPart& preview() { return *previewPart_; }
    BrowserPart& browser() { return *browserPart_; }
    FileOpsPart& fileOps() { return *fileOpsPart_; }
    SettingsPart& settings() { return *settingsPart_; }
    ViewerPart& viewer() { return *viewerPart_; }
    ThumbnailsPart& thumbnails() { return *thumbnailsPart_; }

    // What one feature offers another.
    model::Preview& picturePreview();
    model::DetailedProperties& detailedProperties();
    model::FolderBrowser& folderBrowser();
    model::PopupMenus& popupMenus();
    model::Viewers& viewers();
    // Where new windows and messages go.
    ui::WindowsInFront& windowsInFront();

    // The desktop tools and the help windows.
    tools::ToolCommands& tools();

    // The main window's commands, run and bound by action.
    QAction* action(model::CommandId id) const;
    QPushButton* button(model::CommandId id) const;
    void runCommand(model::Action action, model::Origin origin);
    void setCommand(model::Action action, std::function<void(model::Origin)> handler);

    QWidget* frontWindow();
    QWidget* windowForMessages();
    // True once the main window has begun to close: the program is ending.
    bool isClosing() const;

private:
    void wireFeatures();

    Services services_;
    platform::MediaRelease mediaRelease_;
    ui::WindowSet windowSet_;
    ui::OneOfAKind<TrayIcon> trayIcon_{windowSet_};
    ui::OneOfAKind<StartupScreen> startupScreen_{windowSet_};
    model::Listing listing_;
    model::CommandStates commands_;
    model::ViewMode viewMode_;
    model::Preferences preferences_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<model::Selection> selection_;
    std::unique_ptr<PreviewPart> previewPart_;
    std::unique_ptr<BrowserPart> browserPart_;
    std::unique_ptr<ViewerPart> viewerPart_;
    std::unique_ptr<FileOpsPart> fileOpsPart_;
    std::unique_ptr<SettingsPart> settingsPart_;
    std::unique_ptr<ToolsPart> toolsPart_;
    std::unique_ptr<ThumbnailsPart> thumbnailsPart_;
};

} // namespace app
