// Photos the right way up: a JPEG whose Exif block carries an orientation
// tag opens at its displayed size and renders turned, for each of the eight
// orientations and both byte orders of the Exif block; a tag that cannot be
// believed leaves the photo as stored.
#include "picture_files.h"
#include "platform/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using platform::loadPicture;
using Turn = QImageIOHandler::Transformations;

namespace {

// Four plain quarters, far apart in colour, so that each corner of a
// rendering tells where that corner of the stored picture went.
const QRgb kRed = qRgb(220, 20, 20);
const QRgb kGreen = qRgb(20, 200, 20);
const QRgb kBlue = qRgb(20, 20, 220);
const QRgb kYellow = qRgb(230, 230, 30);
const QSize kStored(128, 64); // wider than high: a quarter turn shows in the size

QImage storedQuarters(QSize size = kStored)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool right = x >= image.width() / 2, bottom = y >= image.height() / 2;
            image.setPixel(x, y, bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed));
        }
    return image;
}

enum class Cut { Whole, InsideTheEntry };

// An Exif APP1 segment whose first directory holds one entry, the
// orientation as a SHORT, in the byte order asked for ("II" or "MM").
// Cut short, it ends in the middle of that entry, its length saying so.
QByteArray exifSegment(bool bigEndian, int orientation, Cut cut = Cut::Whole)
{
    QByteArray tiff;
    auto put16 = [&](quint16 v) {
        char b[2];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 2);
    };
    auto put32 = [&](quint32 v) {
        char b[4];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 4);
    };
    tiff.append(bigEndian ? "MM" : "II");
    put16(42);
    put32(8);       // the first directory follows the header
    put16(1);       // one entry
    put16(0x0112);  // orientation
    put16(3);       // SHORT
    put32(1);       // one value, held in the first half of the value field
    put16(quint16(orientation));
    put16(0);
    put32(0);       // no next directory
    if (cut == Cut::InsideTheEntry)
        tiff.truncate(8 + 2 + 6);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((body.size() + 2) >> 8));
    segment.append(char((body.size() + 2) & 0xff));
    return segment + body;
}

QByteArray withSegment(const QByteArray& jpeg, const QByteArray& segment)
{
    return jpeg.left(2) + segment + jpeg.mid(2); // right after the start marker
}

struct Corners {
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};

QString cornerMismatch(const QImage& image, const Corners& expected)
{
    const QList<QPair<QPoint, QRgb>> corners{
        {{0, 0}, expected.topLeft},
        {{image.width() - 1, 0}, expected.topRight},
        {{0, image.height() - 1}, expected.bottomLeft},
        {{image.width() - 1, image.height() - 1}, expected.bottomRight}};
    for (const auto& [at, want] : corners) {
        const QRgb got = image.pixel(at);
        if (qAbs(qRed(got) - qRed(want)) > 40 || qAbs(qGreen(got) - qGreen(want)) > 40
            || qAbs(qBlue(got) - qBlue(want)) > 40)
            return QStringLiteral("corner (%1,%2) of %3x%4 is #%5, expected #%6")
                .arg(at.x()).arg(at.y()).arg(image.width()).arg(image.height())
                .arg(got & 0xffffff, 6, 16, QChar(u'0')).arg(want & 0xffffff, 6, 16, QChar(u'0'));
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Corners)

class TestPictureOrientation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void turnsTheWayTheTagSays_data();
    void turnsTheWayTheTagSays();
    void unbelievableTagsShowAsStored_data();
    void unbelievableTagsShowAsStored();
    void turnedPhotoPreviewDecodesReduced_data();
    void turnedPhotoPreviewDecodesReduced();

private:
    QString put(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("photo%1.jpg").arg(++count_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir dir_;
    int count_ = 0;
    QByteArray plain_ = picturefiles::jpegFile(storedQuarters(), 95);
};

void TestPictureOrientation::initTestCase()
{
    QVERIFY(dir_.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
}

void TestPictureOrientation::turnsTheWayTheTagSays_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QSize>("displayed");
    QTest::addColumn<Corners>("corners");
    // Stored: red top left, green top right, blue bottom left, yellow bottom right.
    const QSize wide(128, 64), high(64, 128);
    const struct {
        int tag;
        Turn turn;
        QSize displayed;
        Corners corners;
    } rows[] = {
        {1, QImageIOHandler::TransformationNone, wide, {kRed, kGreen, kBlue, kYellow}},
        {2, QImageIOHandler::TransformationMirror, wide, {kGreen, kRed, kYellow, kBlue}},
        {3, QImageIOHandler::TransformationRotate180, wide, {kYellow, kBlue, kGreen, kRed}},
        {4, QImageIOHandler::TransformationFlip, wide, {kBlue, kYellow, kRed, kGreen}},
        {5, QImageIOHandler::TransformationFlipAndRotate90, high, {kRed, kBlue, kGreen, kYellow}},
        {6, QImageIOHandler::TransformationRotate90, high, {kBlue, kRed, kYellow, kGreen}},
        {7, QImageIOHandler::TransformationMirrorAndRotate90, high, {kYellow, kGreen, kBlue, kRed}},
        {8, QImageIOHandler::TransformationRotate270, high, {kGreen, kYellow, kRed, kBlue}},
    };
    for (bool bigEndian : {false, true})
        for (const auto& row : rows)
            QTest::addRow("orientation %d, %s", row.tag, bigEndian ? "big-endian" : "little-endian")
                << bigEndian << row.tag << int(row.turn) << row.displayed << row.corners;
}

void TestPictureOrientation::turnsTheWayTheTagSays()
{
    QFETCH(bool, bigEndian);
    QFETCH(int, tag);
    QFETCH(int, turn);
    QFETCH(QSize, displayed);
    QFETCH(Corners, corners);

    const auto picture = loadPicture(put(withSegment(plain_, exifSegment(bigEndian, tag))));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), displayed);
    QCOMPARE(picture->storedSize(), kStored);
    QCOMPARE(int(picture->orientation()), turn);

    // At the natural size (a whole decode) and at an eighth of it (the
    // reduced decode kept from the opening, which serves previews).
    const auto whole = picture->renderNatural();
    QVERIFY(whole);
    QCOMPARE(whole->size(), displayed);
    QCOMPARE(cornerMismatch(*whole, corners), QString());
    const auto eighth = picture->render(displayed / 8);
    QVERIFY(eighth);
    QCOMPARE(eighth->size(), displayed / 8);
    QCOMPARE(cornerMismatch(*eighth, corners), QString());
    // A box of another shape: stretched, still turned.
    const auto stretched = picture->render(QSize(40, 40));
    QVERIFY(stretched);
    QCOMPARE(stretched->size(), QSize(40, 40));
    QCOMPARE(cornerMismatch(*stretched, corners), QString());
}

