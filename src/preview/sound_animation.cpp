/*
 * Shows a resource animation in a label that starts its movie on each show event and stops it on
 * each hide, so it runs only while visible.
 */
#include "preview/sound_animation.h"

#include <QMovie>

namespace preview {

SoundAnimation::SoundAnimation(QWidget* parent)
    : QLabel(parent), movie_(new QMovie(QStringLiteral(":/artwork/sound.gif"), QByteArray(), this))
{
    setMovie(movie_);
}

void SoundAnimation::showEvent(QShowEvent* event)
{
    movie_->start();
    QLabel::showEvent(event);
}

void SoundAnimation::hideEvent(QHideEvent* event)
{
    movie_->stop();
    QLabel::hideEvent(event);
}

} // namespace preview
