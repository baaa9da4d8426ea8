#pragma once
// Plays an animated picture (GIF, WebP, AVIF) on a label: each frame in
// turn for as long as the file says, round again as many times as the file
// says, the last frame left showing at the end.
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLabel;

namespace platform {
class Animation;
}

namespace viewer {

class AnimationPlayer : public QObject {
    Q_OBJECT
public:
    AnimationPlayer(QLabel& screen, QObject* parent);
    ~AnimationPlayer() override;

    // Shows the first frame of path's animation now and plays the rest;
    // whatever was playing stops.
    void play(std::unique_ptr<platform::Animation> animation, const QString& path);
    // Stops and lets the animation go; the label keeps its last frame.
    void stop();

    bool isRunning() const { return timer_.isActive(); }
    // The file playing or played last; empty after stop().
    const QString& path() const { return path_; }
    // Frames of the animation playing; 0 when there is none.
    int frameCount() const;

private:
    void showNextFrame();

    QLabel& screen_;
    QTimer timer_;
    std::unique_ptr<platform::Animation> animation_;
    QString path_;
    int shownThisTime_ = 0; // frames shown in the current time round
    int loopsLeft_ = 0;     // -1 for ever
};

} // namespace viewer
