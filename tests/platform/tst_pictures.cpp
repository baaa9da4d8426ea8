// The picture facility on Qt's real decoders and real files: every listed
// format decodes to the right pixels at its natural size, JPEG previews are
// decoded at the reduced size, and hostile files fail cleanly.
#include "picture_files.h"
#include "platform/pictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace picturefiles;
using platform::loadPicture;

namespace {

// A file of every kind the tests decode, with the image it must give.
struct Fixture {
    // Names the row in the data-driven tests and is the key by which familyFixtures and
    // rendersAtAnySize_data pick fixtures, so renaming one means updating those lists too.
    QString label;
    // The file name the bytes are written under; loadPicture goes by its extension, as the rows of
    // hostileFilesFail show.
    QString name;
    QByteArray bytes;
    // The picture a decoder must give at natural size; mismatch converts both sides to ARGB32
    // before comparing.
    QImage expected;
    // Zero demands every pixel match exactly; the JPEG fixtures use 16, which also makes mismatch
    // skip pixels near colour edges.
    int tolerance = 0; // per channel, for lossy formats
};

// Builds the expected picture of an icon whose pixels of palette index transparentIndex are
// hidden: each such pixel is set to 0, transparent black once seen as ARGB32, and every other
// pixel keeps its colour.
QImage withTransparent(const Indexed& p, int transparentIndex)
{
    QImage image = p.toImage();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) == transparentIndex)
                image.setPixel(x, y, 0);
    return image;
}

QImage quadrants(int width, int height)
{
    // Red, green and blue quarters, and black and white stripes 8 pixels
    // wide in the last: fine detail that only smooth scaling turns grey.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The quarters split at width / 2 and height / 2; for 4000 x 3000 the red quarter
            // spans x 0 to 1999 and y 0 to 1499, and jpegPreviewDecodesScaled samples its centre
            // at w / 4, h / 4.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            line[x] = !bottom ? (right ? qRgb(20, 180, 60) : qRgb(200, 30, 10))
                              : (right ? ((x / 8) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) : qRgb(40, 70, 220));
        }
    }
    return image;
}

// Bitmaps of every depth, header kind, row order and run-length coding, plus file names (.dib,
// .rle, upper case) that must still be read as bitmaps.
QList<Fixture> bitmapFixtures()
{
    QList<Fixture> list;
    for (int bits : {1, 4, 8, 24, 32})
        for (bool topDown : {false, true}) {
            // Depths up to 8 bits get as many colours as their palette holds, 1 << bits: 2 for
            // 1-bit, 16 for 4-bit, 256 for 8-bit; the 24- and 32-bit files get 16 colours.
            const Indexed p = blocks(37, 21, bits <= 8 ? 1 << bits : 16);
            list.append({QStringLiteral("bmp %1-bit %2").arg(bits).arg(topDown ? "top-down" : "bottom-up"),
                         "picture.bmp", bmpFile(p, {bits, BmpHeader::Info, topDown}), p.toImage()});
        }
    for (int bits : {1, 4, 8, 24}) {
        const Indexed p = blocks(37, 21, bits <= 8 ? 1 << bits : 16);
        list.append({QStringLiteral("bmp OS/2 core header %1-bit").arg(bits), "os2.bmp",
                     bmpFile(p, {bits, BmpHeader::Core}), p.toImage()});
    }
    const Indexed p16 = blocks(37, 21, 16);
    list.append({"bmp V4 header 32-bit bit fields", "v4.bmp", bmpFile(p16, {32, BmpHeader::V4}), p16.toImage()});
    list.append({"bmp V5 header 32-bit bit fields", "v5.bmp", bmpFile(p16, {32, BmpHeader::V5}), p16.toImage()});
    list.append({"bmp V5 header 8-bit top-down", "v5.bmp", bmpFile(p16, {8, BmpHeader::V5, true}), p16.toImage()});

    // Pictures that stress run-length coding: 900-pixel rows of blocks need runs longer than the
    // 255 pixels one run can count, noise leaves few repeats so literal runs are needed, and the
    // 4-bit noise is 41 pixels wide, an odd width.
    const Indexed longRuns = blocks(900, 6, 16);
    const Indexed noisy = noise(300, 7, 200);
    const Indexed noisy4 = noise(41, 9, 16);
    list.append({"rle8", "picture.bmp", bmpFile(p16, {8, BmpHeader::Info, false, BmpRle::Rle8}), p16.toImage()});
    QByteArray undeclared = bmpFile(p16, {8, BmpHeader::Info, false, BmpRle::Rle8});
    putLe32(undeclared, 34, 0); // no data size: only the end mark tells
    list.append({"rle8 of undeclared data size", "picture.bmp", undeclared, p16.toImage()});
    list.append({"rle8 runs longer than 255", "wide.bmp", bmpFile(longRuns, {8, BmpHeader::Info, false, BmpRle::Rle8}),
                 longRuns.toImage()});
    list.append({"rle8 literal runs", "noise.bmp", bmpFile(noisy, {8, BmpHeader::Info, false, BmpRle::Rle8}),
                 noisy.toImage()});
    list.append({"rle4", "picture.bmp", bmpFile(p16, {4, BmpHeader::Info, false, BmpRle::Rle4}), p16.toImage()});
    list.append({"rle4 literal runs, odd width", "noise.bmp", bmpFile(noisy4, {4, BmpHeader::Info, false, BmpRle::Rle4}),
                 noisy4.toImage()});
    // The .dib and .rle names hold the same bitmap bytes as .bmp, and the upper-case name requires
    // the extension to be matched regardless of case.
    list.append({"bitmap named .dib", "picture.dib", bmpFile(p16, {24}), p16.toImage()});
    list.append({"rle8 named .rle", "picture.rle", bmpFile(p16, {8, BmpHeader::Info, false, BmpRle::Rle8}),
                 p16.toImage()});
    list.append({"rle4 named .dib", "picture.dib", bmpFile(p16, {4, BmpHeader::Info, false, BmpRle::Rle4}),
                 p16.toImage()});
    list.append({"upper-case name", "PICTURE.BMP", bmpFile(p16, {8}), p16.toImage()});
    return list;
}

