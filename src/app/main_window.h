#pragma once
// The main window: it owns the shared controls and variables; the handlers
// of each subsystem live in that subsystem's folder and reach them here.
#include "app/services.h"
#include "core/start_settings.h"
#include "model/command_states.h"
#include "platform/media_player.h"
#include "thumbnails/thumbnail_tables.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;

namespace model {
class Listing;
}
namespace ui {
class DriveList;
class FileListBox;
class FolderTree;
class PictureBox;
} // namespace ui

namespace app {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Services& services() { return services_; }
    // Releases the media held by the player: every command that needs the
    // user's clip closed calls this one.
    const platform::MediaRelease& mediaRelease() const { return mediaRelease_; }

    // Controls, named as everywhere in the program.
    ui::DriveList* driveList = nullptr;
    ui::FolderTree* folderTree = nullptr;
    model::Listing* listing = nullptr;
    ui::FileListBox* fileList = nullptr;
    ui::PictureBox* previewBox = nullptr;
    ui::PictureBox* thumbnailGrid = nullptr;
    QLabel* soundAnimation = nullptr;
    // The player's video surface, placed in the preview box.
    QWidget* videoSurface = nullptr;
    QLabel* previewCaption = nullptr;
    QLabel* countLine = nullptr;
    QSlider* volumeSlider = nullptr;
    QScrollBar* pageScrollBar = nullptr;
    QProgressBar* thumbnailProgress = nullptr;
    QTimer* titleClock = nullptr;
    QTimer* timeLineTimer = nullptr;
    QMenu* fileListMenu = nullptr;
    QMenu* folderTreeMenu = nullptr;

    // Shared variables.
    bool askBeforeDelete = false;
    bool showStartupScreen = false;
    bool previewFollowsSelection = false;
    bool thumbnailsOutOfDate = false;
    bool ctrlHeld = false;
    qint32 pictureCount = 0;
    // The thumbnails view's per-entry sizes and the pictures of its page.
    thumbnails::ThumbnailTables thumbnailTables;
    // The slide show's direction and interval, kept for the whole run.
    core::SlideShowSettings slideShow;

    // Command states: events switch them, the window shows them.
    const model::CommandStates& commands() const { return commands_; }
    template <class Event>
    void apply(const Event& event)
    {
        commands_.apply(event);
    }
    QAction* action(model::CommandId id) const { return actions_[static_cast<std::size_t>(id)]; }
    QPushButton* button(model::CommandId id) const { return buttons_[static_cast<std::size_t>(id)]; }
    void bind(model::CommandId id, QAction* action) { actions_[static_cast<std::size_t>(id)] = action; }
    void bind(model::CommandId id, QPushButton* button) { buttons_[static_cast<std::size_t>(id)] = button; }

    // Runs a command the way every menu item, right-click twin and button of
    // it does: the Detailed Properties windows close first.
    void runCommand(model::Action action, model::Origin origin);
    void setCommand(model::Action action, std::function<void(model::Origin)> handler);

    void closeDetailedProperties();
    // The other windows of the program, by window name, closed at the end.
    // Each is made a transient of the window in front when it is adopted,
    // the window it is opened from.
    void adoptWindow(const QString& windowName, QWidget* window);
    // The window the user works in: the main window, or the full-screen
    // viewer or the slide show while it stands in for the main window.
    QWidget* frontWindow();
    // The window a message is shown over: the window last shown in front
    // since the main window was last activated (the print preview that a
    // question is about), else the active one of the program's windows (a
    // dialog whose input is refused), else the window in front.
    QWidget* windowForMessages();
    QWidget* findWindow(const QString& windowName) const;
    void closeWindows(std::initializer_list<const char*> names);

    // True once the main window has begun to close: the program is ending.
    bool isClosing() const { return closing_; }

    void updateTitle();
    // Paints the window in the program's colour (start-up does it).
    void useProgramColour();

signals:
    // The main window has closed: the program ends.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCommandStates(bool everyCommand = false);
    bool isAdopted(const QObject* object) const;

    Services services_;
    platform::MediaRelease mediaRelease_;
    model::CommandStates commands_;
    std::array<QAction*, model::kCommandCount> actions_{};
    std::array<QPushButton*, model::kCommandCount> buttons_{};
    std::map<model::Action, std::function<void(model::Origin)>> handlers_;
    std::map<QString, QPointer<QWidget>> windows_;
    QPointer<QWidget> lastShown_;
    bool closing_ = false;
};

} // namespace app
