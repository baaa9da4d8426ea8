// A picture either shows or is refused when opened: no picture opens and
// then fails to render. Sizes and memory are checked before decoding, the
// whole coefficient memory of a progressive JPEG included.
#include "modern_picture_files.h"
#include "picture_files.h"
#include "platform/pictures.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace picturefiles;

namespace {

// Sets Qt's image allocation limit for one scope.
struct AllocationLimit {
    int saved = QImageReader::allocationLimit();
    explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved); }
};

QByteArray changed(QByteArray bytes, const std::function<void(QByteArray&)>& change)
{
    change(bytes);
    return bytes;
}

// A progressive JPEG whose frame claims the given size, followed by one
// scan of zero bits long enough to pass for the data of every block.
QByteArray progressiveClaiming(int width, int height)
{
    QByteArray bytes = jpegFile(blocks(64, 48, 16).toImage(), 90, true);
    const int sof = jpegMarker(bytes, 0xc2);
    putBe16(bytes, sof + 5, quint16(height));
    putBe16(bytes, sof + 7, quint16(width));
    const int sos = jpegMarker(bytes, 0xda);
    const int data = sos + 2 + ((quint8(bytes[sos + 2]) << 8) | quint8(bytes[sos + 3]));
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    bytes.insert(data, QByteArray(qsizetype(blocks / 8 + 1024), '\0'));
    return bytes;
}

const QByteArray& photo(bool progressive)
{
    static QMap<bool, QByteArray> photos;
    if (!photos.contains(progressive))
        photos[progressive] = jpegFile(blocks(2000, 1500, 16).toImage(), 85, progressive);
    return photos[progressive];
}

// PNG's chunk checksum (CRC-32 of ISO 3309), so that a forged header
// passes the decoder's own check and only its size can refuse it.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngClaiming(const QByteArray& png, quint32 width, quint32 height)
{
    QByteArray bytes = png;
    const int ihdr = int(bytes.indexOf("IHDR"));
    qToBigEndian(width, bytes.data() + ihdr + 4);
    qToBigEndian(height, bytes.data() + ihdr + 8);
    qToBigEndian(crc32(bytes.mid(ihdr, 4 + 13)), bytes.data() + ihdr + 4 + 13);
    return bytes;
}

// A HEIF container (HEIC or AVIF) whose image size properties (every one)
// claim another size than its coded data has.
QByteArray ispeClaiming(const QByteArray& heif, quint32 width, quint32 height)
{
    QByteArray bytes = heif;
    for (qsizetype ispe = bytes.indexOf("ispe"); ispe >= 0; ispe = bytes.indexOf("ispe", ispe + 1)) {
        qToBigEndian(width, bytes.data() + ispe + 8); // after the version and flags
        qToBigEndian(height, bytes.data() + ispe + 12);
    }
    return bytes;
}

// A lossless WebP whose header claims its largest size, 16384 x 16384.
QByteArray webpClaimingLargest(const QByteArray& webp)
{
    QByteArray bytes = webp;
    const int vp8l = int(bytes.indexOf("VP8L"));
    const int header = vp8l + 8 + 1; // after the chunk's size and the signature byte
    bytes[header] = bytes[header + 1] = bytes[header + 2] = char(0xff);
    bytes[header + 3] = char((quint8(bytes[header + 3]) & 0xf0) | 0x0f);
    return bytes;
}

bool hasVisiblePixel(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class TestPictureRefusals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false")); }
    void showsOrIsRefused_data();
    void showsOrIsRefused();

private:
    QTemporaryDir dir_;
};

