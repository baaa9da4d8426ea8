// Today's picture formats on the real decoders: PNG, WebP, TIFF and SVG
// through Qt's plugins, HEIC through libheif, AVIF through libavif, JPEG XL
// through libjxl. Each opens at its size with the right colours in the right
// places, turned the way its file says (and only once), and a file cut short
// is refused. The files are made by Debian's own encoders.
#include "modern_picture_files.h"
#include "picture_files.h"
#include "platform/decoders/decoder.h"
#include "platform/pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <libraw/libraw.h>

#include <memory>

using namespace picturefiles;
using platform::loadPicture;
using Turn = QImageIOHandler::Transformation;

namespace {

// Four plain quarters far apart in colour: the middle of each quarter of a
// rendering tells where that quarter of the stored picture went.
const QRgb kRed = qRgb(220, 20, 20);
const QRgb kGreen = qRgb(20, 200, 20);
const QRgb kBlue = qRgb(20, 20, 220);
const QRgb kYellow = qRgb(230, 230, 30);

QImage quarters()
{
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool right = x >= 32, bottom = y >= 16;
            image.setPixel(x, y, bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed));
        }
    return image;
}

// The most memory the process has held so far.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A little-endian grey TIFF of several pages, one plain shade per page,
// each page an uncompressed strip after its own directory.
QByteArray greyTiffPages(QSize size, const QList<quint8>& shades)
{
    QByteArray out("II*\0", 4);
    const auto put16 = [&out](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) { put16(quint16(v & 0xffff)); put16(quint16(v >> 16)); };
    put32(8); // the first directory
    const quint32 pixels = quint32(size.width() * size.height());
    const quint16 kEntries = 8;
    const quint32 directoryBytes = 2 + kEntries * 12 + 4;
    for (qsizetype page = 0; page < shades.size(); ++page) {
        const quint32 here = quint32(out.size());
        const quint32 strip = here + directoryBytes;
        const bool last = page + 1 == shades.size();
        put16(kEntries);
        // tag, type (3 short, 4 long), count, value
        const auto entry = [&](quint16 tag, quint16 type, quint32 value) {
            put16(tag), put16(type), put32(1);
            type == 3 ? (put16(quint16(value)), put16(0)) : put32(value);
        };
        entry(256, 4, quint32(size.width()));
        entry(257, 4, quint32(size.height()));
        entry(258, 3, 8);     // bits per sample
        entry(259, 3, 1);     // no compression
        entry(262, 3, 1);     // black is zero
        entry(273, 4, strip); // where the strip is
        entry(278, 4, quint32(size.height()));
        entry(279, 4, pixels);
        put32(last ? 0 : strip + pixels);
        out.append(QByteArray(int(pixels), char(shades[page])));
    }
    return out;
}

const QByteArray kQuartersSvg = "<?xml version=\"1.0\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\" viewBox=\"0 0 640 320\">\n"
    "  <rect x=\"0\" y=\"0\" width=\"320\" height=\"160\" fill=\"#dc1414\"/>\n"
    "  <rect x=\"320\" y=\"0\" width=\"320\" height=\"160\" fill=\"#14c814\"/>\n"
    "  <rect x=\"0\" y=\"160\" width=\"320\" height=\"160\" fill=\"#1414dc\"/>\n"
    "  <rect x=\"320\" y=\"160\" width=\"320\" height=\"160\" fill=\"#e6e61e\"/>\n"
    "</svg>\n";

// The colours of the displayed picture's quarters: top left, top right,
// bottom left, bottom right.
using Quarters = QList<QRgb>;
const Quarters kAsStored{kRed, kGreen, kBlue, kYellow};
const Quarters kTurnedClockwise{kBlue, kRed, kYellow, kGreen};
const Quarters kTurnedAnticlockwise{kGreen, kYellow, kRed, kBlue};

QString quarterMismatch(const QImage& image, const Quarters& expected)
{
    const int w = image.width(), h = image.height();
    const QList<QPoint> middles{{w / 4, h / 4}, {w * 3 / 4, h / 4}, {w / 4, h * 3 / 4}, {w * 3 / 4, h * 3 / 4}};
    for (int i = 0; i < 4; ++i) {
        const QRgb got = image.pixel(middles[i]), want = expected[i];
        if (qAbs(qRed(got) - qRed(want)) > 40 || qAbs(qGreen(got) - qGreen(want)) > 40
            || qAbs(qBlue(got) - qBlue(want)) > 40)
            return QStringLiteral("quarter %1 of %2x%3 is #%4, expected #%5")
                .arg(i).arg(w).arg(h)
                .arg(got & 0xffffff, 6, 16, QChar(u'0')).arg(want & 0xffffff, 6, 16, QChar(u'0'));
    }
    return {};
}

