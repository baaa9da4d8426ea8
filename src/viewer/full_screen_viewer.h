#pragma once
// The full-screen viewer: the current file of the folder in a large
// fixed window in place of the main window; the arrow keys step through
// every entry of the folder, round at both ends.
#include "viewer/animation_player.h"
#include "viewer/slide_decoder.h"
#include "viewer/viewer_window.h"

#include <memory>

class QMenu;

namespace platform {
class Animation;
}

namespace model {
class DetailedProperties;
class Listing;
} // namespace model

namespace viewer {

class FullScreenViewer : public ViewerWindow {
    Q_OBJECT
public:
    // Steps through the listing; the right button's menu opens the
    // picture's properties window.
    FullScreenViewer(model::Listing& listing, model::DetailedProperties& properties);
    ~FullScreenViewer() override;

    // Shows the listing's current entry: a picture fitted into the area, a GIF
    // and an animated WebP or AVIF played, anything else named by the line.
    void showCurrentFile();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void rightButtonPressed(const QPoint& globalPos) override;

private:
    void showAnimation(std::unique_ptr<platform::Animation> animation, const QString& path, const QString& name);
    void hideAnimation();

    model::Listing& listing_;
    QLabel* animation_ = nullptr; // an animation's frames, at its natural size
    QMenu* pictureMenu_ = nullptr;
    AnimationPlayer* player_ = nullptr;
    bool showQueued_ = false;
    // The picture last decoded, painted again when the same file is shown
    // again (the window coming back to the front, a key other than the
    // arrows) without decoding it anew.
    DecodedSlide last_;
};

} // namespace viewer
