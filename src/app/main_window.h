#pragma once
// The main window: its controls, menus and buttons, and the commands they
// run. It shows the command states and owns the program's other windows.
#include "model/command_states.h"
#include "model/popup_menus.h"
#include "ui/windows_in_front.h"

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
class WindowSet;
} // namespace ui

namespace platform {
class Clock;
class FileSystem;
class MediaPlayer;
class Places;
} // namespace platform

namespace app {

// The main window's controls, named as everywhere in the program.
struct MainWindowControls {
    ui::DriveList* driveList = nullptr;
    ui::FolderTree* folderTree = nullptr;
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
};

class MainWindow : public QMainWindow, public model::PopupMenus, public ui::WindowsInFront {
    Q_OBJECT
public:
    MainWindow(model::CommandStates& commands, platform::Clock& clock, platform::MediaPlayer& player,
               platform::Places& places, platform::FileSystem& fs, model::Listing& listing,
               const ui::WindowSet& windowSet);
    ~MainWindow() override;

    // The focus, the title, the fixed size and the key filter, once the
    // program has connected the features.
    void finishSetUp();

    const MainWindowControls& controls() const { return controls_; }

    QAction* action(model::CommandId id) const { return actions_[static_cast<std::size_t>(id)]; }
    QPushButton* button(model::CommandId id) const { return buttons_[static_cast<std::size_t>(id)]; }
    void bind(model::CommandId id, QAction* action) { actions_[static_cast<std::size_t>(id)] = action; }
    void bind(model::CommandId id, QPushButton* button) { buttons_[static_cast<std::size_t>(id)] = button; }

    // Runs a command the way every menu item, right-click twin and button of
    // it does: what must happen before every command (the Detailed
    // Properties windows close) first.
    void runCommand(model::Action action, model::Origin origin);
    void setCommand(model::Action action, std::function<void(model::Origin)> handler);
    void setBeforeEveryCommand(std::function<void()> before) { beforeEveryCommand_ = std::move(before); }

    void popupFileListMenu(const QPoint& globalPos, model::CommandId defaultItem) override;
    void popupFolderTreeMenu(const QPoint& globalPos) override;

    // The window the user works in: the main window, or the full-screen
    // viewer or the slide show while it stands in for the main window.
    QWidget* frontWindow() override;
    // Where the window in front is asked for the viewer shown in place of
    // this window (nullptr when none is).
    void setShownViewer(std::function<QWidget*()> shownViewer) { shownViewer_ = std::move(shownViewer); }
    // The window a message is shown over: the window last shown in front
    // since the main window was last activated (the print preview that a
    // question is about), else the active one of the program's windows (a
    // dialog whose input is refused), else the window in front.
    QWidget* windowForMessages() override;

    // True once the main window has begun to close: the program is ending.
    bool isClosing() const { return closing_; }

    void updateTitle();
    // Paints the window in the program's colour (start-up does it).
    void useProgramColour();

signals:
    // The main window begins to close (once): the closing steps run on it.
    void closing();
    // The main window has closed: the program ends.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void buildMainWindow(MainWindow& window, platform::FileSystem& fs, platform::Places& places,
                                platform::MediaPlayer& player, model::Listing& listing);
    void showCommandStates(bool everyCommand = false);
    // One of the program's other windows (held in the window set).
    bool isAdopted(const QObject* object) const;

    model::CommandStates& commands_;
    const ui::WindowSet& windowSet_;
    platform::Clock& clock_;
    MainWindowControls controls_;
    std::array<QAction*, model::kCommandCount> actions_{};
    std::array<QPushButton*, model::kCommandCount> buttons_{};
    std::map<model::Action, std::function<void(model::Origin)>> handlers_;
    std::function<void()> beforeEveryCommand_;
    std::function<QWidget*()> shownViewer_;
    QPointer<QWidget> lastShown_;
    bool closing_ = false;
};

} // namespace app
