#pragma once
// A bounds-checked little-endian reader over one record's parameters. Reading
// past the end yields zeros and marks the reader failed, so a handler reads
// all it needs, then checks ok() once before using any of it.
#include <QByteArrayView>
#include <QPointF>
#include <cstdint>

namespace platform::wmf {

class Reader {
public:
    explicit Reader(QByteArrayView data) : data_(data) {}

    bool ok() const { return ok_; }
    qsizetype remaining() const { return data_.size() - pos_; }
    qsizetype position() const { return pos_; }
    bool has(qsizetype bytes) const { return bytes >= 0 && bytes <= remaining(); }

    std::uint8_t u8() { return take(1) ? std::uint8_t(data_[pos_ - 1]) : 0; }
    std::uint16_t u16()
    {
        if (!take(2))
            return 0;
        return std::uint16_t(std::uint8_t(data_[pos_ - 2]) | (std::uint8_t(data_[pos_ - 1]) << 8));
    }
    std::int16_t s16() { return std::int16_t(u16()); }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | (std::uint32_t(u16()) << 16);
    }
    std::int32_t s32() { return std::int32_t(u32()); }
    // Points are stored x then y, each a signed 16-bit value.
    QPointF point()
    {
        const double x = s16();
        return QPointF(x, s16());
    }
    // Windows COLORREF: red, green, blue, then a flags byte we ignore.
    std::uint32_t colorRef() { return u32(); }

    QByteArrayView bytes(qsizetype n)
    {
        if (!take(n))
            return {};
        return data_.sliced(pos_ - n, n);
    }
    // The rest of the record from here on.
    QByteArrayView rest() const { return data_.sliced(pos_); }
    void skip(qsizetype n) { take(n); }

private:
    bool take(qsizetype n)
    {
        if (!ok_ || n < 0 || n > remaining()) {
            ok_ = false;
            pos_ = data_.size();
            return false;
        }
        pos_ += n;
        return true;
    }

    QByteArrayView data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace platform::wmf
