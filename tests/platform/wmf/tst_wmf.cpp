// The metafile renderer against real producers' files and their own
// renderings, the sizing rules, the records' meaning on small made-up files,
// and files that lie.
#include "platform/wmf/charset.h"
#include "platform/wmf/metafile.h"
#include "wmf_builder.h"
#include "wmf_worst_cases.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtTest>

using platform::wmf::Metafile;
using testing::WmfBuilder;
using testing::emptyRle8;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(WMF_FIXTURES "/") + name;
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage render(const Metafile& m, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    m.render(p, QRectF(QPointF(0, 0), size));
    return image;
}

QImage onWhite(const QImage& source)
{
    QImage out(source.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, source);
    return out;
}

int channelDistance(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
}

// True when no pixel of 'other' within one pixel of (x, y) is within the
// threshold of a's pixel there.
bool unmatched(const QImage& a, const QImage& other, int x, int y, int threshold)
{
    const QRgb p = a.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < other.width() && v < other.height() && channelDistance(p, other.pixel(u, v)) <= threshold)
                return false;
        }
    return true;
}

// Share of pixels that differ: a pixel of either image that finds no pixel
// of the other, at the same place or one pixel around it, with every
// channel within the threshold.
double differingShare(const QImage& a, const QImage& b, int threshold)
{
    const QImage x = onWhite(a), y = onWhite(b);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            differing += unmatched(x, y, col, row, threshold) || unmatched(y, x, col, row, threshold);
    return double(differing) / (qint64(x.width()) * x.height());
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

// Records used below, by number.
enum {
    SaveDc = 0x001E, SetBkMode = 0x0102, SetRop2 = 0x0104, RestoreDc = 0x0127, DeleteObject = 0x01F0,
    SetTextColor = 0x0209, SetViewportOrg = 0x020D, SetViewportExt = 0x020E, ExcludeClip = 0x0415,
    IntersectClip = 0x0416, Polygon = 0x0324, PolyPolygon = 0x0538, TextOut = 0x0521, ExtTextOut = 0x0A32,
    Pie = 0x081A, PatBlt = 0x061D, StretchDib = 0x0F43, DibBitBlt = 0x0940, DibStretchBlt = 0x0B41, StretchBlt = 0x0B23, CreateFont = 0x02FB, SetTextAlign = 0x012E,
};
constexpr std::uint32_t srcPaint = 0x00EE0086, srcAnd = 0x008800C6, srcInvert = 0x00660046;

// A 100 x 100 logical page, white pen-less drawing set up.
WmfBuilder page()
{
    WmfBuilder b;
    b.windowExt(100, 100).pen(5, 0, Qt::black).select(0);
    return b;
}

WmfBuilder& stretchDib(WmfBuilder& b, std::uint32_t rop, const QByteArray& dib, int w, int h)
{
    return b.record(StretchDib, {WmfBuilder::low32(rop), WmfBuilder::high32(rop), 0, h, w, 0, 0, 100, 100, 0, 0}, dib);
}

// A 4 x 4 bitmap: centre 2 x 2 in one colour, the ring in another.
QByteArray centred(QColor centre, QColor ring)
{
    return WmfBuilder::dib24(4, 4, [=](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? centre : ring; });
}

// A 1-bit DIB of the given size, every pixel the colour of entry 0.
QByteArray monoDib(int w, int h, QColor c)
{
    QByteArray d;
    for (std::uint32_t v : {40u, std::uint32_t(w), std::uint32_t(h)})
        WmfBuilder::put32(d, v);
    WmfBuilder::put16(d, 1);
    WmfBuilder::put16(d, 1);
    for (int i = 0; i < 6; ++i)
        WmfBuilder::put32(d, 0);
    WmfBuilder::put32(d, c.rgb() & 0xFFFFFF);
    WmfBuilder::put32(d, 0);
    return d + QByteArray(qsizetype((w + 31) / 32 * 4) * h, '\0');
}

QByteArray fontRecordParams(int height, int escapement, int charset)
{
    QByteArray f;
    for (int v : {height, 0, escapement, escapement, 400})
        WmfBuilder::put16(f, v);
    f += char(0); f += char(0); f += char(0); f += char(charset);
    f += QByteArray(4, '\0');
    f += QByteArray("Liberation Sans").leftJustified(32, '\0');
    return f;
}

// Polygons of random points spread over the whole 16-bit range, `spread`
// logical units either side of the page's centre: self-intersecting, with
// long edges mostly far outside the 100 x 100 page. A spread of 0 makes
// circles of 20 units instead, each point a unit or two from the next, at
// places across the page: the detail of a real drawing. Outlined with a pen
// of the given width in logical units (0: a pixel at any size; -1: none).
WmfBuilder randomPolygons(int polygons, int points, int spread, int penWidth)
{
    // Slots: 0 the page's pen, 1 this pen, 2 the brush, 3 left for the caller.
    WmfBuilder b = page();
    b.objects(4);
    b.pen(penWidth >= 0 ? 0 : 5, std::max(penWidth, 0), Qt::black).select(1);
    b.brush(0, Qt::green).select(2);
    QRandomGenerator random(7);
    if (spread == 0)
        return testing::addCircles(b, random, polygons, points, QRect(0, 0, 100, 100), 20);
    return testing::addScribbles(b, random, polygons, points, QRect(50, 50, 1, 1), spread);
}

// A pentagram, its points `radius` from (cx, cy): its middle is covered
// twice, so the fill rule decides whether it is filled.
QList<QPointF> pentagram(double cx, double cy, double radius)
{
    QList<QPointF> points;
    for (int i = 0; i < 5; ++i) {
        const double angle = qDegreesToRadians(-90.0 + 144.0 * i);
        points.append({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

} // namespace

struct Probe {
    QPoint at;
    QColor color;
};
Q_DECLARE_METATYPE(QList<Probe>)

class TestWmf : public QObject {
    Q_OBJECT
private slots:
    void producers_data();
    void producers();
    void naturalSize_data();
    void naturalSize();
    void records_data();
    void records();
    void escapement_data();
    void escapement();
    void charsets_data();
    void charsets();
    void hostile_data();
    void hostile();
    void workLimit_data();
    void workLimit();
    void fillWorkIsCharged_data();
    void fillWorkIsCharged();
    void clippedFillsAreExact_data();
    void clippedFillsAreExact();
    void largeBitmapsDrawnSmall();
    void fuzzFindings();
};

// Our rendering beside the producer's own PNG of the same source, over the
// whole picture and over the parts that test one kind of record each. A
// pixel differs when no pixel of the other picture at its place or one pixel
// around has every channel within 64 of 255: LibreOffice snaps its shapes to
// whole pixels and we do not, so edges may move by up to a pixel, and the
// same edge's anti-aliasing stays well inside 64. Of the rest, a few percent
// may differ: the file outlines LibreOffice's strokes with a one-pixel pen
// that its own rendering does not have, and text is laid out by another
// engine from the same font. Text decoded in the wrong code page differs in
// about 4% of its band, a lost shape or bitmap in far more.
void TestWmf::producers_data()
{
    QTest::addColumn<QString>("wmf");
    QTest::addColumn<QString>("png");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<double>("allowed");
    const QRect all;
    QTest::newRow("LibreOffice: whole page") << "lo-drawing.wmf" << "lo-drawing.png" << all << 0.02;
    QTest::newRow("LibreOffice: shapes") << "lo-drawing.wmf" << "lo-drawing.png" << QRect(0, 0, 288, 112) << 0.03;
    QTest::newRow("LibreOffice: bitmaps") << "lo-drawing.wmf" << "lo-drawing.png" << QRect(110, 115, 130, 45) << 0.03;
    QTest::newRow("LibreOffice: text in three scripts") << "lo-drawing.wmf" << "lo-drawing.png" << QRect(0, 160, 288, 30)
                                                        << 0.02;
    QTest::newRow("LibreOffice, no placeable header") << "lo-drawing-bare.wmf" << "lo-drawing.png" << all << 0.02;
    QTest::newRow("Inkscape: curves and fills") << "ink-curves.wmf" << "ink-curves.png" << all << 0.005;
    QTest::newRow("Inkscape at twice the size") << "ink-curves.wmf" << "ink-curves-2x.png" << all << 0.005;
}

void TestWmf::producers()
{
    QFETCH(QString, wmf);
    QFETCH(QString, png);
    QFETCH(QRect, area);
    QFETCH(double, allowed);
    const auto m = Metafile::parse(contentOf(fixture(wmf)));
    QVERIFY(m);
    const QImage expected(fixture(png));
    QVERIFY(!expected.isNull());
    const QImage ours = render(*m, expected.size());
    const QRect part = area.isNull() ? expected.rect() : area;
    const double share = differingShare(ours.copy(part), expected.copy(part), 64);
    if (share > allowed)
        ours.save(QDir::temp().filePath(QFileInfo(png).baseName() + "-ours.png"));
    QVERIFY2(share <= allowed, qPrintable(QString("%1% of pixels differ").arg(share * 100, 0, 'f', 2)));
}

void TestWmf::naturalSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("LibreOffice, placeable, 2540 per inch") << contentOf(fixture("lo-drawing.wmf")) << QSize(288, 216);
    QTest::newRow("Inkscape, placeable, 1200 per inch") << contentOf(fixture("ink-curves.wmf")) << QSize(320, 240);
    QTest::newRow("LibreOffice bare: embedded frame") << contentOf(fixture("lo-drawing-bare.wmf")) << QSize(288, 216);
    QTest::newRow("Inkscape bare: window, a unit a pixel") << contentOf(fixture("ink-curves-bare.wmf")) << QSize(3999, 2999);
    QTest::newRow("placeable, twips") << WmfBuilder().placeable(0, 0, 1440, 720, 1440).rectangle(0, 0, 10, 10).bytes()
                                      << QSize(96, 48);
    QTest::newRow("placeable with zero box: window") << WmfBuilder().placeable(0, 0, 0, 0, 1440).windowExt(320, 200).bytes()
                                                     << QSize(320, 200);
    QTest::newRow("window origin and extent") << WmfBuilder().windowOrg(-50, 10).windowExt(640, 480).bytes() << QSize(640, 480);
    QTest::newRow("viewport gives the pixels")
        << WmfBuilder().mapMode(8).windowExt(1000, 500).record(SetViewportExt, {100, 200}).bytes() << QSize(200, 100);
    QTest::newRow("bounds of the drawing") << WmfBuilder().rectangle(10, 20, 110, 70).bytes() << QSize(100, 50);
    QTest::newRow("bounds in hundredths of a millimetre")
        << WmfBuilder().mapMode(3).rectangle(0, 0, 2540, -1270).bytes() << QSize(96, 48);
    QTest::newRow("a line only: at least a pixel") << WmfBuilder().record(0x0214, {5, 0}).record(0x0213, {5, 80}).bytes()
                                                   << QSize(80, 1);
}

void TestWmf::naturalSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const auto m = Metafile::parse(bytes);
    QVERIFY(m);
    QCOMPARE(m->naturalSize(), size);
}

// Small files rendered into 100 x 100 pixels, probed at a few points.
void TestWmf::records_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<Probe>>("probes");
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0), white(Qt::white);

    QTest::newRow("window origin and extent map onto the target")
        << WmfBuilder().windowOrg(100, 100).windowExt(200, 200).pen(5, 0, red).select(0).brush(0, red).select(1)
               .rectangle(100, 100, 300, 200).bytes()
        << QList<Probe>{{{50, 20}, red}, {{50, 80}, white}};
    QTest::newRow("a later viewport origin moves the drawing")
        << page().record(SetViewportExt, {100, 100}).record(SetViewportOrg, {0, 0}).record(SetViewportOrg, {0, 50})
               .brush(0, red).select(1).rectangle(0, 0, 50, 100).bytes()
        << QList<Probe>{{{25, 50}, white}, {{75, 50}, red}};
    QTest::newRow("metric mapping puts larger y on top")
        << WmfBuilder().mapMode(3).pen(5, 0, red).select(0).brush(0, blue).select(1).rectangle(0, 500, 1000, 1000)
               .brush(0, red).select(2).rectangle(0, 0, 1000, 500).bytes()
        << QList<Probe>{{{50, 20}, blue}, {{50, 80}, red}};
    QTest::newRow("intersect clip keeps the left half")
        << page().record(IntersectClip, {100, 50, 0, 0}).brush(0, red).select(1).rectangle(0, 0, 100, 100).bytes()
        << QList<Probe>{{{20, 50}, red}, {{80, 50}, white}};
    QTest::newRow("restoring the state drops the exclusion")
        << page().record(SaveDc, {}).record(ExcludeClip, {100, 50, 0, 0}).record(RestoreDc, {-1}).brush(0, red).select(1)
               .rectangle(0, 0, 100, 100).bytes()
        << QList<Probe>{{{20, 50}, red}, {{80, 50}, red}};
    QTest::newRow("no-operation raster mode draws nothing")
        << page().brush(0, red).select(1).record(SetRop2, {11}).rectangle(0, 0, 100, 100).bytes()
        << QList<Probe>{{{50, 50}, white}};
    QTest::newRow("pie runs counter-clockwise from start to end")
        << page().brush(0, red).select(1).record(Pie, {0, 50, 50, 100, 100, 100, 0, 0}).bytes()
        << QList<Probe>{{{75, 25}, red}, {{25, 25}, white}, {{25, 75}, white}, {{75, 75}, white}};
    QTest::newRow("pie with y upwards keeps its quadrant")
        << WmfBuilder().windowOrg(0, 100).windowExt(100, -100).pen(5, 0, red).select(0).brush(0, red).select(1)
               .record(Pie, {100, 50, 50, 100, 0, 100, 100, 0}).bytes()
        << QList<Probe>{{{75, 25}, red}, {{25, 75}, white}};
    QTest::newRow("polypolygon alternate fill leaves the hole")
        << page().brush(0, red).select(1)
               .record(PolyPolygon, {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75}).bytes()
        << QList<Probe>{{{10, 10}, red}, {{50, 50}, white}};
    QTest::newRow("bad object index keeps the brush")
        << page().brush(0, green).select(1).select(999).record(DeleteObject, {999}).rectangle(0, 0, 100, 100).bytes()
        << QList<Probe>{{{50, 50}, green}};
    QTest::newRow("a freed slot is reused first")
        << page().brush(0, red).brush(0, green).record(DeleteObject, {1}).brush(0, blue).select(1).rectangle(0, 0, 100, 100)
               .bytes()
        << QList<Probe>{{{50, 50}, blue}};
    QTest::newRow("zero window extent is ignored")
        << page().windowExt(0, 0).brush(0, red).select(1).rectangle(0, 0, 50, 100).bytes()
        << QList<Probe>{{{25, 50}, red}, {{75, 50}, white}};
    QTest::newRow("pattern blit fills with the brush")
        << page().brush(0, blue).select(1).record(PatBlt, {0x0021, 0x00F0, 50, 100, 0, 0}).bytes()
        << QList<Probe>{{{50, 25}, blue}, {{50, 75}, white}};
    {
        WmfBuilder b = page();
        b.brush(0, blue).select(1).rectangle(0, 0, 100, 100);
        stretchDib(b, srcPaint, centred(Qt::white, Qt::black), 4, 4);
        stretchDib(b, srcAnd, centred(red, Qt::white), 4, 4);
        QTest::newRow("mask OR then bitmap AND: see-through ring")
            << b.bytes() << QList<Probe>{{{50, 50}, red}, {{10, 10}, blue}};
    }
    {
        WmfBuilder b = page();
        b.brush(0, blue).select(1).rectangle(0, 0, 100, 100);
        stretchDib(b, srcInvert, centred(red, Qt::black), 4, 4);
        stretchDib(b, srcAnd, centred(Qt::black, Qt::white), 4, 4);
        stretchDib(b, srcInvert, centred(red, Qt::black), 4, 4);
        QTest::newRow("XOR, mask AND, XOR: see-through ring")
            << b.bytes() << QList<Probe>{{{50, 50}, red}, {{10, 10}, blue}};
    }
    {
        WmfBuilder b = page();
        QTest::newRow("bitmap within the pixel limit is drawn")
            << stretchDib(b, 0x00CC0020, monoDib(4000, 4000, red), 4000, 4000).bytes() << QList<Probe>{{{50, 50}, red}};
    }
    {
        WmfBuilder b = page();
        QTest::newRow("bitmap over the pixel limit is not decoded")
            << stretchDib(b, 0x00CC0020, monoDib(5000, 4000, red), 5000, 4000).bytes()
            << QList<Probe>{{{50, 50}, white}};
    }
    {
        const QByteArray redDib = WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::red); });
        QTest::newRow("DIB bit block at its own size")
            << WmfBuilder().windowExt(4, 4).record(DibBitBlt, {0x0020, 0x00CC, 0, 0, 2, 2, 0, 0}, redDib).bytes()
            << QList<Probe>{{{25, 25}, red}, {{75, 75}, white}};
        QTest::newRow("DIB stretched into its box")
            << page().record(DibStretchBlt, {0x0020, 0x00CC, 2, 2, 0, 0, 100, 50, 0, 0}, redDib).bytes()
            << QList<Probe>{{{25, 50}, red}, {{75, 50}, white}};
        QTest::newRow("XOR alone combines with what is there")
            << page().brush(0, blue).select(1).rectangle(0, 0, 100, 100)
                   .record(DibStretchBlt, {0x0046, 0x0066, 2, 2, 0, 0, 100, 100, 0, 0},
                           WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::white); }))
                   .bytes()
            << QList<Probe>{{{50, 50}, QColor(Qt::yellow)}};
        // An old monochrome bitmap: 8 x 2 pixels, clear bits are black.
        QByteArray mono;
        for (int v : {0, 8, 2, 2})
            WmfBuilder::put16(mono, v);
        mono += QByteArray("\x01\x01\0\0\0\0\x0f\0\x0f\0", 10);
        QTest::newRow("old bitmap stretched, bits in order")
            << page().record(StretchBlt, {0x0020, 0x00CC, 2, 8, 0, 0, 100, 100, 0, 0}, mono).bytes()
            << QList<Probe>{{{25, 50}, QColor(Qt::black)}, {{75, 50}, white}};
    }
    // A record that lies ends the picture: the green page stays, the red
    // box drawn after the lie never appears.
    const auto lie = [&](const char* name, int function, const QList<int>& words) {
        QTest::newRow(name) << page().brush(0, green).select(1).rectangle(0, 0, 100, 100).record(function, words)
                                   .brush(0, red).select(1).rectangle(25, 25, 75, 75).bytes()
                            << QList<Probe>{{{10, 10}, green}, {{50, 50}, green}};
    };
    lie("polygon claims more points than it holds", Polygon, {30000, 0, 0, 10, 10, 0, 10});
    lie("polypolygon counts exceed the record", PolyPolygon, {2, 3, 900, 0, 0, 10, 10, 0, 10});
    lie("polypolygon claims more polygons than words", PolyPolygon, {40000, 3});
    lie("text longer than the record", TextOut, {500, 0x4241});
    lie("extended text cut short", ExtTextOut, {10, 10, 40, 0, 0x4241});
    lie("pen record without its colour", 0x02FA, {0, 1});
}

