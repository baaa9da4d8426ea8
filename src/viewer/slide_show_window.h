#pragma once
// The slide show: the folder's entries one after another at a fixed
// interval, in a fixed direction, looping until the window is closed or
// double-clicked. The next picture is decoded on a worker while the current
// one is on screen; painting stays here, one slide per tick.
#include "viewer/slide_decoder.h"
#include "viewer/viewer_window.h"

class QTimer;

namespace model {
class Listing;
class Preferences;
} // namespace model

namespace viewer {

class SlideShowWindow : public ViewerWindow {
    Q_OBJECT
public:
    // Steps through the listing at the preferences' interval, as it is when
    // the show opens, in their direction, read again at every tick.
    SlideShowWindow(model::Listing& listing, const model::Preferences& preferences);
    ~SlideShowWindow() override;

    // The index in the listing of the entry the show was launched on.
    int startIndex() const { return start_; }

    // One slide: the next entry in the show's direction.
    void tick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Keeps the pictures of the next few ticks decoding.
    void decodeAhead();
    QString pathOf(int index) const;

    model::Listing& listing_;
    const model::Preferences& preferences_;
    QTimer* slideTimer_ = nullptr;
    int start_ = -1;
    SlidesAhead ahead_;
};

} // namespace viewer
