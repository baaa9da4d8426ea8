#pragma once
// The windows that stand in for the main window: the full-screen viewer and
// the slide show.
namespace model {

class Viewers {
public:
    virtual ~Viewers() = default;
    // A loaded video goes to the player's full screen instead.
    virtual void openFullScreen() = 0;
    virtual void openSlideShow() = 0;
};

} // namespace model
