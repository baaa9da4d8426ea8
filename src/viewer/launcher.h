#pragma once
// Opening the windows that stand in for the main window, at most one of
// each, and bringing the main window back when they close.
#include "model/viewers.h"
#include "ui/one_of_a_kind.h"
#include "viewer/full_screen_viewer.h"
#include "viewer/slide_show_window.h"

#include <QObject>

#include <functional>

class QWidget;

namespace model {
class CommandStates;
class DetailedProperties;
class Listing;
class Preferences;
class Preview;
class Selection;
class ViewMode;
} // namespace model
namespace platform {
class MediaPlayer;
class MediaRelease;
} // namespace platform
namespace ui {
class FileListBox;
}

namespace viewer {

// What the viewers work on.
struct ViewerParts {
    model::Listing& listing;
    model::Selection& selection;
    const model::Preferences& preferences; // the slide show's interval and direction
    model::CommandStates& commands;
    model::ViewMode& viewMode;
    model::DetailedProperties& properties;
    model::Preview& preview; // cleared as the full-screen viewer opens
    ui::FileListBox& fileList;
    const QWidget& videoSurface; // enabled exactly while the player holds a video
    QWidget& mainWindow;         // hidden while a viewer stands in for it
    platform::MediaPlayer& player;
    const platform::MediaRelease& releaseMedia;
    ui::WindowSet& windowSet; // closes the viewers when the program ends
    // True once the main window has begun to close: a viewer closing then
    // brings nothing back.
    std::function<bool()> programEnding;
};

class ViewerLauncher final : public QObject, public model::Viewers {
    Q_OBJECT
public:
    explicit ViewerLauncher(const ViewerParts& parts);

    // FULL SCREEN, F6, a double-click on a row or on the preview box, Enter
    // in the list or in the thumbnail grid: a video that is loaded goes to
    // the player's full-screen display; otherwise the main window gives way
    // to the full-screen viewer on the current file, no row selected.
    void openFullScreen() override;
    // Tools > Slide show: the main window gives way to the slide show.
    void openSlideShow() override;

    // The viewer shown in place of the main window; nullptr when none is.
    QWidget* shownViewer() const;

    const ui::OneOfAKind<FullScreenViewer>& fullScreenViewer() const { return fullScreen_; }
    const ui::OneOfAKind<SlideShowWindow>& slideShow() const { return slideShow_; }

private:
    // Hides the main window and shows a new viewer in its place, kept above
    // it; the media is released first.
    template <class Window, class Make>
    void standIn(ui::OneOfAKind<Window>& holder, Make make);
    // Brings the main window back in the sorted-list view with the listing's
    // current entry as its current and selected row; selecting it runs the
    // selection processing, which previews it or starts its clip. The slide
    // show then deselects the row it started from (deselectRow).
    void returnToMainWindow(int deselectRow);

    ViewerParts parts_;
    ui::OneOfAKind<FullScreenViewer> fullScreen_;
    ui::OneOfAKind<SlideShowWindow> slideShow_;
};

} // namespace viewer