// GIFs from 2 to 256 colours, interlaced and animated; for the animated file only the first frame
// is expected.
QList<Fixture> gifFixtures()
{
    QList<Fixture> list;
    const Indexed two = blocks(37, 21, 2), sixteen = blocks(37, 21, 16);
    const Indexed noisy = noise(120, 90, 256);
    list.append({"gif 2 colours", "picture.gif", gifFile({{two}}), two.toImage()});
    list.append({"gif 16 colours", "picture.gif", gifFile({{sixteen}}), sixteen.toImage()});
    // 120 x 90 pixels of noise over 256 colours give enough distinct pixel strings for the decoder
    // to meet a full LZW code table.
    list.append({"gif 256 colours, full code table", "noise.gif", gifFile({{noisy}}), noisy.toImage()});
    list.append({"gif interlaced", "interlaced.gif", gifFile({{sixteen}, true}), sixteen.toImage()});
    list.append({"gif animated: first frame", "animated.gif", gifFile({{sixteen, blocks(37, 21, 16, 3)}}),
                 sixteen.toImage()});
    return list;
}

// JPEGs under each extension (.jpg, .jpeg, .jpe), progressive and greyscale, with an EXIF
// orientation and with a dot-less name; all use a tolerance of 16 because the coding is lossy.
QList<Fixture> jpegFixtures()
{
    QList<Fixture> list;
    const QImage image = blocks(64, 48, 16).toImage();
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    list.append({"jpeg .jpg baseline", "photo.jpg", jpegFile(image, 95), image, 16});
    list.append({"jpeg .jpeg progressive", "photo.jpeg", jpegFile(image, 95, true), image, 16});
    list.append({"jpeg .jpe", "photo.jpe", jpegFile(image, 95), image, 16});
    list.append({"jpeg greyscale", "grey.jpg", jpegFile(grey, 95), grey.convertToFormat(QImage::Format_ARGB32), 16});
    // Orientation 6: the stored picture is shown turned a quarter clockwise.
    list.append({"jpeg with an orientation tag", "turned.jpg", withExifOrientation(jpegFile(image, 95), 6),
                 image.transformed(QTransform().rotate(90)), 16});
    // Unlike "picture", which hostileFilesFail expects refused, this name ends in "jpeg" without a
    // dot and must still load.
    list.append({"jpeg named without a dot", "holidayjpeg", jpegFile(image, 95), image, 16});
    return list;
}

QList<Fixture> iconFixtures()
{
    QList<Fixture> list;
    // Icons of 16, 32, 48 and 64 pixels in 16 colours, and one of 32 pixels in 256 colours so that
    // the 8-bit entry has a full palette.
    const Indexed i16 = blocks(16, 16, 16), i32 = blocks(32, 32, 16), i48 = blocks(48, 48, 16);
    const Indexed i64 = blocks(64, 64, 16), i256 = blocks(32, 32, 256);
    list.append({"ico 32-bit with alpha", "icon.ico", iconFile({{i32, 32, false, 4}}), withTransparent(i32, 4)});
    list.append({"ico 32-bit, no alpha, with mask", "icon.ico", iconFile({{i32, 32, false, 6, false}}),
                 withTransparent(i32, 6)});
    list.append({"ico 24-bit with mask", "icon.ico", iconFile({{i48, 24, false, 5}}), withTransparent(i48, 5)});
    list.append({"ico 8-bit with mask", "icon.ico", iconFile({{i256, 8, false, 2}}), withTransparent(i256, 2)});
    list.append({"ico 4-bit with mask", "icon.ico", iconFile({{i16, 4, false, 0}}), withTransparent(i16, 0)});
    list.append({"ico holding a png", "icon.ico", iconFile({{i64, 32, true, 3}}), withTransparent(i64, 3)});
    list.append({"ico of two sizes: the first", "icon.ico", iconFile({{i16, 32}, {i48, 32}}), i16.toImage()});
    // An icon encoded by Qt's own writer, so the facility must read what Qt produces and not only
    // the helper's files.
    QByteArray written;
    {
        // The buffer lives in an inner block so that it is closed and the array complete before
        // the fixture copies it.
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "ico").write(withTransparent(i32, 1));
    }
    list.append({"ico written by Qt", "qt.ico", written, withTransparent(i32, 1)});
    // A cursor's hot spot must not change the picture: the expected image is the icon's.
    list.append({"cur 32-bit with hot spot", "pointer.cur", iconFile({{i32, 32, false, 4}}, true, {5, 7}),
                 withTransparent(i32, 4)});
    list.append({"cur 4-bit with mask", "pointer.cur", iconFile({{i16, 4, false, 0}}, true, {0, 0}),
                 withTransparent(i16, 0)});
    return list;
}