void TestWmf::records()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<Probe>, probes);
    const auto m = Metafile::parse(bytes);
    QVERIFY(m);
    const QImage image = render(*m, QSize(100, 100));
    for (const Probe& p : probes) {
        const QColor got = image.pixelColor(p.at);
        QVERIFY2(near(got, p.color), qPrintable(QString("at %1,%2: %3, expected %4")
                                                    .arg(p.at.x()).arg(p.at.y()).arg(got.name(), p.color.name())));
    }
}

// A line of text turned by the font's escapement: upright text is wider
// than tall, text at 90 degrees taller than wide and drawn upwards.
void TestWmf::escapement_data()
{
    QTest::addColumn<int>("escapement");
    QTest::addColumn<bool>("tall");
    QTest::newRow("level") << 0 << false;
    QTest::newRow("quarter turn") << 900 << true;
    QTest::newRow("three quarters") << 2700 << true;
    QTest::newRow("upside down") << 1800 << false;
}

void TestWmf::escapement()
{
    QFETCH(int, escapement);
    QFETCH(bool, tall);
    WmfBuilder b;
    b.windowExt(200, 200).record(CreateFont, {}, fontRecordParams(-20, escapement, 0)).select(0)
        .record(SetBkMode, {1}).record(SetTextAlign, {24}).record(TextOut, {8, 0x4D4D, 0x4D4D, 0x4D4D, 0x4D4D, 100, 100});
    const auto m = Metafile::parse(b.bytes());
    QVERIFY(m);
    const QImage image = render(*m, QSize(200, 200));
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QCOMPARE(ink.height() > ink.width(), tall);
    // The reference point is the start of the baseline; the text runs from
    // it in the direction of the escapement.
    if (escapement == 900)
        QVERIFY(ink.bottom() <= 105 && ink.top() < 60);
    if (escapement == 1800)
        QVERIFY(ink.right() <= 105 && ink.left() < 60);
}

