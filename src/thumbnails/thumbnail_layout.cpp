/*
 * Pure geometry for the thumbnail grid: fitting a picture into a kSide square, naming cache files,
 * and mapping between cells, grid points and pages.
 */
#include "thumbnails/thumbnail_layout.h"

#include <algorithm>
#include <cmath>

namespace thumbnails {

// 300 x 200 gives r = 1.5 and h = floor(150 / 1.5) = 100, so 150 x 100 at (0, 25); 100 x 80
// already fits and sits at (25, 35); 3000 x 1 clamps r to 150 and gets 150 x 1.
QRect fitThumbnail(QSize natural)
{
    // Zero or negative sides count as 1, which also keeps the ratio below from dividing by zero.
    const int W = std::max(1, natural.width());
    const int H = std::max(1, natural.height());
    // The ratio is kept in single precision and clamped, so that the
    // extreme shapes still get one pixel on their short side.
    constexpr float kNarrowest = 1.0f / kSide;
    float r = float(double(W) / double(H));
    if (r <= kNarrowest)
        r = kNarrowest;
    if (r >= float(kSide))
        r = float(kSide);
    // Equal sides larger than kSide match none of the branches and fill the square.
    int w = kSide, h = kSide;
    if (W <= kSide && H <= kSide) {
        w = W;
        h = H;
    } else if (W > H) {
        h = int(std::floor(kSide / double(r)));
    } else if (W < H) {
        w = int(std::floor(kSide * double(r)));
    }
    return QRect((kSide - w) / 2, (kSide - h) / 2, w, h);
}

QString cacheFileName(int position)
{
    return QStringLiteral(" %1BRK.bmp").arg(position);
}

QPoint cellPicture(int cell)
{
    // Cells run row by row: cell 5 is column 1, row 1, at (5 + 152, 15 + 165) = (157, 180).
    return kFirstPicture + QPoint(kColumnPitch * (cell % kColumns), kRowPitch * (cell / kColumns));
}

QRect frameCorners(int cell)
{
    const QPoint picture = cellPicture(cell);
    // The two-point QRect includes both corners, so the frame is 153 x 153; cell 0's right edge
    // and cell 1's left edge both fall on x = 156.
    return QRect(picture - QPoint(1, 1), picture + QPoint(kSide + 1, kSide + 1));
}

std::optional<int> cellAt(QPoint point)
{
    const int dx = point.x() - kFirstPicture.x();
    const int dy = point.y() - kFirstPicture.y();
    if (dx < 0 || dy < 0)
        return std::nullopt;
    const int column = dx / kColumnPitch, row = dy / kRowPitch;
    // Points in the gaps are refused: dx = 151 is in column 0 but past its 150 pixels, while dx =
    // 155 lies 3 pixels into column 1.
    if (column >= kColumns || row >= kRows || dx % kColumnPitch >= kSide || dy % kRowPitch >= kSide)
        return std::nullopt;
    return row * kColumns + column;
}

int pageLength(int top, int count)
{
    // 20 entries from top 16 show 4; a top past the end shows 0, never a negative count.
    return std::clamp(count - top, 0, kCells);
}

} // namespace thumbnails