// Every fixture in one fixed order: bitmaps, GIFs, JPEGs, then icons and cursors.
QList<Fixture> everyFixture()
{
    return bitmapFixtures() + gifFixtures() + jpegFixtures() + iconFixtures();
}

// One good file of each family, for the hostile tests.
QList<Fixture> familyFixtures()
{
    // These labels must match those the fixture functions build, character for character.
    static const QStringList chosen{
        "bmp 8-bit bottom-up", "bmp 24-bit top-down", "bmp OS/2 core header 4-bit", "bmp V5 header 32-bit bit fields",
        "rle8", "rle8 of undeclared data size", "rle4 literal runs, odd width", "gif 16 colours", "gif animated: first frame",
        "jpeg .jpg baseline", "jpeg .jpeg progressive", "ico 32-bit with alpha", "ico 4-bit with mask",
        "ico holding a png", "ico of two sizes: the first", "cur 32-bit with hot spot"};
    QList<Fixture> list;
    for (const Fixture& f : everyFixture())
        if (chosen.contains(f.label))
            list.append(f);
    // A count short of the chosen list means some label matched no fixture; the run stops rather
    // than quietly testing fewer families.
    if (list.size() != chosen.size())
        qFatal("a family fixture is missing");
    return list;
}

// The bytes a decoder needs for the picture it shows: past this, a cut
// only loses what is never shown (a GIF's trailer, a second frame, the
// second image of an icon).
int essentialLength(const Fixture& f)
{
    // For a GIF, the essential part ends where the second frame's graphic control extension (bytes
    // 21 F9 04) starts; with a single frame it is everything but the last byte, the trailer.
    if (f.name.endsWith(".gif")) {
        const QByteArrayView control("\x21\xf9\x04", 3);
        // The second search begins one byte after the first match; when there is no second block
        // indexOf gives -1, nextFrame > 0 fails, and the size less one is used.
        const int nextFrame = int(f.bytes.indexOf(control, f.bytes.indexOf(control) + 1));
        return nextFrame > 0 ? nextFrame : int(f.bytes.size()) - 1;
    }
    // The first directory entry starts at byte 6; its fields at +8 and +12 hold the first image's
    // byte count and offset, so their sum is where that image ends: 1000 bytes at offset 38 give
    // 1038.
    if (f.name.endsWith(".ico") || f.name.endsWith(".cur")) {
        const auto* d = reinterpret_cast<const uchar*>(f.bytes.constData());
        return int(qFromLittleEndian<quint32>(d + 6 + 12) + qFromLittleEndian<quint32>(d + 6 + 8));
    }
    return int(f.bytes.size());
}

bool nearlyUniform(const QImage& image, int x, int y, int radius)
{
    // A pixel counts as away from edges only if every pixel of the square of side 2 * radius + 1
    // around it, clipped to the image, has exactly its colour; with radius 0 that holds for every
    // pixel.
    const QRgb c = image.pixel(x, y);
    for (int j = std::max(0, y - radius); j <= std::min(image.height() - 1, y + radius); ++j)
        for (int i = std::max(0, x - radius); i <= std::min(image.width() - 1, x + radius); ++i)
            if (image.pixel(i, j) != c)
                return false;
    return true;
}

// Empty when the image matches; otherwise where and how it differs. Lossy
// images are compared only `radius` pixels or more away from colour edges.
QString mismatch(const QImage& actualImage, const QImage& expectedImage, int tolerance, int radius = 4)
{
    // Sizes are checked first, so the pixel loop can index both images with the same coordinates.
    if (actualImage.size() != expectedImage.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actualImage.width()).arg(actualImage.height())
            .arg(expectedImage.width()).arg(expectedImage.height());
    const QImage actual = actualImage.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = expectedImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Only lossy comparisons skip pixels: with tolerance 16 and radius 4, a pixel within 4
            // pixels of a block boundary in the expected image is not compared.
            if (tolerance > 0 && !nearlyUniform(expected, x, y, radius))
                continue;
            const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
            // Where the expected pixel is fully transparent its colour means nothing, so only the
            // actual alpha is checked; elsewhere alpha and each colour channel may differ by up to
            // tolerance, so with 16 a red of 190 passes for 200 but 180 does not.
            const bool same = qAlpha(e) == 0
                ? qAlpha(a) == 0
                : std::abs(qAlpha(a) - qAlpha(e)) <= tolerance && std::abs(qRed(a) - qRed(e)) <= tolerance
                    && std::abs(qGreen(a) - qGreen(e)) <= tolerance && std::abs(qBlue(a) - qBlue(e)) <= tolerance;
            // Reports the first differing pixel, both colours as 8 hexadecimal digits AARRGGBB.
            if (!same)
                return QStringLiteral("pixel (%1,%2) is #%3, expected #%4")
                    .arg(x).arg(y).arg(a, 8, 16, QChar('0')).arg(e, 8, 16, QChar('0'));
        }
    return {};
}