void TestWmf::charsets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("firstBytes");
    QTest::newRow("Western") << QByteArray("Gr\xfc\xdf" "e") << 0 << QString::fromUtf8("Grüße") << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("Greek") << QByteArray("\xc5\xeb\xeb\xdc\xe4\xe1") << 161 << QString::fromUtf8("Ελλάδα")
                           << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("Cyrillic") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << 204 << QString::fromUtf8("Привет")
                              << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("Central European") << QByteArray("\xb9\xe6") << 238 << QString::fromUtf8("ąć") << QList<int>{0, 1};
    QTest::newRow("Japanese, two bytes a character") << QByteArray("A\x93\xfa\x96{") << 128 << QString::fromUtf8("A日本")
                                                     << QList<int>{0, 1, 3};
}

void TestWmf::charsets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, charset);
    QFETCH(QString, text);
    QFETCH(QList<int>, firstBytes);
    QList<int> starts;
    QCOMPARE(platform::wmf::decodeText(bytes, charset, &starts), text);
    QCOMPARE(starts, firstBytes);
}

// Damaged files: they either fail to load or load and draw what comes
// before the damage; a failed load is an empty result, never a crash.
void TestWmf::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("truncated");
    const QByteArray lo = contentOf(fixture("lo-drawing.wmf"));
    const QByteArray good = page().brush(0, Qt::red).select(1).rectangle(0, 0, 100, 100).bytes(false);

    QTest::newRow("empty") << QByteArray() << false << 0 << false;
    QTest::newRow("not a metafile") << QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000") << false << 0 << false;
    QTest::newRow("placeable header cut short") << lo.left(15) << false << 0 << false;
    QTest::newRow("standard header cut short") << lo.left(30) << false << 0 << false;
    QTest::newRow("cut in the middle of the records") << lo.left(lo.size() / 2) << true << 1 << true;
    QTest::newRow("zero-size record") << good + QByteArray("\0\0\0\0\x1b\x04", 6) + good.mid(18) << true << 6 << true;
    QTest::newRow("record size past the end") << good + QByteArray("\xff\xff\0\0\x1b\x04\0\0", 8) << true << 6 << true;
    QTest::newRow("record size beyond 32 bits of bytes") << good + QByteArray("\xff\xff\xff\xff\x1b\x04", 6) << true << 6 << true;
    QTest::newRow("header with a wrong size word")
        << QByteArray("\x01\x00\x03\x00", 4) + good.mid(4) << false << 0 << false;
    QTest::newRow("nothing drawn, no size") << WmfBuilder().bytes() << false << 0 << false;
    QTest::newRow("zero extents everywhere")
        << WmfBuilder().placeable(0, 0, 0, 0, 0).windowExt(0, 0).bytes() << false << 0 << false;
    QTest::newRow("no object slots at all")
        << WmfBuilder().objects(0).windowExt(10, 10).brush(0, Qt::red).select(0).rectangle(0, 0, 5, 5).bytes() << true << 4
        << false;
    {
        // A DIB header that claims 60000 x 60000 pixels over a few bytes.
        QByteArray dib = WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::red); });
        dib.replace(4, 8, QByteArray("\x60\xea\0\0\x60\xea\0\0", 8));
        WmfBuilder b = page();
        QTest::newRow("huge DIB over a few bytes") << stretchDib(b, 0x00CC0020, dib, 2, 2).bytes() << true << 4 << false;
    }
    {
        // Run-length data that jumps and runs past its bitmap's edges.
        QByteArray dib;
        for (std::uint32_t v : {40u, 4u, 4u})
            WmfBuilder::put32(dib, v);
        WmfBuilder::put16(dib, 1);
        WmfBuilder::put16(dib, 8);
        WmfBuilder::put32(dib, 1);
        for (int i = 0; i < 5; ++i)
            WmfBuilder::put32(dib, 0);
        dib += QByteArray(8, '\x7f');
        dib += QByteArray("\xff\x01\x00\x02\xff\xff\x00\x05\x01\x02", 10);
        WmfBuilder b = page();
        QTest::newRow("run-length bitmap past its edges") << stretchDib(b, 0x00CC0020, dib, 4, 4).bytes() << true << 4 << false;
    }
    {
        WmfBuilder b = page();
        for (int i = 0; i < 20000; ++i)
            b.record(SaveDc, {});
        QTest::newRow("states saved without end") << b.record(RestoreDc, {-30000}).record(RestoreDc, {1}).bytes() << true
                                                  << 20005 << false;
    }
}

