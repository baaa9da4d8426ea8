// Pixels exactly as the file sets them: every pixel a file leaves unset
// (run-length skips, early ends, a GIF frame smaller than its screen) is
// transparent whatever the memory held before, and the bitmap reader gives
// exact colours for every header, depth, mask and palette.
#include "picture_files.h"
#include "platform/bitmap_decoder.h"
#include "platform/pictures.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace picturefiles;

namespace {

constexpr QRgb T = 0; // transparent

// An image from its pixels, top row first.
QImage imageOf(int width, int height, const QList<QRgb>& pixels)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixels[y * width + x]);
    return image;
}

// Empty when equal; a transparent pixel matches any transparent pixel.
QString mismatch(const QImage& actualImage, const QImage& expected)
{
    if (actualImage.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actualImage.width()).arg(actualImage.height());
    const QImage actual = actualImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            if (qAlpha(e) == 0 ? qAlpha(a) != 0 : a != e)
                return QStringLiteral("pixel (%1,%2) is #%3, expected #%4")
                    .arg(x).arg(y).arg(a, 8, 16, QChar('0')).arg(e, 8, 16, QChar('0'));
        }
    return {};
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray le16s(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    }
    return out;
}

QByteArray le32s(std::initializer_list<quint32> values)
{
    QByteArray out;
    for (quint32 v : values) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
        out.append(char((v >> 16) & 0xff));
        out.append(char(v >> 24));
    }
    return out;
}

// The rows of an interlaced GIF in the order its data fills them.
QList<int> interlaceOrder(int rows)
{
    QList<int> order;
    for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < rows; y += step)
            order.append(y);
    return order;
}

// A GIF whose image descriptor and screen claim more rows than its data
// holds: the data ends with its end code after the first picture's rows.
QByteArray gifTallerThanItsData(const GifOptions& options, int rows)
{
    QByteArray bytes = gifFile(options);
    putLe16(bytes, 8, quint16(rows));
    const int descriptor = int(bytes.indexOf(QByteArray("\x21\xf9\x04", 3))) + 8;
    putLe16(bytes, descriptor + 7, quint16(rows));
    return bytes;
}

} // namespace

class TestPicturePixels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false")); }
    void unsetPixelsAreTransparent_data();
    void unsetPixelsAreTransparent();
    void bitmapColoursAreExact_data();
    void bitmapColoursAreExact();

private:
    QTemporaryDir dir_;
};

void TestPicturePixels::unsetPixelsAreTransparent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");

    const QList<QRgb> pal = testPalette(16);
    const QRgb a = pal[1], b = pal[2], c = pal[3];
    // 8 x 4, bottom row first in the file: a run, a skip, a run; a row
    // skipped whole; a literal run then the end of its line; the end of the
    // picture before the last row.
    const QImage skipped = imageOf(8, 4, {T, T, T, T, T, T, T, T,
                                          a, b, c, a, T, T, T, T,
                                          T, T, T, T, T, T, T, T,
                                          a, a, a, T, T, b, b, b});
    RawBmp rle8{40, 8, 4, 8, 1, {}, pal};
    rle8.pixels = bytesOf({3, 1, 0, 2, 2, 0, 3, 2, 0, 0, 0, 2, 0, 1, 0, 4, 1, 2, 3, 1, 0, 0, 0, 1});
    QTest::newRow("rle8 with deltas and an early end") << "skips.bmp" << rawBmpFile(rle8) << skipped;
    RawBmp rle4{40, 8, 4, 4, 2, {}, pal};
    rle4.pixels = bytesOf({3, 0x11, 0, 2, 2, 0, 3, 0x22, 0, 0, 0, 2, 0, 1, 0, 4, 0x12, 0x31, 0, 0, 0, 1});
    QTest::newRow("rle4 with deltas and an early end") << "skips.rle" << rawBmpFile(rle4) << skipped;
    RawBmp ended{40, 8, 4, 8, 1, {}, pal};
    ended.pixels = bytesOf({0, 1});
    QTest::newRow("rle8 ending at once") << "empty.bmp" << rawBmpFile(ended) << imageOf(8, 4, QList<QRgb>(32, T));
    RawBmp wide{40, 4, 2, 8, 1, {}, pal};
    wide.pixels = bytesOf({6, 1, 0, 0, 2, 2, 0, 0, 0, 1}); // a run past the right edge, a short one
    QTest::newRow("rle8 runs past the edge and short") << "wide.bmp" << rawBmpFile(wide)
                                                        << imageOf(4, 2, {b, b, T, T, a, a, a, a});

    // Uncompressed bitmaps set every pixel.
    const Indexed p = blocks(37, 21, 16);
    for (int bits : {1, 4, 8, 24, 32})
        QTest::newRow(qPrintable(QStringLiteral("bmp %1-bit").arg(bits))) << "full.bmp"
            << bmpFile(blocks(37, 21, bits == 1 ? 2 : 16), {bits}) << blocks(37, 21, bits == 1 ? 2 : 16).toImage();
    QTest::newRow("bmp OS/2 core header") << "os2.bmp" << bmpFile(p, {8, BmpHeader::Core}) << p.toImage();
    QTest::newRow("rle8 whole") << "whole.bmp" << bmpFile(p, {8, BmpHeader::Info, false, BmpRle::Rle8})
                                << p.toImage();

    // A GIF frame smaller than its screen, and frames whose data ends early.
    const Indexed frame = blocks(10, 6, 16);
    QImage framed = imageOf(24, 14, QList<QRgb>(24 * 14, T));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            framed.setPixel(5 + x, 3 + y, frame.colourAt(x, y));
    QTest::newRow("gif frame smaller than its screen") << "framed.gif"
        << gifFile({{frame}, false, 20, QSize(24, 14), QPoint(5, 3)}) << framed;
    const Indexed shortData = blocks(12, 4, 16);
    QImage cut = imageOf(12, 9, QList<QRgb>(12 * 9, T));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            cut.setPixel(x, y, shortData.colourAt(x, y));
    QTest::newRow("gif data ending before its frame") << "cut.gif" << gifTallerThanItsData({{shortData}}, 9) << cut;
    const Indexed interlaced = blocks(12, 8, 16);
    QImage spread = imageOf(12, 16, QList<QRgb>(12 * 16, T));
    const QList<int> stored = interlaceOrder(8), shown = interlaceOrder(16);
    for (int k = 0; k < 8; ++k)
        for (int x = 0; x < 12; ++x)
            spread.setPixel(x, shown[k], interlaced.colourAt(x, stored[k]));
    QTest::newRow("gif interlaced data ending before its frame") << "cut.gif"
        << gifTallerThanItsData({{interlaced}, true}, 16) << spread;
}