// Mean absolute difference per channel over the whole image.
double meanDifference(const QImage& a, const QImage& b)
{
    // Alpha is dropped from both; y is read at x's coordinates, so the two images must be of one
    // size.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels are summed per pixel, hence the division by 3 * width * height: a result of
    // 4.0 means channels differ by 4 levels on average.
    return sum / (3.0 * x.width() * x.height());
}

// Sets Qt's image allocation limit for one scope.
struct AllocationLimit {
    // The default member initializer runs before the constructor body, so saved holds the limit in
    // force before the new one, and the destructor restores it even when a failed QVERIFY returns
    // early.
    int saved = QImageReader::allocationLimit();
    explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved); }
};

} // namespace

// Every test writes its files through put into one temporary folder that lives for the whole run.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decodes_data();
    void decodes();
    void dibNameNeedsTheBitmapFormatForced();
    void rendersAtAnySize_data();
    void rendersAtAnySize();
    void jpegPreviewDecodesScaled_data();
    void jpegPreviewDecodesScaled();
    void truncatedFilesFail_data();
    void truncatedFilesFail();
    void hostileFilesFail_data();
    void hostileFilesFail();
    void flippedHeaderBitsNeverBreak_data();
    void flippedHeaderBitsNeverBreak();
    void notRegularFilesFail_data();
    void notRegularFilesFail();

private:
    QString put(const QString& name, const QByteArray& bytes)
    {
        // A new file each time: rewriting one in place makes the file system
        // flush it to disk.
        const QString path = dir_.filePath(name);
        // Removing first also clears whatever a previous row or bit flip left under the same name.
        QFile::remove(path);
        QFile file(path);
        // A short write would leave a truncated file that a test could take for a hostile one, so
        // the run stops instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir dir_;
};

void TestPictures::initTestCase()
{
    // Damaged files make the decoders chatty; what counts is what they return.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
}

void TestPictures::decodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");
    // One row per fixture, named by its label.
    for (const Fixture& f : everyFixture())
        QTest::newRow(qPrintable(f.label)) << f.name << f.bytes << f.expected << f.tolerance;
}

void TestPictures::decodes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);

    // Loading must succeed and report the expected natural size; rendering at that size must give
    // the expected pixels.
    const auto picture = loadPicture(put(name, bytes));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), expected.size());
    const auto image = picture->renderNatural();
    QVERIFY(image);
    QCOMPARE(mismatch(*image, expected, tolerance), QString());
}

void TestPictures::dibNameNeedsTheBitmapFormatForced()
{
    // Left to itself Qt reads a ".dib" as a bitmap without its file header
    // and fails; the facility must not fall into that.
    const Indexed p = blocks(37, 21, 16);
    const QString path = put("trap.dib", bmpFile(p, {24}));
    // Qt's reader, given only the path, must fail here; otherwise the test would not show that the
    // facility picks the bitmap format itself.
    QVERIFY(QImageReader(path).read().isNull());
    const auto picture = loadPicture(path);
    QVERIFY(picture);
    const auto image = picture->renderNatural();
    QVERIFY(image);
    QCOMPARE(mismatch(*image, p.toImage(), 0), QString());
}

void TestPictures::rendersAtAnySize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QSize>("size");
    // Sizes above and below natural, with the aspect changed, down to 1 x 1; the baseline JPEG
    // appears twice, enlarged to 32 x 96 and reduced to 16 x 12.
    const QList<std::pair<QString, QSize>> rows{
        {"bmp 1-bit bottom-up", {111, 63}},  {"bmp 24-bit top-down", {20, 40}}, {"rle4", {74, 21}},
        {"gif 16 colours", {18, 10}},        {"ico 32-bit with alpha", {128, 128}},
        {"jpeg .jpg baseline", {32, 96}},    {"jpeg .jpeg progressive", {200, 150}},
        {"jpeg .jpg baseline", {16, 12}},    {"cur 4-bit with mask", {1, 1}},
    };
    const QList<Fixture> all = everyFixture();
    for (const auto& [label, size] : rows) {
        const auto f = std::find_if(all.begin(), all.end(), [&](const Fixture& x) { return x.label == label; });
        // A failing QVERIFY in a data function stops it when a label has no fixture.
        QVERIFY(f != all.end());
        QTest::addRow("%s to %dx%d", qPrintable(label), size.width(), size.height())
            << f->name << f->bytes << f->expected << f->tolerance << size;
    }
}

