#include "viewer/animation_player.h"

#include "platform/animations.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace viewer {

namespace {
// A frame stays at least this long, so a file that asks for no delay at
// all does not keep the window's thread decoding.
constexpr int kShortestDelayMs = 10;
} // namespace

AnimationPlayer::AnimationPlayer(QLabel& screen, QObject* parent) : QObject(parent), screen_(screen)
{
    setObjectName(QStringLiteral("animationPlayer"));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AnimationPlayer::showNextFrame);
}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::play(std::unique_ptr<platform::Animation> animation, const QString& path)
{
    stop();
    animation_ = std::move(animation);
    if (!animation_)
        return;
    path_ = path;
    loopsLeft_ = animation_->loopCount();
    showNextFrame();
}

void AnimationPlayer::stop()
{
    timer_.stop();
    animation_.reset();
    path_.clear();
    shownThisTime_ = 0;
}

int AnimationPlayer::frameCount() const
{
    return animation_ ? animation_->frameCount() : 0;
}

void AnimationPlayer::showNextFrame()
{
    const std::optional<platform::Animation::Frame> frame = animation_->nextFrame();
    if (!frame)
        return; // a frame that cannot be decoded ends the playing where it is
    screen_.setPixmap(QPixmap::fromImage(frame->image));
    if (++shownThisTime_ >= animation_->frameCount()) {
        // A single picture, or the last time round: it stays.
        if (animation_->frameCount() == 1 || loopsLeft_ == 0)
            return;
        if (loopsLeft_ > 0)
            --loopsLeft_;
        shownThisTime_ = 0;
    }
    timer_.start(std::max(frame->delayMs, kShortestDelayMs));
}

} // namespace viewer
