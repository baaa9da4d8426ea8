#pragma once
// The main window: it owns the shared controls and variables; the handlers
// of each subsystem live in that subsystem's folder and reach them here.
#include "shell/command_groups.h"
#include "shell/services.h"
#include "core/start_settings.h"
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

namespace browser {
class DriveList;
class FileList;
class FileListBox;
class FolderTree;
} // namespace browser
namespace platform {
class PictureBox;
}

namespace shell {

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

    Services& services() { return services_; }

    // Controls, named as everywhere in the program.
    browser::DriveList* Drive1 = nullptr;
    browser::FolderTree* Dir1 = nullptr;
    browser::FileList* File1 = nullptr;
    browser::FileListBox* List1 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    QLabel* Gif89a1 = nullptr; // the sound animation
    // The player's video surface, placed in the preview box.
    QWidget* MediaPlayer1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QSlider* Slider1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QMenu* menu_souris = nullptr;
    QMenu* menu_souris_dossier = nullptr;

    // Shared variables.
    bool demandeconfirmation = false;
    bool startupscreen = false;
    bool selectbol = false;
    bool changementdossier = false;
    bool positionctrl = false;
    qint32 nombreimages = 0;
    // The thumbnails view's per-entry sizes and the pictures of its page.
    thumbnails::ThumbnailTables thumbnailTables;
    // The slide show's direction and interval, kept for the whole run.
    core::SlideShowSettings slideShow;

    // Command states: events switch them, the window shows them.
    const CommandStates& commands() const { return commands_; }
    template <class Event>
    void apply(const Event& event)
    {
        commands_.apply(event);
        showCommandStates();
    }
    QAction* action(Cmd id) const { return actions_[static_cast<std::size_t>(id)]; }
    QPushButton* button(Cmd id) const { return buttons_[static_cast<std::size_t>(id)]; }
    void bind(Cmd id, QAction* action) { actions_[static_cast<std::size_t>(id)] = action; }
    void bind(Cmd id, QPushButton* button) { buttons_[static_cast<std::size_t>(id)] = button; }

    // Runs a command the way every menu item, right-click twin and button of
    // it does: the Detailed Properties windows close first.
    void runCommand(Action action, Origin origin);
    void setCommand(Action action, std::function<void(Origin)> handler);

    void closeDetailedProperties();
    // The other windows of the program, by form name, unloaded at the end.
    // Each is made a transient of the window in front when it is adopted,
    // the window it is opened from.
    void adopt(const QString& formName, QWidget* window);
    // The window the user works in: the main window, or the full-screen
    // viewer or the slide show while it stands in for the main window.
    QWidget* frontWindow();
    // The window a message is shown over: the window last shown in front
    // since the main window was last activated (the print preview that a
    // question is about), else the active one of the program's windows (a
    // dialog whose input is refused), else the window in front.
    QWidget* windowForMessages();
    QWidget* form(const QString& formName) const;
    void unloadForms(std::initializer_list<const char*> names);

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
    CommandStates commands_;
    std::array<QAction*, kCmdCount> actions_{};
    std::array<QPushButton*, kCmdCount> buttons_{};
    std::map<Action, std::function<void(Origin)>> handlers_;
    std::map<QString, QPointer<QWidget>> forms_;
    QPointer<QWidget> lastShown_;
    bool closing_ = false;
};

} // namespace shell
