#pragma once
// The graphics objects a metafile creates and the device-context state its
// records change; both are plain values, so saving the state is a copy and
// deleting an object can never leave the state pointing at nothing.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace platform::wmf {

// Windows COLORREF: red, green and blue bytes, then a flags byte we ignore.
inline QColor colorFromRef(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

struct Pen {
    int style = 0;     // PS_* line style in the low bits, cap and join above
    double width = 0;  // logical units; 0 draws one device pixel
    QColor color = Qt::black;
};

struct Brush {
    enum Kind { Solid = 0, Hollow = 1, Hatched = 2, Pattern = 3 };
    int kind = Solid;
    int hatch = 0; // HS_* when hatched
    QColor color = Qt::white;
    QImage pattern; // when a pattern
};

struct Font {
    int height = 0;     // < 0: em height, > 0: cell height, 0: the default
    int width = 0;      // average character width, 0: the font's own
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charset = 0;
    QString face;
};

struct Palette {
    QVector<QRgb> colors;
};

// A region is kept as its bounding box, which is what clipping to it and
// painting it need from the producers we know.
struct Region {
    QRectF box;
};

using Object = std::variant<std::monostate, Pen, Brush, Font, Palette, Region>;

// The table of created objects: a new one takes the lowest free slot, as
// Windows does, so later SELECTOBJECT indices line up.
class ObjectTable {
public:
    explicit ObjectTable(int count) : slots_(std::size_t(count)) {}
    void add(Object o)
    {
        for (auto& s : slots_)
            if (std::holds_alternative<std::monostate>(s)) {
                s = std::move(o);
                return;
            }
        // A full table drops the object, as the system would.
    }
    const Object* at(int index) const
    {
        if (index < 0 || std::size_t(index) >= slots_.size())
            return nullptr;
        return &slots_[std::size_t(index)];
    }
    void remove(int index)
    {
        if (index >= 0 && std::size_t(index) < slots_.size())
            slots_[std::size_t(index)] = std::monostate{};
    }

private:
    std::vector<Object> slots_;
};

// Window and viewport: a logical point p lands at
//   u = ((p - windowOrg) / windowExt * viewportExt + viewportOrg - refOrg) / refExt
// in the unit square of the target, where ref is the first viewport the
// file sets (so a viewport only matters by how it changes afterwards).
struct Mapping {
    int mode = 1; // MM_TEXT
    QPointF windowOrg, windowExt{1, 1};
    QPointF viewportOrg, viewportExt{1, 1};
    QPointF refOrg, refExt{1, 1};
    bool viewportSeen = false;
};

struct DcState {
    Pen pen;
    Brush brush;
    Font font;
    Palette palette;
    QColor textColor = Qt::black;
    QColor backColor = Qt::white;
    int backMode = 2;     // OPAQUE
    int polyFillMode = 1; // ALTERNATE
    int textAlign = 0;    // TA_LEFT | TA_TOP | TA_NOUPDATECP
    int rop2 = 13;        // R2_COPYPEN
    int stretchMode = 1;  // BLACKONWHITE: no smoothing
    QPointF position;     // current position, logical
    Mapping map;
    std::optional<QRegion> clip; // device pixels
};

} // namespace platform::wmf
