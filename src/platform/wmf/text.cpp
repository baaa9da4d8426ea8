// TEXTOUT and EXTTEXTOUT: text in its font's character set, placed by the
// text alignment, turned by the font's escapement and spaced by the
// producer's own advances when it gives them.
#include "platform/wmf/charset.h"
#include "platform/wmf/player.h"
#include "platform/wmf/records.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

namespace platform::wmf {
namespace {

constexpr int etoOpaque = 0x0002, etoClipped = 0x0004;
// Alignment groups are matched whole, not bit by bit: textAlign & taHorizontal is 0x6 for centred
// and 0x2 for right, while 0 or 0x4 starts the text at its point.
constexpr int taUpdateCp = 0x0001, taHorizontal = 0x0006, taRight = 0x0002, taCenter = 0x0006;
// Likewise textAlign & taVertical is 0x18 for baseline and 0x8 for bottom, while 0 or 0x10 puts
// the top of the text at the point.
constexpr int taVertical = 0x0018, taBottom = 0x0008, taBaseline = 0x0018;

// Faces every Windows metafile takes for granted, and the metric-compatible
// ones a Linux desktop has.
QStringList familiesFor(const QString& face)
{
    // Matched on the lowercased face but returned as written, so the named family is still tried
    // first; an empty face asks for Arial.
    const QString f = face.toLower();
    if (f.isEmpty() || f == QLatin1String("arial") || f == QLatin1String("helvetica") || f == QLatin1String("ms sans serif"))
        return {face.isEmpty() ? QStringLiteral("Arial") : face, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (f == QLatin1String("times new roman") || f == QLatin1String("times") || f == QLatin1String("ms serif"))
        return {face, QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    if (f == QLatin1String("courier new") || f == QLatin1String("courier"))
        return {face, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    return {face, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace

bool Player::drawText(std::uint16_t function, Reader& in)
{
    QPointF at;
    QByteArray bytes;
    QVector<double> advances;
    std::optional<QRectF> opaqueBox, clipBox;
    if (function == rec::TextOut) {
        // TEXTOUT holds the count, then the string padded to an even length, then y before x, so a
        // 5-byte string is followed by one pad byte before y.
        const int count = in.s16();
        if (count < 0 || !in.has(count))
            return false;
        bytes = in.bytes(count).toByteArray();
        in.skip(count & 1);
        const double y = in.s16(), x = in.s16();
        if (!in.ok())
            return false;
        at = QPointF(x, y);
    } else {
        const double y = in.s16(), x = in.s16();
        const int count = in.s16();
        const int options = in.u16();
        if (!in.ok() || count < 0)
            return false;
        at = QPointF(x, y);
        if (options & (etoOpaque | etoClipped)) {
            // Present only when one of the two option bits is set, as left, top, right, bottom,
            // and converted to device space once for both uses.
            const double l = in.s16(), t = in.s16(), r = in.s16(), b = in.s16();
            const QRectF box = deviceRect(l, t, r, b);
            if (options & etoOpaque)
                opaqueBox = box;
            if (options & etoClipped)
                clipBox = box;
        }
        if (!in.has(count))
            return false;
        bytes = in.bytes(count).toByteArray();
        in.skip(count & 1);
        // The advances are optional; when present there is one per byte.
        if (in.ok() && in.has(qsizetype(count) * 2) && count > 0) {
            // Reached only when all count values remain; otherwise the tail is left unread and the
            // font spaces the string.
            advances.reserve(count);
            for (int i = 0; i < count; ++i)
                advances.append(in.s16());
        }
        if (!in.ok())
            return false;
    }
    // Charges 16 per byte plus 16, so a 5-byte string costs 96; if the charge is refused the
    // record fails and nothing is drawn.
    if (!spend(16 * (bytes.size() + 1)))
        return false;
    // The record's own point then gives way to the current position, which drawString moves past
    // the text.
    if (dc_.textAlign & taUpdateCp)
        at = dc_.position;
    drawString(at, bytes, advances, opaqueBox, clipBox);
    return true;
}

void Player::drawString(QPointF reference, const QByteArray& bytes, const QVector<double>& advances,
                        std::optional<QRectF> opaqueBox, std::optional<QRectF> clipBox)
{
    const Font& f = dc_.font;
    const QPointF scale = deviceScale();
    const QPointF origin = toDevice(reference);
    // Returns before save(), so no restore is owed; every later early return restores first.
    if (!std::isfinite(origin.x()) || !std::isfinite(origin.y()))
        return;
    painter_.save();
    if (opaqueBox)
        painter_.fillRect(*opaqueBox, dc_.backColor);
    if (clipBox)
        painter_.setClipRect(*clipBox, Qt::IntersectClip);

    QVector<int> byteOf;
    // byteOf maps each character to the index of its first byte, so a two-byte character takes the
    // start of its first byte.
    const QString text = decodeText(bytes, f.charset, &byteOf);

    // Font size in device pixels: a negative height is the em, a positive
    // one the whole cell, zero the default of twelve screen pixels.
    const int deviceDpi = painter_.device() ? painter_.device()->logicalDpiY() : 0;
    const double dpi = deviceDpi > 0 ? deviceDpi : 96.0;
    QFont font;
    font.setFamilies(familiesFor(f.face));
    font.setWeight(QFont::Weight(std::clamp(f.weight <= 0 ? 400 : f.weight, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Kerning is off when the producer's advances fix every position.
    font.setKerning(advances.isEmpty());
    // Bound on size and length: 5600 device pixels for an 800x600 target.
    const double longest = 4 * (target_.width() + target_.height());
    double em = f.height < 0 ? -f.height * std::abs(scale.y())
              : f.height > 0 ? f.height * std::abs(scale.y())
                             : 12.0 * naturalToDevice();
    if (f.height > 0) {
        font.setPointSizeF(100.0);
        const QFontMetricsF m(font, painter_.device());
        // For a cell height the em is scaled by the ratio measured at 100 pt: height 20 at scale 1
        // and 96 dpi (a 133.3 px em) with ascent plus descent of 150 px gives about 17.8 px.
        em *= font.pointSizeF() * dpi / 72.0 / std::max(1.0, m.ascent() + m.descent());
    }
    if (em < 0.5 || em > longest) { // too small to see, or absurd
        painter_.restore();
        return;
    }
    // Pixels to points at the device's dpi: a 16 px em at 96 dpi is 12 pt.
    font.setPointSizeF(em * 72.0 / dpi);
    const QFontMetricsF metrics(font, painter_.device());

    // A given average width stretches the glyphs sideways.
    double stretch = 1.0;
    // For example, width 8 at scale 1 over a 6.5 px average width gives a stretch of about 1.23.
    if (f.width != 0 && metrics.averageCharWidth() > 0)
        stretch = std::clamp(std::abs(f.width * scale.x()) / metrics.averageCharWidth(), 0.05, 20.0);

    // Where each character starts along the baseline, in device pixels.
    QVector<double> starts;
    double total = 0;
    if (!advances.isEmpty()) {
        // Running sums of the advances: 10, 12, 8 at scale 1 give 0, 10, 22, 30, and a total of
        // 30.
        QVector<double> byteStart(advances.size() + 1, 0.0);
        for (int i = 0; i < advances.size(); ++i)
            byteStart[i + 1] = byteStart[i] + advances[i] * std::abs(scale.x());
        // value() gives 0 past the end of byteOf, and the clamp keeps the index inside byteStart.
        for (int i = 0; i < text.size(); ++i)
            starts.append(byteStart[std::clamp(byteOf.value(i), 0, int(advances.size()))]);
        total = byteStart.last();
    } else {
        total = metrics.horizontalAdvance(text) * stretch;
    }
    if (std::abs(total) > longest) {
        painter_.restore();
        return;
    }

    double x0 = 0;
    switch (dc_.textAlign & taHorizontal) {
    case taRight: x0 = -total; break;
    case taCenter: x0 = -total / 2; break;
    default: break;
    }
    double baseline = 0;
    switch (dc_.textAlign & taVertical) {
    case taBaseline: break;
    case taBottom: baseline = -metrics.descent(); break;
    default: baseline = metrics.ascent(); break;
    }

    painter_.translate(origin);
    // Escapement is in tenths of a degree and is negated for Qt's rotate, so 900 becomes -90 and
    // the text runs upward.
    painter_.rotate(-f.escapement / 10.0);
    // Filled before the horizontal scale, since total already includes the stretch; skipped when
    // an opaque box was filled.
    if (dc_.backMode == 2 && !opaqueBox)
        painter_.fillRect(QRectF(x0, baseline - metrics.ascent(), total, metrics.height()), dc_.backColor);
    painter_.scale(stretch, 1.0);
    painter_.setFont(font);
    painter_.setPen(dc_.textColor);
    if (starts.isEmpty()) {
        painter_.drawText(QPointF(x0 / stretch, baseline), text);
    } else {
        for (int i = 0; i < text.size(); ++i) {
            // Keep surrogate pairs together.
            const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            painter_.drawText(QPointF((x0 + starts[i]) / stretch, baseline), text.mid(i, n));
            i += n - 1;
        }
    }
    painter_.restore();

    // The position moves by the drawn length in logical units, so 30 device pixels at scale 1.5
    // move it 20; a zero scale leaves it in place.
    if (dc_.textAlign & taUpdateCp)
        dc_.position.rx() += scale.x() != 0 ? total / scale.x() : 0;
}

} // namespace platform::wmf
