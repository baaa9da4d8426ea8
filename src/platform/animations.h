#pragma once
// The frames of an animated picture (GIF, WebP, AVIF), one after another
// with how long each stays, for a player that shows them in turn. Each
// format has its reader behind the one interface, so every animation plays
// the same way whatever decodes it.
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

class Animation {
public:
    struct Frame {
        QImage image;    // the whole picture as this frame shows it
        int delayMs = 0; // how long it stays before the next one
    };

    virtual ~Animation() = default;
    // Size of every frame, and the number of frames (at least 1).
    virtual QSize size() const = 0;
    virtual int frameCount() const = 0;
    // How many more times the animation plays after the first time; -1 for
    // ever (the formats' own rule, as Qt's readers report it).
    virtual int loopCount() const = 0;
    // The next frame: the first one the first time, and the first again
    // after the last. Nothing when it cannot be decoded.
    virtual std::optional<Frame> nextFrame() = 0;
};

// The frames of a GIF, WebP or AVIF file (by the name's extension, as the
// picture facility takes it), once the picture facility has opened the
// file and found it whole. Nothing for another format or a file that is
// not a picture.
std::unique_ptr<Animation> openAnimation(const QString& path);

} // namespace platform
