/*
 * Opens animated pictures for a player. A GIF or WebP file is read by Qt's image reader over an
 * in-memory copy of its bytes, an AVIF file goes to the libavif animation, and any other extension
 * gets nothing. The Qt animation takes its size, frame count and loop count once when opened, then
 * hands out frames going forward.
 */
#include "platform/animations.h"

#include "platform/decoders/decoder.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

namespace platform {

namespace {

// GIF and WebP through Qt's readers, which put each frame together on the
// whole picture. Reading goes forward only: the first frame again means a
// new reader from the start of the bytes.
class QtAnimation : public Animation {
public:
    QtAnimation(QByteArray bytes, QByteArray format) : bytes_(std::move(bytes)), format_(std::move(format)) {}

    bool open()
    {
        // Builds the reader first, since reader_ is null until restart() runs.
        restart();
        size_ = reader_->size();
        frames_ = std::max(1, reader_->imageCount());
        loops_ = reader_->loopCount();
        // An empty size, or one over the decoding budget, refuses the file, so openAnimation()
        // gives nothing.
        return !size_.isEmpty() && decoders::fitsBudget(size_.width(), size_.height());
    }

    QSize size() const override { return size_; }
    int frameCount() const override { return frames_; }
    int loopCount() const override { return loops_; }
    std::optional<Frame> nextFrame() override
    {
        // Past the last frame (next_ 3 with frames_ 3) the reader is rebuilt, so this read gives
        // frame 0 again.
        if (next_ >= frames_)
            restart();
        Frame frame;
        frame.image = reader_->read();
        if (frame.image.isNull())
            return std::nullopt;
        // A negative delay from the reader becomes 0.
        frame.delayMs = std::max(0, reader_->nextImageDelay());
        ++next_;
        return frame;
    }

private:
    void restart()
    {
        // The old reader goes before the buffer it points at is replaced.
        reader_.reset();
        buffer_ = std::make_unique<QBuffer>(&bytes_);
        buffer_->open(QIODevice::ReadOnly);
        reader_ = std::make_unique<QImageReader>(buffer_.get(), format_);
        reader_->setDecideFormatFromContent(false);
        reader_->setAutoTransform(false);
        next_ = 0;
    }

    QByteArray bytes_;
    QByteArray format_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QImageReader> reader_;
    QSize size_;
    int frames_ = 1;
    int loops_ = 0;
    int next_ = 0;
};

} // namespace

std::unique_ptr<Animation> openAnimation(const QString& path)
{
    const QString extension = decoders::pictureExtension(path);
    const bool byQt = extension == u"gif" || extension == u"webp";
    // Refused before the file is read: an extension other than gif, webp or avif, or a path
    // loadPicture() rejects.
    if ((!byQt && extension != u"avif") || !loadPicture(path))
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray bytes = file.readAll();
    if (!byQt)
        return decoders::openAvifAnimation(bytes);
    auto animation = std::make_unique<QtAnimation>(std::move(bytes), extension.toLatin1());
    if (!animation->open())
        return nullptr;
    return animation;
}

} // namespace platform
