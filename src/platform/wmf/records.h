#pragma once
// Record types of a Windows metafile, as their function numbers. The high
// byte of most numbers is the count of fixed parameter words, which is how
// a record without its optional bitmap is told from one with it.
#include <cstdint>

namespace platform::wmf::rec {

enum : std::uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    RealizePalette = 0x0035,
    SetPalEntries = 0x0037,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetRelAbs = 0x0105,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDc = 0x0127,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    SetLayout = 0x0149,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetTextJustification = 0x020A,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRgn = 0x0220,
    FillRegion = 0x0228,
    SetMapperFlags = 0x0231,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
    CreatePalette = 0x00F7,
};

// Bit-block records put their destination (height, width, y, x) after the
// raster operation and the source fields; those without a bitmap carry one
// reserved word more, and are exactly (function >> 8) words long.
struct BlitLayout {
    bool hasBitmap = true;
    bool stretch = false;    // source size given apart from the destination's
    int destinationWord = 0; // first word of the destination fields
    int bitmapWord = 0;      // first word of the bitmap, when there is one
};

inline BlitLayout blitLayout(std::uint16_t function, std::uint32_t paramBytes)
{
    BlitLayout b;
    b.stretch = function == StretchDib || function == StretchBlt || function == DibStretchBlt;
    b.hasBitmap = function == StretchDib || paramBytes != std::uint32_t(function >> 8) * 2;
    b.destinationWord = function == StretchDib ? 7 : b.stretch ? 6 : 4;
    if (!b.hasBitmap)
        ++b.destinationWord;
    b.bitmapWord = b.destinationWord + 4;
    return b;
}

} // namespace platform::wmf::rec