void TestPictures::rendersAtAnySize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);
    QFETCH(QSize, size);

    const auto picture = loadPicture(put(name, bytes));
    QVERIFY(picture);
    const auto image = picture->render(size);
    QVERIFY(image);
    QCOMPARE(image->size(), size);
    // Smooth filtering: what a smooth scaling of the true picture gives.
    // (Qt's smooth scaling rounds a little differently for each pixel
    // format: an opaque picture is scaled as decoders give it, without alpha.)
    const bool opaque = expected.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32)
        == expected.convertToFormat(QImage::Format_ARGB32);
    // The picture is opaque when dropping alpha and restoring it changes nothing, that is, when
    // every alpha is 255.
    const QImage reference = expected.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied)
                                 .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Lossless pictures match everywhere, lossy ones away from edges.
    const int radius = tolerance == 0 ? 0 : 4 * std::max({1, (size.width() + expected.width() - 1) / expected.width(),
                                     (size.height() + expected.height() - 1) / expected.height()});
    // The radius grows with the enlargement, rounded up, because a JPEG's fringe along an edge is
    // stretched too: 64 x 48 to 200 x 150 gives ceil(200 / 64) = 4 and ceil(150 / 48) = 4, so
    // radius 16. Lossless pictures get radius 0, where nearlyUniform always holds, so every pixel
    // is compared, within the minimum tolerance of 8 that absorbs smooth-scaling rounding.
    QCOMPARE(mismatch(*image, reference, std::max(tolerance, 8), radius), QString());
}

void TestPictures::jpegPreviewDecodesScaled_data()
{
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QSize>("size");
    QTest::newRow("baseline to the preview's width") << false << QSize(351, 263);
    QTest::newRow("progressive to the preview's width") << true << QSize(351, 263);
    QTest::newRow("baseline to the full screen's width") << false << QSize(987, 740);
    QTest::newRow("baseline to half size") << false << QSize(2000, 1500);
    QTest::newRow("baseline squeezed") << false << QSize(311, 311);
}

void TestPictures::jpegPreviewDecodesScaled()
{
    QFETCH(bool, progressive);
    QFETCH(QSize, size);

    // A 12-megapixel photo, made once for every row.
    static QMap<bool, QByteArray> photos;
    // Static, so each photo is encoded once per run and shared by the rows that use it, keyed by
    // the progressive flag.
    if (!photos.contains(progressive))
        photos[progressive] = jpegFile(quadrants(4000, 3000), 90, progressive);
    const QByteArray bytes = photos[progressive];
    // Guards that the encoder produced the kind of JPEG the row names.
    QCOMPARE(isProgressiveJpeg(bytes), progressive);
    const auto picture = loadPicture(put("photo.jpg", bytes));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), QSize(4000, 3000));

    // What the preview should look like: the whole picture decoded, then
    // shrunk with smooth filtering.
    const auto full = picture->renderNatural();
    QVERIFY(full);
    // The reference is built before the limit is lowered, since the full decode needs more memory
    // than the limit allows.
    const QImage reference = full->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // With too little memory allowed for the full picture, the preview
    // still decodes: libjpeg is asked for a reduced picture straight away.
    AllocationLimit limit(40);
    // 4000 x 3000 pixels at 4 bytes each take 48,000,000 bytes, about 46 MB, over the 40 MB
    // allowed, so the full decode must fail while a reduced decode fits.
    QVERIFY(!picture->renderNatural());
    const auto preview = picture->render(size);
    QVERIFY(preview);
    QCOMPARE(preview->size(), size);
    const double difference = meanDifference(*preview, reference);
    // The average difference per channel must stay under 4 levels; the actual value is printed on
    // failure.
    QVERIFY2(difference < 4.0, qPrintable(QString::number(difference)));
    // Each probe sits at the centre of a solid quarter, far from its boundaries: for 351 x 263
    // they are (87, 65), (263, 65) and (87, 197). The striped quarter is not probed, since
    // smoothing turns it grey.
    if (size.width() > 8 && size.height() > 8) {
        const QImage p = preview->convertToFormat(QImage::Format_RGB32);
        const auto near = [&](int x, int y, QRgb c) {
            const QRgb a = p.pixel(x, y);
            return std::abs(qRed(a) - qRed(c)) < 16 && std::abs(qGreen(a) - qGreen(c)) < 16
                && std::abs(qBlue(a) - qBlue(c)) < 16;
        };
        const int w = size.width(), h = size.height();
        QVERIFY(near(w / 4, h / 4, qRgb(200, 30, 10)));
        QVERIFY(near(3 * w / 4, h / 4, qRgb(20, 180, 60)));
        QVERIFY(near(w / 4, 3 * h / 4, qRgb(40, 70, 220)));
    }
}