struct Format {
    QString label;
    QString name;
    QByteArray bytes;
    QSize natural;
    Quarters quarters;
};

QList<Format> formats()
{
    const QImage image = quarters();
    const QByteArray turnedJpeg = withExifOrientation(jpegFile(image, 95), 6);
    const QImage halfSize = image.scaled(32, 16);
    return {
        {"png", "picture.png", qtFile(image, "png"), {64, 32}, kAsStored},
        {"webp", "picture.webp", qtFile(image, "webp"), {64, 32}, kAsStored},
        {"tiff", "scan.tiff", qtFile(image, "tiff"), {64, 32}, kAsStored},
        {"tif with an orientation tag", "scan.TIF", qtFile(image, "tiff", Turn::TransformationRotate90), {32, 64},
         kTurnedClockwise},
        {"svg", "icon.svg", kQuartersSvg, {64, 32}, kAsStored},
        {"heic", "phone.heic", encodedBy("heif-enc", image, "heic", {"-q", "90"}), {64, 32}, kAsStored},
        {"heif", "phone.heif", encodedBy("heif-enc", image, "heic", {"-q", "90"}), {64, 32}, kAsStored},
        // The container turns it a quarter clockwise and its Exif block says
        // so too: turned once, not twice.
        {"heic turned by its container", "upright.heic", heicTurnedInContainer(image, 6), {32, 64}, kTurnedClockwise},
        {"avif", "web.avif", encodedBy("avifenc", image, "avif", {"--min", "0", "--max", "10"}), {64, 32}, kAsStored},
        {"avif turned by its container", "turned.avif",
         encodedBy("avifenc", image, "avif", {"--min", "0", "--max", "10", "--irot", "1"}), {32, 64},
         kTurnedAnticlockwise},
        {"jxl lossless", "picture.jxl", encodedBy("cjxl", image, "jxl", {"-d", "0"}), {64, 32}, kAsStored},
        {"jxl turned by its header", "photo.jxl", encodedFrom("cjxl", turnedJpeg, "jpg", "jxl"), {32, 64},
         kTurnedClockwise},
        // Camera RAW: the sensor's size, drawn from the half-size preview.
        {"dng", "camera.dng", dngFile(halfSize, {64, 32}, 1, "Canon", "EOS 5D"), {64, 32}, kAsStored},
        {"dng turned by the camera", "upright.dng", dngFile(halfSize, {64, 32}, 6, "Canon", "EOS 5D"), {32, 64},
         kTurnedClockwise},
        {"raw of another maker's name", "camera.NEF", dngFile(halfSize, {64, 32}, 8, "Nikon", "Z 6"), {32, 64},
         kTurnedAnticlockwise},
        // As cameras and DNG converters write it: the preview a baseline
        // JPEG, here half the sensor's size.
        {"dng with a jpeg preview", "camera.dng", dngFile(image, {128, 64}, 1, "Canon", "EOS R5", DngPreview::Jpeg),
         {128, 64}, kAsStored},
        {"dng with a jpeg preview turned by the camera", "upright.dng",
         dngFile(image, {128, 64}, 6, "Canon", "EOS R5", DngPreview::Jpeg), {64, 128}, kTurnedClockwise},
        {"raw with a jpeg preview turned anticlockwise", "camera.NEF",
         dngFile(image, {128, 64}, 8, "Nikon", "Z 6", DngPreview::Jpeg), {64, 128}, kTurnedAnticlockwise},
    };
}

} // namespace

Q_DECLARE_METATYPE(Quarters)

class TestPictureFormats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensTheRightWayUp_data();
    void opensTheRightWayUp();
    void cutShortIsRefused_data();
    void cutShortIsRefused();
    void rawTellsItsCamera();
    void rawJpegPreviewIsLibrawsJpeg();
    void rawWithDamagedJpegPreviewIsRefused_data();
    void rawWithDamagedJpegPreviewIsRefused();
    void tiffCountsItsPages();
    void heifGridLargerThanItsSizeIsRefused();
    void rawPlanarPreviewIsRefused();
    void svgReachesNothingOutside();
    void svgEntitiesCannotExplode();
    void svgHugeViewBoxIsBounded();
    void rgbRowsShrink_data();
    void rgbRowsShrink();
    void rgbRowsShrinkWide();

