#pragma once
// The widget libVLC draws the video into, and the program's own full-screen
// display: libVLC's full-screen switch does nothing for an embedded video,
// so full screen moves this widget into a full-screen window and back.
// The widget keeps its native window while it moves (a native child is
// re-parented, not re-created), so the engine goes on drawing into it.
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform::media {

class VideoSurface final : public QWidget {
    Q_OBJECT
public:
    VideoSurface();
    ~VideoSurface() override;

    bool isFullScreen() const { return fullScreenWindow_ != nullptr; }
    void enterFullScreen();
    void leaveFullScreen();

signals:
    // A double-click in the normal display; one in full screen leaves it.
    void doubleClicked();
    // Emitted while the native window still exists, so the engine can stop
    // drawing into it before it goes.
    void aboutToBeDestroyed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* fullScreenWindow_ = nullptr;
    // Where the windows had placed the surface, to put it back.
    QPointer<QWidget> homeParent_;
    QRect homeGeometry_;
    bool homeVisible_ = false;
};

} // namespace platform::media