void TestPictureRefusals::showsOrIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("limitMegabytes"); // Qt's image allocation limit; 0 keeps Qt's
    QTest::addColumn<QSize>("shown");        // invalid when refused

    const QSize refused;
    // Progressive JPEGs keep every coefficient (2 bytes each) whatever the
    // output scale: 2000 x 1500 in 4:2:0 needs about 9 MB.
    QTest::newRow("progressive beyond its coefficient budget") << "photo.jpg" << photo(true) << 8 << refused;
    QTest::newRow("progressive within its coefficient budget") << "photo.jpg" << photo(true) << 12 << QSize(2000, 1500);
    QTest::newRow("baseline of the same size streams") << "photo.jpg" << photo(false) << 8 << QSize(2000, 1500);
    QTest::newRow("progressive claiming 32760 x 32760, a scan of zero bits")
        << "bomb.jpg" << progressiveClaiming(32760, 32760) << 0 << refused;
    QTest::newRow("progressive claiming 20000 x 20000, a scan of zero bits")
        << "bomb.jpg" << progressiveClaiming(20000, 20000) << 0 << refused;
    const QByteArray jpeg = jpegFile(blocks(64, 48, 16).toImage(), 90);
    QTest::newRow("jpeg without its quantisation tables") << "odd.jpg" << changed(jpeg, [](QByteArray& b) {
        for (int at = jpegMarker(b, 0xdb); at >= 0; at = jpegMarker(b, 0xdb))
            b[at + 1] = char(0xfe); // a comment now
    }) << 0 << refused;

    // GIF: the screen is the picture; a frame cannot make it smaller.
    const Indexed dot = blocks(1, 1, 2);
    QTest::newRow("gif screen 65535 x 65535 with a 1 x 1 frame")
        << "bomb.gif" << gifFile({{dot}, false, 20, QSize(65535, 65535)}) << 0 << refused;
    QTest::newRow("gif screen 300 x 200 with a 1 x 1 frame")
        << "dot.gif" << gifFile({{dot}, false, 20, QSize(300, 200)}) << 0 << QSize(300, 200);

    // Icons: a PNG image has its own size, whatever the directory says.
    auto bigPng = [](int side) {
        return changed(iconFile({{blocks(side, side, 16), 32, true}}), [](QByteArray& b) { b[6] = b[7] = 0; });
    };
    QTest::newRow("ico holding a 300 x 300 png") << "big.ico" << bigPng(300) << 0 << QSize(300, 300);
    QTest::newRow("ico holding a png claiming 20000 x 20000") << "bomb.ico" << changed(bigPng(16), [](QByteArray& b) {
        const int ihdr = int(b.indexOf("IHDR"));
        putBe16(b, ihdr + 6, 20000);
        putBe16(b, ihdr + 10, 20000);
    }) << 0 << refused;

    // Today's formats: the size a file claims is checked before its data is
    // decoded, and the budget holds for every decoder.
    const QImage small = blocks(64, 32, 16).toImage();
    const QByteArray png = qtFile(small, "png");
    QTest::newRow("png at its size") << "shot.png" << png << 0 << QSize(64, 32);
    QTest::newRow("png claiming 60000 x 60000") << "bomb.png" << pngClaiming(png, 60000, 60000) << 0 << refused;
    const QByteArray largePng = qtFile(blocks(600, 600, 16).toImage(), "png");
    QTest::newRow("png of 600 x 600 within 2 MB") << "big.png" << largePng << 2 << QSize(600, 600);
    QTest::newRow("png of 600 x 600 beyond 1 MB") << "big.png" << largePng << 1 << refused;
    const QByteArray webp = qtFile(small, "webp");
    QTest::newRow("webp at its size") << "web.webp" << webp << 0 << QSize(64, 32);
    QTest::newRow("webp claiming 16384 x 16384") << "bomb.webp" << webpClaimingLargest(webp) << 0 << refused;
    const QByteArray heic = encodedBy("heif-enc", small, "heic");
    QTest::newRow("heic at its size") << "phone.heic" << heic << 0 << QSize(64, 32);
    QTest::newRow("heic claiming 30000 x 30000") << "bomb.heic" << ispeClaiming(heic, 30000, 30000) << 0 << refused;
    QTest::newRow("heic claiming 1 x 1") << "liar.heic" << ispeClaiming(heic, 1, 1) << 0 << refused;
    const QByteArray avif = encodedBy("avifenc", small, "avif");
    QTest::newRow("avif at its size") << "web.avif" << avif << 0 << QSize(64, 32);
    QTest::newRow("avif claiming 30000 x 30000") << "bomb.avif" << ispeClaiming(avif, 30000, 30000) << 0 << refused;
    // libavif takes the container's word and gives that many pixels only.
    QTest::newRow("avif claiming 1 x 1") << "liar.avif" << ispeClaiming(avif, 1, 1) << 0 << QSize(1, 1);
    const QByteArray jxl = encodedBy("cjxl", small, "jxl", {"-d", "0"});
    QTest::newRow("jxl at its size") << "picture.jxl" << jxl << 0 << QSize(64, 32);
    const QByteArray bigJxl = encodedBy("cjxl", blocks(600, 600, 16).toImage(), "jxl", {"-d", "0"});
    QTest::newRow("jxl of 600 x 600 within 2 MB") << "big.jxl" << bigJxl << 2 << QSize(600, 600);
    QTest::newRow("jxl of 600 x 600 beyond 1 MB") << "big.jxl" << bigJxl << 1 << refused;

    // Bitmaps holding JPEG or PNG data are not read.
    const QByteArray bmp = bmpFile(blocks(8, 8, 16), {24});
    QTest::newRow("bmp holding jpeg data") << "jpeg.bmp" << changed(bmp, [](QByteArray& b) { putLe32(b, 30, 4); })
                                           << 0 << refused;
    QTest::newRow("bmp holding png data") << "png.bmp" << changed(bmp, [](QByteArray& b) { putLe32(b, 30, 5); })
                                          << 0 << refused;
    QTest::newRow("top-down rle8") << "down.bmp" << changed(bmpFile(blocks(8, 8, 16), {8, BmpHeader::Info, false,
                                                                                       BmpRle::Rle8}),
                                                            [](QByteArray& b) { putLe32(b, 22, quint32(-8)); })
                                   << 0 << refused;
}

void TestPictureRefusals::showsOrIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, limitMegabytes);
    QFETCH(QSize, shown);
    AllocationLimit limit(limitMegabytes ? limitMegabytes : QImageReader::allocationLimit());
    const QString path = dir_.filePath(name);
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    const auto picture = platform::loadPicture(path);
    if (!shown.isValid()) {
        QVERIFY(!picture);
        return;
    }
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), shown);
    const qint64 budget = qint64(QImageReader::allocationLimit()) << 20;
    for (const QSize size : {QSize(120, 90), shown}) {
        if (qint64(size.width()) * size.height() * 4 > budget)
            continue;
        const auto image = picture->render(size);
        QVERIFY2(image, qPrintable(QStringLiteral("nothing at %1x%2").arg(size.width()).arg(size.height())));
        QCOMPARE(image->size(), size);
        QVERIFY(hasVisiblePixel(*image));
    }
}

QTEST_MAIN(TestPictureRefusals)
#include "tst_picture_refusals.moc"
