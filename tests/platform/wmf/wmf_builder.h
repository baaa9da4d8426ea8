/*
 * Builds WMF byte streams for tests, record by record: the record calls append to an in-memory
 * body, and each call of bytes() wraps a copy of that body in an optional placeable header, the
 * standard 9-word header and an optional end record. record() is the path for well-formed records
 * and computes each record's size from its parameters, while raw() appends bytes with no size
 * check so a test can write records whose sizes disagree with their content. The static helpers
 * write little-endian words, split colours and 32-bit values into 16-bit words, and build 24-bit
 * DIBs to pass as record tails.
 */
#pragma once
// Writes small metafiles record by record, for the cases no producer writes
// on purpose: exact mappings, lying counts, broken sizes.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtEndian>
#include <functional>

namespace testing {

// Each setter returns *this so calls chain, and bytes() leaves the builder unchanged, so it can be
// called more than once.
class WmfBuilder {
public:
    // Placeable header: bounding box and units per inch.
    WmfBuilder& placeable(int left, int top, int right, int bottom, int unitsPerInch)
    {
        // Stored as five ints; bytes() writes the four bounds in this order and then unitsPerInch.
        placeable_ = {left, top, right, bottom, unitsPerInch};
        return *this;
    }
    WmfBuilder& objects(int count)
    {
        // Written unchanged into the header's 16-bit object count and never checked against the
        // records, so a test can set a count that does not match them; it is 8 unless this is
        // called.
        slots_ = count;
        return *this;
    }
    // A record from its parameter words (each taken as 16 bits) and raw bytes.
    WmfBuilder& record(int function, const QList<int>& words, const QByteArray& tail = {})
    {
        QByteArray params;
        for (int w : words)
            put16(params, w);
        params += tail;
        // Pads an odd-length result with one zero byte so the record stays whole 16-bit words;
        // e.g. two words and a 3-byte tail make 7 bytes, padded to 8.
        if (params.size() % 2)
            params += '\0';
        // Size in words counts the 32-bit size and the 16-bit function (3 words) plus the
        // parameters, so windowOrg's two words give 5.
        put32(body_, std::uint32_t(3 + params.size() / 2));
        put16(body_, function);
        body_ += params;
        return *this;
    }
    // Bytes as they are, for records that lie about their size.
    WmfBuilder& raw(const QByteArray& bytes)
    {
        body_ += bytes;
        return *this;
    }

    // Frequent records.
    WmfBuilder& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    // As with windowOrg, the y word is written before the x word.
    WmfBuilder& windowExt(int x, int y) { return record(0x020C, {y, x}); }
    WmfBuilder& mapMode(int mode) { return record(0x0103, {mode}); }
    // Pen words: style, width, a zero word, then the colour as the two words from low() and
    // high().
    WmfBuilder& pen(int style, int width, QColor c) { return record(0x02FA, {style, width, 0, low(c), high(c)}); }
    WmfBuilder& brush(int style, QColor c, int hatch = 0) { return record(0x02FC, {style, low(c), high(c), hatch}); }
    WmfBuilder& select(int index) { return record(0x012D, {index}); }
    // Coordinates are written in reverse order: bottom, right, top, left.
    WmfBuilder& rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }

    QByteArray bytes(bool endRecord = true) const
    {
        QByteArray out;
        // The placeable header is written only after placeable() has been called.
        if (!placeable_.isEmpty()) {
            QByteArray p;
            put32(p, 0x9AC6CDD7);
            put16(p, 0);
            for (int i = 0; i < 4; ++i)
                put16(p, placeable_[i]);
            put16(p, placeable_[4]);
            put32(p, 0);
            // Checksum is the XOR of the ten little-endian words written so far, that is all 20
            // bytes before it.
            std::uint16_t sum = 0;
            for (int i = 0; i < 20; i += 2)
                sum ^= qFromLittleEndian<std::uint16_t>(p.constData() + i);
            put16(p, sum);
            out += p;
        }
        // Works on a copy so bytes() stays const and can be called again with a different
        // endRecord.
        QByteArray body = body_;
        if (endRecord) {
            // End record: a size of 3 words and function 0, with no parameters.
            put32(body, 3);
            put16(body, 0);
        }
        put16(out, 1);      // on disk
        put16(out, 9);      // header words
        put16(out, 0x0300); // version
        // Total size in words covers the 9-word header and the body but not the placeable header;
        // e.g. one windowOrg plus the end record give 9 + 5 + 3 = 17.
        put32(out, std::uint32_t(9 + body.size() / 2));
        put16(out, slots_);
        put32(out, 0);
        put16(out, 0);
        return out + body;
    }

    // Red lands in the lowest byte of the 32-bit colour and blue in the third, so the top byte is
    // always zero.
    static int low(QColor c) { return c.red() | (c.green() << 8); }
    static int high(QColor c) { return c.blue(); }
    static int low32(std::uint32_t v) { return int(v & 0xFFFF); }
    static int high32(std::uint32_t v) { return int(v >> 16); }

    // A bottom-up 24-bit DIB (header, then rows padded to four bytes).
    static QByteArray dib24(int w, int h, const std::function<QColor(int, int)>& pixel)
    {
        QByteArray d;
        put32(d, 40);
        put32(d, std::uint32_t(w));
        put32(d, std::uint32_t(h));
        put16(d, 1);
        put16(d, 24);
        // Six zero fields complete the 40-byte header: 4 + 4 + 4 + 2 + 2 + 24.
        for (int i = 0; i < 6; ++i)
            put32(d, 0);
        // Rows are written from y = h - 1 down to 0, so the callback still treats y = 0 as the top
        // row; e.g. w = 3 gives 9 bytes of pixels padded to 12.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row;
            for (int x = 0; x < w; ++x) {
                const QColor c = pixel(x, y);
                row += char(c.blue());
                row += char(c.green());
                row += char(c.red());
            }
            while (row.size() % 4)
                row += '\0';
            d += row;
        }
        return d;
    }

    // Little-endian; only the low 16 bits of v are kept, so -1 comes out as FF FF.
    static void put16(QByteArray& b, int v)
    {
        b += char(v & 0xFF);
        b += char((v >> 8) & 0xFF);
    }
    static void put32(QByteArray& b, std::uint32_t v)
    {
        put16(b, int(v & 0xFFFF));
        put16(b, int(v >> 16));
    }

private:
    QList<int> placeable_;
    int slots_ = 8;
    QByteArray body_;
};

} // namespace testing