private:
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir dir_;
};

void TestPictureFormats::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false\nqt.svg*=false"));
    QVERIFY(dir_.isValid());
}

void TestPictureFormats::opensTheRightWayUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<Quarters>("expected");
    for (const Format& f : formats())
        QTest::newRow(qPrintable(f.label)) << f.name << f.bytes << f.natural << f.quarters;
}

void TestPictureFormats::opensTheRightWayUp()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, natural);
    QFETCH(Quarters, expected);
    QVERIFY2(bytes.size() > 16, "the encoder made no file");
    const auto picture = loadPicture(put(name, bytes));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), natural);
    // At its size, larger, and small (a camera's preview shrunk as it is
    // copied), and at an eighth (what a camera's JPEG preview is decoded to
    // when opened, the sensor's eighth).
    for (const QSize size : {natural, natural * 3, natural / 4, natural / 8}) {
        const auto image = picture->render(size);
        QVERIFY(image);
        QCOMPARE(image->size(), size);
        const QString mismatch = quarterMismatch(image->convertToFormat(QImage::Format_RGB32), expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void TestPictureFormats::cutShortIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const Format& f : formats()) {
        const int size = int(f.bytes.size());
        for (int cut : {0, 12, size / 2, size * 9 / 10})
            QTest::addRow("%s cut to %d of %d bytes", qPrintable(f.label), cut, size) << f.name << f.bytes.left(cut);
    }
}

void TestPictureFormats::cutShortIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QVERIFY(!loadPicture(put(name, bytes)));
}

void TestPictureFormats::rawTellsItsCamera()
{
    const auto picture = loadPicture(put("camera.dng", dngFile(quarters(), {640, 320}, 1, "Canon", "EOS 5D")));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), QSize(640, 320));
    QCOMPARE(picture->camera(), QStringLiteral("Canon EOS 5D"));
    QCOMPARE(picture->bitsPerChannel(), 0);
    const auto heic = loadPicture(put("phone.heic", encodedBy("heif-enc", quarters(), "heic")));
    QVERIFY(heic);
    QCOMPARE(heic->camera(), QString());
    QCOMPARE(heic->bitsPerChannel(), 8);
}

void TestPictureFormats::rawJpegPreviewIsLibrawsJpeg()
{
    // The JPEG rows above reach the decoder's JPEG path: libraw itself takes
    // the fixture's preview for a JPEG of the preview's size.
    QByteArray bytes = dngFile(quarters(), {128, 64}, 6, "Canon", "EOS R5", DngPreview::Jpeg);
    const std::unique_ptr<libraw_data_t, void (*)(libraw_data_t*)> raw(libraw_init(0), libraw_close);
    QVERIFY(raw);
    QCOMPARE(libraw_open_buffer(raw.get(), bytes.data(), size_t(bytes.size())), int(LIBRAW_SUCCESS));
    QCOMPARE(libraw_unpack_thumb(raw.get()), int(LIBRAW_SUCCESS));
    QCOMPARE(int(raw->thumbnail.tformat), int(LIBRAW_THUMBNAIL_JPEG));
    QCOMPARE(QSize(raw->thumbnail.twidth, raw->thumbnail.theight), QSize(64, 32));
    QCOMPARE(QSize(raw->sizes.width, raw->sizes.height), QSize(128, 64));
    QCOMPARE(raw->sizes.flip, 6);
    const QByteArray preview(raw->thumbnail.thumb, qsizetype(raw->thumbnail.tlength));
    QVERIFY(preview.startsWith("\xff\xd8"));
}

void TestPictureFormats::rawWithDamagedJpegPreviewIsRefused_data()
{
    // The file's directories are whole; only the JPEG preview, the first
    // thing after the header, is spoilt: from a share of its length on
    // (moved back so that the spoilt bytes stay inside it), that many bytes
    // or all the rest. (A lost start mark is no fault: libraw writes the
    // preview's first two bytes itself.)
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("count"); // -1: to the end of the preview
    QTest::addColumn<char>("filling");
    QTest::newRow("its second half lost") << 50 << -1 << char(0);
    QTest::newRow("its last tenth lost") << 90 << -1 << char(0);
    QTest::newRow("no end mark") << 100 << 2 << char(0x11);
}