void TestPictures::truncatedFilesFail_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");
    for (const Fixture& f : familyFixtures()) {
        const int size = int(f.bytes.size()), essential = essentialLength(f);
        // Cuts inside the headers (0 to 70 bytes), then at half, nine tenths and one byte short of
        // the essential length; all of these must be refused.
        QList<int> cuts{0, 1, 5, 12, 20, 40, 70, essential / 2, essential * 9 / 10, essential - 1};
        // When bytes follow the essential part, cutting exactly at its end and halfway through the
        // rest must still load and show the picture whole.
        if (essential < size)
            cuts << essential << (essential + size) / 2;
        // Sorting and dropping duplicates keeps row names unique where cuts coincide, as when
        // essential / 2 equals one of the fixed cuts.
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (int cut : cuts) {
            // A cut at or past the full size would leave the whole file, which decodes already
            // covers.
            if (cut >= size)
                continue;
            // shows holds only for cuts that keep every essential byte: if a second control block
            // started at 900 of 1200 bytes, cuts 900 and 1050 would show and 899 would not.
            QTest::addRow("%s cut at %d of %d", qPrintable(f.label), cut, size)
                << f.name << f.bytes.left(cut) << (cut >= essential) << f.expected << f.tolerance;
        }
    }
}

void TestPictures::truncatedFilesFail()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shows);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);

    const auto picture = loadPicture(put(name, bytes));
    // A cut into the essential bytes must be refused at load, not only later when rendering.
    if (!shows) {
        QVERIFY(!picture);
        return;
    }
    // Only what is never shown is missing: the picture still shows whole.
    QVERIFY(picture);
    const auto image = picture->renderNatural();
    QVERIFY(image);
    QCOMPARE(mismatch(*image, expected, tolerance), QString());
}