void TestPictureOrientation::unbelievableTagsShowAsStored_data()
{
    QTest::addColumn<QByteArray>("segment");
    for (bool bigEndian : {false, true}) {
        const char* order = bigEndian ? "big-endian" : "little-endian";
        QTest::addRow("value 0, %s", order) << exifSegment(bigEndian, 0);
        QTest::addRow("value 9, %s", order) << exifSegment(bigEndian, 9);
        QTest::addRow("value 0x106, %s", order) << exifSegment(bigEndian, 0x106);
        QTest::addRow("cut inside the entry, %s", order) << exifSegment(bigEndian, 6, Cut::InsideTheEntry);
    }
    QTest::newRow("no Exif block") << QByteArray();
    QByteArray badOrder = exifSegment(false, 6);
    badOrder[10] = 'X'; // "XI": neither byte order
    QTest::newRow("unknown byte order") << badOrder;
    QByteArray farDirectory = exifSegment(true, 6);
    farDirectory[14] = char(0x7f); // the first directory lies far past the end
    QTest::newRow("directory past the end") << farDirectory;
}

void TestPictureOrientation::unbelievableTagsShowAsStored()
{
    QFETCH(QByteArray, segment);

    const auto picture = loadPicture(put(withSegment(plain_, segment)));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), kStored);
    QCOMPARE(picture->storedSize(), kStored);
    QCOMPARE(int(picture->orientation()), int(QImageIOHandler::TransformationNone));
    const auto whole = picture->renderNatural();
    QVERIFY(whole);
    QCOMPARE(cornerMismatch(*whole, {kRed, kGreen, kBlue, kYellow}), QString());
}

void TestPictureOrientation::turnedPhotoPreviewDecodesReduced_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("an eighth: the decode kept from the opening") << QSize(375, 500);
    QTest::newRow("a quarter: decoded reduced by libjpeg") << QSize(740, 987);
    QTest::newRow("squeezed") << QSize(300, 300);
}

void TestPictureOrientation::turnedPhotoPreviewDecodesReduced()
{
    QFETCH(QSize, size);
    // A 12-megapixel photo taken with the camera upright (orientation 6).
    static const QByteArray photo = withSegment(picturefiles::jpegFile(storedQuarters(QSize(4000, 3000)), 90),
                                                exifSegment(true, 6));
    const auto picture = loadPicture(put(photo));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize(), QSize(3000, 4000));
    QCOMPARE(picture->storedSize(), QSize(4000, 3000));

    // Too little memory for the whole photo: only a reduced decode renders.
    const int oldLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(40);
    const auto whole = picture->renderNatural();
    const auto preview = picture->render(size);
    QImageReader::setAllocationLimit(oldLimit);
    QVERIFY(!whole);
    QVERIFY(preview);
    QCOMPARE(preview->size(), size);
    QCOMPARE(cornerMismatch(*preview, {kBlue, kRed, kYellow, kGreen}), QString());
}

QTEST_MAIN(TestPictureOrientation)
#include "tst_picture_orientation.moc"
