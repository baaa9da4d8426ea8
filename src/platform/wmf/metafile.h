#pragma once
// Windows metafiles (WMF) drawn with QPainter: the parser checks the whole
// file once, the renderer replays its records as vectors at any size.
#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace platform::wmf {

// Where one record's parameters sit in the file, checked against its end.
struct RecordSpan {
    std::uint32_t offset = 0;   // first parameter byte
    std::uint32_t length = 0;   // parameter bytes
    std::uint16_t function = 0; // record type
};

class Metafile {
public:
    // Parses a whole .wmf file; nothing when it is not a metafile it can draw
    // (fails cleanly).
    static std::optional<Metafile> parse(const QByteArray& bytes);

    // Natural size in pixels at 96 dpi (whole numbers, each at least 1).
    QSize naturalSize() const { return size_; }

    // Draws the picture scaled into target as vectors (antialiased), never as
    // a bitmap scaled afterwards.
    void render(QPainter& painter, const QRectF& target) const;

    // The logical rectangle that fills the target when no record moves the
    // window; y may run upwards (negative height) in the metric mapping modes.
    QRectF frame() const { return frame_; }
    // Records kept for drawing: those before the end record or a damaged one.
    int recordCount() const { return int(records_.size()); }
    // True when the last record ran past the end of the file, so the picture
    // stops there.
    bool truncated() const { return truncated_; }

private:
    friend class Parser;
    friend class Player;
    QByteArray bytes_;
    std::vector<RecordSpan> records_;
    int objectSlots_ = 0;
    QRectF frame_;
    QSize size_;
    bool truncated_ = false;
};

} // namespace platform::wmf