void TestWmf::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QFETCH(int, records);
    QFETCH(bool, truncated);
    const auto m = Metafile::parse(bytes);
    QCOMPARE(bool(m), loads);
    if (!m)
        return;
    QCOMPARE(m->recordCount(), records);
    QCOMPARE(m->truncated(), truncated);
    QVERIFY(m->naturalSize().width() >= 1 && m->naturalSize().height() >= 1);
    render(*m, QSize(64, 64)); // must come back, without reading out of bounds
}

// Drawing is paid for by area: 500 fills of the whole target fit the work
// allowed for one picture at 200 x 200 pixels, not at 2000 x 2000, where the
// picture ends before its last box.
void TestWmf::workLimit_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("lastDrawn");
    QTest::newRow("small target: everything drawn") << 200 << true;
    QTest::newRow("large target: cut short") << 2000 << false;
}

void TestWmf::workLimit()
{
    QFETCH(int, side);
    QFETCH(bool, lastDrawn);
    WmfBuilder b = page();
    b.brush(0, Qt::green).select(1);
    for (int i = 0; i < 500; ++i)
        b.rectangle(0, 0, 100, 100);
    b.brush(0, Qt::red).select(2).rectangle(25, 25, 75, 75);
    const auto m = Metafile::parse(b.bytes());
    QVERIFY(m);
    const QImage image = render(*m, QSize(side, side));
    QCOMPARE(image.pixelColor(side / 10, side / 10), QColor(Qt::green));
    QCOMPARE(image.pixelColor(side / 2, side / 2) == QColor(Qt::red), lastDrawn);
}