void TestPicturePixels::unsetPixelsAreTransparent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    if (name.endsWith(".gif")) {
        // Qt's reader makes its own memory: the same file opened twice must
        // give the same picture, with its unset pixels transparent.
        for (int run = 0; run < 2; ++run) {
            const QString path = dir_.filePath(QString::number(run) + name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            file.close();
            const auto picture = platform::loadPicture(path);
            QVERIFY(picture);
            const auto image = picture->renderNatural();
            QVERIFY(image);
            const QString wrong = mismatch(*image, expected);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        return;
    }
    // Decoded into memory holding two different patterns: a pixel the
    // decoder does not write shows as the pattern.
    for (QRgb fill : {0xff13579bu, 0x80fdb975u}) {
        const auto image = platform::decodeBitmap(bytes, fill);
        QVERIFY(image);
        const QString wrong = mismatch(*image, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 over #%2").arg(wrong).arg(fill, 8, 16)));
    }
}

void TestPicturePixels::bitmapColoursAreExact_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    const QList<QRgb> pal = testPalette(4);

    // Five and six bits widened by repeating their bits: 31 and 63 are full.
    QTest::newRow("16-bit 5-5-5") << rawBmpFile({40, 4, 1, 16, 0, {}, {}, -1, le16s({0x7fff, 0x7c00, 0x0010, 0})})
                                  << imageOf(4, 1, {white, qRgb(255, 0, 0), qRgb(0, 0, 132), black});
    QTest::newRow("16-bit 5-6-5 bit fields")
        << rawBmpFile({40, 4, 1, 16, 3, {0xf800, 0x07e0, 0x001f}, {}, -1, le16s({0xffff, 0x07e0, 0x0020, 0x8000})})
        << imageOf(4, 1, {white, qRgb(0, 255, 0), qRgb(0, 4, 0), qRgb(132, 0, 0)});
    QTest::newRow("16-bit 5-6-5 in a V3 header")
        << rawBmpFile({56, 2, 1, 16, 3, {0xf800, 0x07e0, 0x001f, 0}, {}, -1, le16s({0xf81f, 0x07ff})})
        << imageOf(2, 1, {qRgb(255, 0, 255), qRgb(0, 255, 255)});
    QTest::newRow("32-bit 10-10-10 bit fields")
        << rawBmpFile({52, 2, 1, 32, 3, {0x3ff00000, 0x000ffc00, 0x000003ff}, {}, -1, le32s({0x3fffffff, 0x20000401})})
        << imageOf(2, 1, {white, qRgb(128, 0, 0)});
    QTest::newRow("32-bit masks in odd places")
        << rawBmpFile({40, 2, 1, 32, 3, {0x000000ff, 0x0000ff00, 0xff000000}, {}, -1, le32s({0x10203040, 0xff0000ff})})
        << imageOf(2, 1, {qRgb(0x40, 0x30, 0x10), qRgb(255, 0, 255)});
    QTest::newRow("32-bit V5 with alpha")
        << rawBmpFile({124, 3, 1, 32, 3, {0xff0000, 0xff00, 0xff, 0xff000000}, {}, -1,
                       le32s({0x80ff0000, 0x00000000, 0xff123456})})
        << imageOf(3, 1, {qRgba(255, 0, 0, 128), T, qRgb(0x12, 0x34, 0x56)});
    QTest::newRow("32-bit V5 whose alpha is empty shows opaque")
        << rawBmpFile({124, 2, 1, 32, 3, {0xff0000, 0xff00, 0xff, 0xff000000}, {}, -1, le32s({0x00ff0000, 0x00123456})})
        << imageOf(2, 1, {qRgb(255, 0, 0), qRgb(0x12, 0x34, 0x56)});
    QTest::newRow("16-bit 4-4-4-4 alpha bit fields")
        << rawBmpFile({40, 2, 1, 16, 6, {0x0f00, 0x00f0, 0x000f, 0xf000}, {}, -1, le16s({0xff00, 0x8123})})
        << imageOf(2, 1, {qRgb(255, 0, 0), qRgba(0x11, 0x22, 0x33, 0x88)});
    QTest::newRow("32-bit plain ignores its fourth byte")
        << rawBmpFile({40, 2, 1, 32, 0, {}, {}, -1, le32s({0x00ff8040, 0x7f000000})})
        << imageOf(2, 1, {qRgb(255, 128, 64), black});
    QTest::newRow("16-bit top-down") << rawBmpFile({40, 1, -2, 16, 0, {}, {}, -1, le16s({0x7c00, 0, 0x001f, 0})})
                                     << imageOf(1, 2, {qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // 64 bits: linear light in 2.13 fixed point, shown as sRGB; out of
    // range values are clamped.
    QByteArray wide = le16s({0, 8192, 4096, 8192, 0xff9c, 10000, 0, 4096});
    QTest::newRow("64-bit linear") << rawBmpFile({40, 2, 1, 64, 0, {}, {}, -1, wide})
                                   << imageOf(2, 1, {qRgb(188, 255, 0), qRgba(0, 255, 0, 128)});

    // Palettes of every depth, of any length.
    QTest::newRow("2-bit") << rawBmpFile({40, 5, 1, 2, 0, {}, pal, -1, bytesOf({0x1b, 0x40, 0, 0})})
                           << imageOf(5, 1, {pal[0], pal[1], pal[2], pal[3], pal[1]});
    QTest::newRow("1-bit") << rawBmpFile({40, 3, 1, 1, 0, {}, {white, black}, -1, bytesOf({0xa0, 0, 0, 0})})
                           << imageOf(3, 1, {black, white, black});
    QTest::newRow("8-bit palette shorter than its indices")
        << rawBmpFile({40, 3, 1, 8, 0, {}, {pal[1], pal[2]}, -1, bytesOf({1, 0, 7, 0})})
        << imageOf(3, 1, {pal[2], pal[1], pal[1]});
    QList<QRgb> long300 = testPalette(300);
    QTest::newRow("8-bit palette of 300 entries")
        << rawBmpFile({40, 2, 1, 8, 0, {}, long300, -1, bytesOf({255, 3, 0, 0})})
        << imageOf(2, 1, {long300[255], long300[3]});
    QTest::newRow("8-bit palette claiming more than the file")
        << rawBmpFile({40, 3, 1, 8, 0, {}, {pal[1], pal[2]}, 0x7fffffff, bytesOf({1, 0, 9, 0})})
        << imageOf(3, 1, {pal[2], pal[1], pal[1]});

    // OS/2: three-byte palette entries in 1.x; 2.x headers of 16 and 64 bytes.
    QTest::newRow("OS/2 1.x 24-bit, padded rows")
        << rawBmpFile({12, 3, 2, 24, 0, {}, {}, -1,
                       bytesOf({0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 9, 9, 9, 0, 0, 0})})
        << imageOf(3, 2, {white, black, qRgb(9, 9, 9), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)});
    QTest::newRow("OS/2 1.x 8-bit") << rawBmpFile({12, 2, 1, 8, 0, {}, pal, -1, bytesOf({3, 1, 0, 0})})
                                    << imageOf(2, 1, {pal[3], pal[1]});
    QTest::newRow("OS/2 2.x 64-byte header") << rawBmpFile({64, 2, 1, 8, 0, {}, pal, -1, bytesOf({2, 0, 0, 0})})
                                             << imageOf(2, 1, {pal[2], pal[0]});
    QTest::newRow("OS/2 2.x 16-byte header") << rawBmpFile({16, 2, 1, 24, 0, {}, {}, -1, bytesOf({1, 2, 3, 4, 5, 6, 0, 0})})
                                             << imageOf(2, 1, {qRgb(3, 2, 1), qRgb(6, 5, 4)});
}

void TestPicturePixels::bitmapColoursAreExact()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    const QString path = dir_.filePath("colours.bmp");
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const auto picture = platform::loadPicture(path);
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), expected.size());
    const auto image = picture->renderNatural();
    QVERIFY(image);
    const QString wrong = mismatch(*image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(TestPicturePixels)
#include "tst_picture_pixels.moc"