void TestPictures::hostileFilesFail_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const Indexed p = blocks(37, 21, 16);
    const QByteArray bmp = bmpFile(p, {24});
    const QByteArray rle = bmpFile(p, {8, BmpHeader::Info, false, BmpRle::Rle8});
    const QByteArray gif = gifFile({{p}});
    const QByteArray jpeg = jpegFile(p.toImage(), 90);
    const QByteArray ico = iconFile({{p, 32}});
    // sof is the position of the frame header's FF C0 marker: the sample precision is at sof + 4,
    // the height at sof + 5 and the width at sof + 7, both big-endian.
    const int sof = jpegMarker(jpeg, 0xc0);

    // Takes the bytes by value, so each row edits its own copy and the base files stay intact for
    // the rows after it.
    auto with = [](QByteArray bytes, auto change) {
        change(bytes);
        return bytes;
    };
    // Offsets 18 and 22 hold the width and height of a bitmap's info header; the plain and the RLE
    // base both have one.
    auto bmpSize = [&](const QByteArray& base, qint32 w, qint32 h) {
        return with(base, [&](QByteArray& b) { putLe32(b, 18, quint32(w)); putLe32(b, 22, quint32(h)); });
    };
    auto gifSize = [&](quint16 w, quint16 h) {
        return with(gif, [&](QByteArray& b) {
            putLe16(b, 6, w);
            putLe16(b, 8, h);
            // Offsets 6 and 8 set the logical screen; the image descriptor, found by its 0x2C
            // introducer searched from offset 69, past the 13-byte header and what follows it,
            // gets the same size at +5 and +7, so the two sizes agree.
            const int descriptor = int(b.indexOf('\x2c', 13 + 48 + 8));
            putLe16(b, descriptor + 5, w);
            putLe16(b, descriptor + 7, h);
        });
    };
    auto jpegSize = [&](quint16 w, quint16 h) {
        return with(jpeg, [&](QByteArray& b) { putBe16(b, sof + 5, h); putBe16(b, sof + 7, w); });
    };

    // Sizes no memory could hold, or that a few bytes cannot describe.
    QTest::newRow("bmp claiming 100000 x 100000") << "bomb.bmp" << bmpSize(bmp, 100000, 100000);
    // A mebibyte of zeros supplies some pixel data, so the refusal must come from the size and not
    // only from missing bytes.
    QTest::newRow("bmp claiming 30000 x 30000, data padded") << "bomb.bmp"
        << bmpSize(bmp, 30000, 30000) + QByteArray(1 << 20, '\0');
    QTest::newRow("rle8 claiming 100000 x 100000") << "bomb.bmp" << bmpSize(rle, 100000, 100000);
    QTest::newRow("rle8 claiming 20000 x 20000") << "bomb.rle" << bmpSize(rle, 20000, 20000);
    // The file is cut where the pixel-data offset at byte 10 points, and the two bytes 00 01, the
    // end-of-bitmap code, become all of the pixel data, declared as 2 bytes at offset 34:
    // 256,000,000 pixels described by two bytes.
    QTest::newRow("rle8 ending at once, 16000 x 16000") << "bomb.bmp"
        << with(bmpSize(rle, 16000, 16000), [](QByteArray& b) {
               const int data = int(qFromLittleEndian<quint32>(b.constData() + 10));
               b.truncate(data);
               b.append("\0\1", 2);
               putLe32(b, 34, 2);
           });
    QTest::newRow("gif claiming 65535 x 65535") << "bomb.gif" << gifSize(65535, 65535);
    QTest::newRow("gif claiming 30000 x 30000 with a few bytes") << "bomb.gif" << gifHeaderOnly(30000, 30000);
    QTest::newRow("gif claiming 9000 x 9000 with a few bytes") << "bomb.gif" << gifHeaderOnly(9000, 9000);
    QTest::newRow("jpeg claiming 65000 x 65000") << "bomb.jpg" << jpegSize(65000, 65000);
    QTest::newRow("jpeg claiming 30000 x 30000") << "bomb.jpg" << jpegSize(30000, 30000);
    // Even 3000 x 3000, which memory holds, must be refused, since the few bytes of scan data
    // cannot describe it.
    QTest::newRow("jpeg claiming 3000 x 3000") << "bomb.jpg" << jpegSize(3000, 3000);
    QTest::newRow("ico with a 100000 x 100000 bitmap") << "bomb.ico"
        << with(ico, [](QByteArray& b) {
               // Bytes 6 and 7 are the first entry's width and height, where 0 stands for 256; the
               // embedded bitmap header at byte 22 then claims 100000 wide and 200000 high, an
               // icon bitmap's height counting the image and its mask together.
               b[6] = b[7] = '\0';
               putLe32(b, 22 + 4, 100000);
               putLe32(b, 22 + 8, 200000);
           });

    // Nothing to show.
    QTest::newRow("bmp 0 wide") << "zero.bmp" << bmpSize(bmp, 0, 21);
    QTest::newRow("bmp 0 high") << "zero.bmp" << bmpSize(bmp, 37, 0);
    QTest::newRow("bmp negative width") << "zero.bmp" << bmpSize(bmp, -37, 21);
    QTest::newRow("gif 0 x 0") << "zero.gif" << gifSize(0, 0);
    QTest::newRow("jpeg 0 high") << "zero.jpg" << jpegSize(64, 0);
    QTest::newRow("jpeg 0 wide") << "zero.jpg" << jpegSize(0, 48);
    // Offset 4 holds the directory's image count.
    QTest::newRow("ico holding no image") << "zero.ico" << with(ico, [](QByteArray& b) { putLe16(b, 4, 0); });
    // An empty file under each extension listed must be refused.
    for (const char* name : {"empty.bmp", "empty.dib", "empty.rle", "empty.gif", "empty.jpg", "empty.jpeg",
                             "empty.jpe", "empty.ico", "empty.cur", "empty.wmf"})
        QTest::newRow(name) << name << QByteArray();

    // Broken headers.
    QTest::newRow("bmp of 3 bits per pixel") << "odd.bmp" << with(bmp, [](QByteArray& b) { putLe16(b, 28, 3); });
    // Offset 30 holds the compression code.
    QTest::newRow("bmp of unknown compression") << "odd.bmp" << with(bmp, [](QByteArray& b) { putLe32(b, 30, 9); });
    // Offset 10 holds where the pixel data starts; here it points at the end of the file.
    QTest::newRow("bmp with pixels past the end") << "odd.bmp"
        << with(bmp, [](QByteArray& b) { putLe32(b, 10, quint32(b.size())); });
    QTest::newRow("gif without its signature") << "odd.gif" << with(gif, [](QByteArray& b) { b[0] = 'X'; });
    QTest::newRow("jpeg without its start mark") << "odd.jpg" << with(jpeg, [](QByteArray& b) { b[1] = '\0'; });
    // A precision byte of 12 asks for 12-bit samples in place of 8.
    QTest::newRow("jpeg of 12-bit samples") << "odd.jpg" << with(jpeg, [&](QByteArray& b) { b[sof + 4] = 12; });
    // Offset 2 holds the resource type, 1 for icons and 2 for cursors.
    QTest::newRow("ico of type 3") << "odd.ico" << with(ico, [](QByteArray& b) { putLe16(b, 2, 3); });
    // Offset 18 is the first entry's image offset, set here to the file size.
    QTest::newRow("ico with its image past the end") << "odd.ico"
        << with(ico, [](QByteArray& b) { putLe32(b, 18, quint32(b.size())); });

    // The extension picks the decoder, as the extension decides what is a
    // picture in the first place: content of another format fails.
    QTest::newRow("gif named .bmp") << "liar.bmp" << gif;
    QTest::newRow("bmp named .jpg") << "liar.jpg" << bmp;
    QTest::newRow("jpeg named .gif") << "liar.gif" << jpeg;
    QTest::newRow("jpeg named .ico") << "liar.ico" << jpeg;
    // Without its 14-byte file header, the bitmap is what Qt would read by itself as a ".dib";
    // since the facility reads .dib files as full bitmaps, it must refuse this one.
    QTest::newRow("bmp named .dib, header cut off") << "headless.dib" << bmp.mid(14);
    QTest::newRow("gif named .wmf") << "liar.wmf" << gif;
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("Not a picture at all.\n");

    // Pictures of a kind the program does not show, though Qt reads them.
    QByteArray ppm;
    {
        QBuffer buffer(&ppm);
        buffer.open(QIODevice::WriteOnly);
        p.toImage().save(&buffer, "ppm");
    }
    // Qt decodes this PPM, so the refusal comes from the extension alone; the rows after it hold
    // valid bitmap bytes under names whose final part is not a picture extension.
    QTest::newRow("ppm") << "picture.ppm" << ppm;
    QTest::newRow("bmp named .png") << "picture.png" << bmp;
    QTest::newRow("bmp named .bmp.txt") << "picture.bmp.txt" << bmp;
    QTest::newRow("bmp without extension") << "picture" << bmp;
    QTest::newRow("bmp named .tiff") << "picture.tiff" << bmp;
    QTest::newRow("bmp named with a dot at the end") << "picture.bmp." << bmp;
}