// The work limit counts what filling really costs: a self-intersecting
// polygon of many long edges costs the rows its edges cross, so such a
// file ends early instead of freezing the window; a detailed drawing of
// short edges is drawn whole. The red square drawn last shows whether the
// picture got that far.
void TestWmf::fillWorkIsCharged_data()
{
    QTest::addColumn<int>("polygons");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("lastDrawn");
    QTest::newRow("8 x 32000 points over the 16-bit range") << 8 << 32000 << 32767 << 1 << false;
    QTest::newRow("16000 points over the 16-bit range") << 1 << 16000 << 32767 << 1 << false;
    QTest::newRow("4000 points over the 16-bit range, null pen") << 1 << 4000 << 32767 << -1 << false;
    QTest::newRow("200 circles of 100 points") << 200 << 100 << 0 << 1 << true;
    QTest::newRow("20 circles of 2000 points") << 20 << 2000 << 0 << 1 << true;
    // An outline a pixel wide is drawn pixel by pixel, not by the
    // rasterizer: it costs its length.
    QTest::newRow("5000 circles of 100 points, thin pen") << 5000 << 100 << 0 << 0 << true;
}

void TestWmf::fillWorkIsCharged()
{
    QFETCH(int, polygons);
    QFETCH(int, points);
    QFETCH(int, spread);
    QFETCH(int, penWidth);
    QFETCH(bool, lastDrawn);
    WmfBuilder b = randomPolygons(polygons, points, spread, penWidth);
    b.brush(0, Qt::red).select(3).rectangle(45, 45, 55, 55);
    const auto m = Metafile::parse(b.bytes());
    QVERIFY(m);
    const QImage image = render(*m, QSize(351, 351));
    QCOMPARE(image.pixelColor(175, 175) == QColor(Qt::red), lastDrawn);
}