void TestPictureFormats::rawWithDamagedJpegPreviewIsRefused()
{
    QFETCH(int, percent);
    QFETCH(int, count);
    QFETCH(char, filling);
    const QImage image = quarters();
    QByteArray bytes = dngFile(image, {128, 64}, 1, "Canon", "EOS R5", DngPreview::Jpeg);
    const QByteArray jpeg = qtFile(image.convertToFormat(QImage::Format_RGB888), "jpeg");
    QCOMPARE(bytes.mid(8, jpeg.size()), jpeg);
    QVERIFY(loadPicture(put("whole.dng", bytes))); // the same file unspoilt opens
    const int size = int(jpeg.size());
    const int start = count < 0 ? size * percent / 100 : std::min(size * percent / 100, size - count);
    const int spoilt = count < 0 ? size - start : count;
    bytes.replace(8 + start, spoilt, QByteArray(spoilt, filling));
    QVERIFY(!loadPicture(put("spoilt.dng", bytes)));
}

void TestPictureFormats::tiffCountsItsPages()
{
    const auto picture = loadPicture(put("pages.tiff", greyTiffPages({6, 4}, {40, 160, 250})));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), QSize(6, 4));
    QCOMPARE(picture->frameCount(), 3);
    // The first page is the one shown.
    const auto image = picture->renderNatural();
    QVERIFY(image);
    QCOMPARE(qGray(image->pixel(3, 2)), 40);
}

void TestPictureFormats::heifGridLargerThanItsSizeIsRefused()
{
    // Found by the fuzzer: a grid of tiles whose header claims 17784 x 26982
    // pixels while the image says 13 x 7. libheif allocated the header's
    // 1.4 GB (and touched twice that) before refusing it; it is refused
    // before anything that size is made.
    const QString path = QStringLiteral(FUZZ_FINDINGS "/grid-header-larger-than-its-size.heic");
    QVERIFY(QFileInfo::exists(path));
    const long peakBefore = peakKilobytes();
    QVERIFY(!loadPicture(path));
    QCOMPARE_LE(peakKilobytes() - peakBefore, 256L * 1024);
    // A real HEIC of that kind still opens.
    QVERIFY(loadPicture(put("plain.heic", encodedBy("heif-enc", quarters(), "heic"))));
}

void TestPictureFormats::rawPlanarPreviewIsRefused()
{
    // Found by the fuzzer: a DNG whose 13 x 7 preview is stored in planes and
    // claims 729 bytes. libraw's reader of such previews reads three times
    // the claimed length into a buffer of the preview's size; the sanitizer
    // run caught the overrun. Such previews are not read at all.
    const QString path = QStringLiteral(FUZZ_FINDINGS "/planar-preview-longer-than-its-size.dng");
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!loadPicture(path));
}

void TestPictureFormats::svgReachesNothingOutside()
{
    // A red picture beside the document, linked by a relative name, an
    // absolute path and a file address: none of it may be read.
    QImage red(64, 32, QImage::Format_RGB32);
    red.fill(kRed);
    const QString redPath = put("red.png", qtFile(red, "png"));
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
    "        xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" height=\"32\">\n"
    "      <rect width=\"64\" height=\"32\" fill=\"#14c814\"/>\n"
    "      <image x=\"0\" y=\"0\" width=\"21\" height=\"32\" xlink:href=\"red.png\"/>\n"
    "      <image x=\"21\" y=\"0\" width=\"21\" height=\"32\" href=\"%1\"/>\n"
    "      <image x=\"42\" y=\"0\" width=\"22\" height=\"32\" xlink:href=\"file://%1\"/>\n"
    "    </svg>").arg(redPath);
    const auto picture = loadPicture(put("links.svg", svg.toUtf8()));
    QVERIFY(picture);
    const auto image = picture->renderNatural();
    QVERIFY(image);
    for (int x : {10, 31, 53})
        QCOMPARE(image->pixel(x, 16), kGreen | 0xff000000u);
}

void TestPictureFormats::svgEntitiesCannotExplode()
{
    // Each entity ten of the one before: a thousand million "lol"s.
    QByteArray svg = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        svg += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            svg += "&l" + QByteArray::number(i - 1) + ";";
        svg += "\">\n";
    }
    svg += "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\"><text>&l9;</text></svg>\n";
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!loadPicture(put("laughs.svg", svg)));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