void TestPictures::hostileFilesFail()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // Refusal at load is all each row needs; no render is attempted.
    QVERIFY(!loadPicture(put(name, bytes)));
}

void TestPictures::flippedHeaderBitsNeverBreak_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("offsets");
    for (const Fixture& f : familyFixtures()) {
        QList<int> offsets;
        // Every byte of the first 80, or of the whole file if it is shorter, covering each
        // family's fixed headers.
        for (int i = 0; i < std::min<int>(80, int(f.bytes.size())); ++i)
            offsets.append(i);
        if (f.name.endsWith(".jpg") || f.name.endsWith(".jpeg")) {
            // The frame and scan headers lie past the tables.
            for (quint8 marker : {0xc0, 0xc2, 0xc4, 0xda}) {
                // A negative at means the marker is absent, and the loop then adds nothing: a
                // baseline file has no C2 frame marker and a progressive one no C0.
                const int at = jpegMarker(f.bytes, marker);
                for (int i = at; at >= 0 && i < at + 20; ++i)
                    offsets.append(i);
            }
        }
        QTest::newRow(qPrintable(f.label)) << f.name << f.bytes << offsets;
    }
}

void TestPictures::flippedHeaderBitsNeverBreak()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, offsets);

    // Whatever a flipped bit makes of the file, the facility either refuses
    // it or gives a picture it can decode within Qt's allocation limit (a
    // JPEG at an eighth of its size) that renders to the size asked.
    const qint64 pixels = qint64(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
    // Matches both .jpg and .jpeg; a JPEG is measured at an eighth of its size, rounded up, since
    // libjpeg can decode at that scale.
    const int reduction = name.contains(".jp") ? 8 : 1;
    int refused = 0;
    for (int at : offsets) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray changed = bytes;
            // Each flip starts from a fresh copy, so each of the 8 changes at an offset alters one
            // bit of the intact file.
            changed[at] = char(changed[at] ^ (1 << bit));
            const auto picture = loadPicture(put(name, changed));
            if (!picture) {
                ++refused;
                continue;
            }
            const QSize natural = picture->naturalSize();
            // For example, a flipped JPEG claiming 20001 x 16000 counts as 2501 x 2000 = 5,002,000
            // pixels.
            const qint64 decoded = qint64((natural.width() + reduction - 1) / reduction)
                * ((natural.height() + reduction - 1) / reduction);
            QVERIFY2(natural.width() >= 1 && natural.height() >= 1 && decoded <= pixels,
                     qPrintable(QStringLiteral("byte %1 bit %2").arg(at).arg(bit)));
            const auto image = picture->render(QSize(48, 40));
            // Rendering may fail on the damaged data, but an image it does give must have the size
            // asked.
            QVERIFY2(!image || image->size() == QSize(48, 40),
                     qPrintable(QStringLiteral("byte %1 bit %2").arg(at).arg(bit)));
        }
    }
    // The headers matter: many of the changes make the file unreadable.
    QVERIFY(refused > 0);
}

void TestPictures::notRegularFilesFail_data()
{
    QTest::addColumn<QString>("name");
    // The prefix of each name tells notRegularFilesFail what to make at the path; "missing" makes
    // nothing.
    QTest::newRow("folder named like a picture") << "folder.jpg";
    QTest::newRow("pipe named like a picture") << "pipe.bmp";
    QTest::newRow("link to an endless device") << "endless.gif";
    QTest::newRow("missing file") << "missing.ico";
    QTest::newRow("link to nothing") << "dangling.cur";
}

void TestPictures::notRegularFilesFail()
{
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    // Each branch puts a non-regular entry under a picture's name: a folder, a FIFO, which blocks
    // a reader until a writer opens it, a link to the endless /dev/zero, and a link to a file
    // never created.
    if (name.startsWith("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (name.startsWith("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (name.startsWith("endless"))
        QVERIFY(QFile::link("/dev/zero", path));
    else if (name.startsWith("dangling"))
        QVERIFY(QFile::link(dir_.filePath("nowhere.cur"), path));
    // loadPicture must refuse every one of these, and must return rather than wait on the pipe or
    // read the device forever.
    QVERIFY(!loadPicture(path));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