// Polygons far larger than the page are cut to it before filling; what
// shows must not change, for either fill rule, nor for outlines.
void TestWmf::clippedFillsAreExact_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("fillMode"); // 1 alternate, 2 winding
    QTest::addColumn<bool>("pen");
    // The inner pentagon's top edge runs across the middle of the page.
    const QList<QPointF> star = pentagram(50, 6230, 20000);
    QTest::newRow("pentagram edge across the page, alternate") << star << 1 << false;
    QTest::newRow("pentagram edge across the page, winding") << star << 2 << false;
    QTest::newRow("pentagram middle over the page, winding") << pentagram(30, 60, 30000) << 2 << false;
    QTest::newRow("bow tie crossing in the page")
        << QList<QPointF>{{-29950, -29950}, {30050, 30050}, {30050, -29950}, {-29950, 30050}} << 1 << false;
    QTest::newRow("pentagram, outlined") << star << 1 << true;
    QTest::newRow("triangle with a corner inside")
        << QList<QPointF>{{60, 40}, {-30000, 32000}, {32000, -30000}} << 1 << true;
}

void TestWmf::clippedFillsAreExact()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, fillMode);
    QFETCH(bool, pen);
    const QSize size(200, 200);
    WmfBuilder b;
    b.objects(2).windowExt(100, 100).pen(pen ? 0 : 5, pen ? 4 : 0, Qt::blue).select(0);
    b.brush(0, Qt::green).select(1).record(0x0106, {fillMode}); // SETPOLYFILLMODE
    QList<int> words{int(points.size())};
    for (QPointF p : points)
        words << int(p.x()) << int(p.y());
    b.record(Polygon, words);
    const auto m = Metafile::parse(b.bytes());
    QVERIFY(m);
    const QImage ours = render(*m, size);

    // The same polygon filled whole by Qt, a unit two pixels.
    QImage reference(size, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::white);
    QPainter p(&reference);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF device;
    for (QPointF q : points)
        device << QPointF(int(q.x()), int(q.y())) * 2;
    QPainterPath path;
    path.setFillRule(fillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(device);
    path.closeSubpath();
    p.fillPath(path, Qt::green);
    if (pen)
        p.strokePath(path, QPen(Qt::blue, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.end();
    const double share = differingShare(ours, reference, 64);
    QVERIFY2(share < 0.002, qPrintable(QString("%1% of pixels differ").arg(share * 100, 0, 'f', 2)));
    // And it is not blank: the polygon does show.
    QVERIFY(differingShare(ours, render(*Metafile::parse(WmfBuilder().windowExt(100, 100).bytes()), size), 64) > 0.05);
}

// A bitmap far larger than it is drawn is decoded at the drawn size: its
// picture is right, and a few such bitmaps of a few bytes each cost their
// real work instead of seconds each.
void TestWmf::largeBitmapsDrawnSmall()
{
    const QByteArray halves = WmfBuilder::dib24(3000, 2000, [](int x, int) { return x < 1500 ? QColor(Qt::red) : QColor(Qt::blue); });
    WmfBuilder drawn = page();
    stretchDib(drawn, 0x00CC0020, halves, 3000, 2000);
    const auto m = Metafile::parse(drawn.bytes());
    QVERIFY(m);
    const QImage image = render(*m, QSize(100, 100));
    QCOMPARE(image.pixelColor(25, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(75, 50), QColor(Qt::blue));

    // One such bitmap is drawn and the red square after it too; eight of
    // them run out of work first.
    for (const int bitmaps : {1, 8}) {
        WmfBuilder empty = page();
        empty.objects(2);
        for (int i = 0; i < bitmaps; ++i)
            stretchDib(empty, 0x00CC0020, emptyRle8(4096, 4096), 4096, 4096);
        empty.brush(0, Qt::red).select(1).rectangle(45, 45, 55, 55);
        QVERIFY(empty.bytes().size() < 16 * 1024);
        const auto bombs = Metafile::parse(empty.bytes());
        QVERIFY(bombs);
        const QImage out = render(*bombs, QSize(351, 351));
        QCOMPARE(out.pixelColor(175, 175) == QColor(Qt::red), bitmaps == 1);
    }
}

// Inputs the fuzzer once crashed or hung on, replayed on every run.
void TestWmf::fuzzFindings()
{
    const QDir dir(QStringLiteral(WMF_FUZZ_FINDINGS));
    const QStringList files = dir.entryList(QDir::Files);
    if (files.isEmpty())
        QSKIP("the fuzzer has found nothing to replay");
    for (const QString& name : files) {
        const auto m = Metafile::parse(contentOf(dir.filePath(name)));
        if (m) {
            QVERIFY2(m->naturalSize().width() >= 1 && m->naturalSize().height() >= 1, qPrintable(name));
            render(*m, QSize(64, 48));
        }
    }
}

QTEST_MAIN(TestWmf)
#include "tst_wmf.moc"