void TestPictureFormats::svgHugeViewBoxIsBounded()
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4000000 2000000\">\n"
    "      <rect width=\"4000000\" height=\"2000000\" fill=\"#1414dc\"/></svg>";
    const auto picture = loadPicture(put("huge.svg", svg));
    QVERIFY(picture);
    // Its longest side brought to 16384, then the whole shrunk to Qt's
    // default allocation limit of 128 MB: 8192 x 4096 pixels of 4 bytes.
    QCOMPARE(QImageReader::allocationLimit(), 128);
    QCOMPARE(picture->naturalSize(), QSize(8192, 4096));
    const auto image = picture->render(QSize(120, 60));
    QVERIFY(image);
    QCOMPARE(image->pixel(60, 30), kBlue | 0xff000000u);
}

void TestPictureFormats::rgbRowsShrink_data()
{
    QTest::addColumn<int>("shrink");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRgb>>("pixels"); // row after row
    QTest::newRow("copied as they are") << 1 << QSize(4, 2)
                                        << QList<QRgb>{qRgb(0, 0, 0),    qRgb(100, 50, 10), qRgb(200, 0, 0),
                                                       qRgb(0, 0, 200),  qRgb(20, 30, 40),  qRgb(40, 70, 50),
                                                       qRgb(10, 10, 10), qRgb(30, 30, 30)};
    QTest::newRow("squares of four averaged") << 2 << QSize(2, 1)
                                              << QList<QRgb>{qRgb(40, 37, 25), qRgb(60, 10, 60)};
    QTest::newRow("no more than the picture holds") << 3 << QSize(2, 1)
                                                    << QList<QRgb>{qRgb(40, 37, 25), qRgb(60, 10, 60)};
    QTest::newRow("below one: as they are") << 0 << QSize(4, 2)
                                            << QList<QRgb>{qRgb(0, 0, 0),    qRgb(100, 50, 10), qRgb(200, 0, 0),
                                                           qRgb(0, 0, 200),  qRgb(20, 30, 40),  qRgb(40, 70, 50),
                                                           qRgb(10, 10, 10), qRgb(30, 30, 30)};
}

void TestPictureFormats::rgbRowsShrink()
{
    // Two rows of four RGB pixels, each row padded with a byte that must
    // never be read as a pixel.
    QFETCH(int, shrink);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, pixels);
    const uchar rows[] = {0,  0,  0,  100, 50, 10, 200, 0,  0,  0,  0,  200, 255,
                          20, 30, 40, 40,  70, 50, 10,  10, 10, 30, 30, 30,  255};
    const QImage image = platform::decoders::rgbToQt(rows, 4, 2, 13, shrink);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), size);
    for (int i = 0; i < pixels.size(); ++i)
        QCOMPARE(QColor(image.pixel(i % size.width(), i / size.width())), QColor(pixels[i]));
}

void TestPictureFormats::rgbRowsShrinkWide()
{
    // Eleven squares of 3 x 3 pixels side by side, each of its own colour,
    // on rows padded to 104 bytes: every byte of the rows lands in its own
    // square.
    const QList<QRgb> colours{qRgb(1, 2, 3),       qRgb(250, 0, 7),    qRgb(9, 200, 11),  qRgb(13, 14, 240),
                              qRgb(128, 129, 130), qRgb(255, 255, 255), qRgb(0, 0, 0),    qRgb(33, 66, 99),
                              qRgb(101, 1, 201),   qRgb(17, 170, 71),  qRgb(222, 111, 55)};
    constexpr int kWidth = 33, kHeight = 3, kStride = 104;
    QByteArray rows(kStride * kHeight, char(0xee));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb c = colours[x / 3];
            rows[y * kStride + x * 3] = char(qRed(c));
            rows[y * kStride + x * 3 + 1] = char(qGreen(c));
            rows[y * kStride + x * 3 + 2] = char(qBlue(c));
        }
    const QImage image = platform::decoders::rgbToQt(reinterpret_cast<const uchar*>(rows.constData()), kWidth,
                                                     kHeight, kStride, 3);
    QCOMPARE(image.size(), QSize(11, 1));
    for (int x = 0; x < 11; ++x)
        QCOMPARE(QColor(image.pixel(x, 0)), QColor(colours[x]));
}

QTEST_MAIN(TestPictureFormats)
#include "tst_picture_formats.moc"
