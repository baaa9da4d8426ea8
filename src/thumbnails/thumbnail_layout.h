#pragma once
// The numbers of the thumbnails view: the fitting rule that places a
// picture in its 150 x 150 thumbnail, the cache file names, and the 4 x 4
// grid's cells, frames, hit test and pages. All in device-independent
// pixels of the grid's drawing area.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace thumbnails {

inline constexpr int kSide = 150;       // a thumbnail is kSide x kSide
inline constexpr int kColumns = 4;
inline constexpr int kRows = 4;
inline constexpr int kCells = kColumns * kRows;
inline constexpr int kColumnPitch = 152;
inline constexpr int kRowPitch = 165;
inline constexpr QPoint kFirstPicture{5, 15};
inline constexpr int kFrameWidth = 2;
// The frames of the selected cells: the grid's own foreground colour.
inline constexpr QColor kFrameColour{192, 0, 0};

// Where a picture of natural size sits inside its thumbnail: the fitted
// size at the centring offsets. A picture no larger than the thumbnail keeps
// its size; a larger one shrinks to touch two sides, never to a zero side.
QRect fitThumbnail(QSize natural);

// The cache file of list position i: the number after one space (the sign
// place), then "BRK.bmp".
QString cacheFileName(int position);

// Top-left corner of cell k's picture.
QPoint cellPicture(int cell);
// The two corners of cell k's frame; neighbouring frames in a row share
// their vertical edge.
QRect frameCorners(int cell);

// The cell under a point of the drawing area: the 150 x 150 picture areas
// count, the 2-pixel gaps between columns and 15-pixel gaps between rows
// (and everything around) do not.
std::optional<int> cellAt(QPoint point);

// Number of entries a page starting at top shows.
int pageLength(int top, int count);

} // namespace thumbnails
