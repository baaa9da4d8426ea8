// The frames of animated GIF, WebP and AVIF files on the real readers: how
// many, their size, their colours in order, how long each stays, and the
// first again after the last; and the files that give no animation.
#include "modern_picture_files.h"
#include "picture_files.h"
#include "platform/animations.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace picturefiles;

namespace {

// 40 x 30 pixels, so the sample points (0,0), (20,15) and (39,29) in frames() are the top-left
// corner, the middle and the bottom-right corner.
const QSize kFrameSize(40, 30);
// Three plain frames, far apart in colour.
const QList<QRgb> kColours{qRgb(200, 30, 10), qRgb(20, 180, 60), qRgb(40, 70, 220)};

// One RGB32 frame per entry of kColours, in the same order, as input for the WebP and AVIF
// encoders.
QList<QImage> plainFrames()
{
    QList<QImage> frames;
    for (QRgb colour : kColours) {
        QImage frame(kFrameSize, QImage::Format_RGB32);
        frame.fill(colour);
        frames.append(frame);
    }
    return frames;
}

QByteArray animatedGif()
{
    // A delay of 20 centiseconds is the 200 ms that frames() expects from every frame.
    GifOptions gif;
    gif.delayCentiseconds = 20;
    for (int index = 0; index < kColours.size(); ++index) {
        // Frame i fills all of its pixels with palette index i, so the frame order follows the
        // palette order.
        Indexed frame{kFrameSize.width(), kFrameSize.height(), testPalette(kColours.size()), {}};
        // The count is width times height, 40 * 30 = 1200 bytes, computed as qsizetype.
        frame.pixels.fill(quint8(index), qsizetype(kFrameSize.width()) * kFrameSize.height());
        gif.frames.append(frame);
    }
    return gifFile(gif);
}

// Near enough for a lossy encoder's flat colour.
bool near(QRgb seen, QRgb wanted)
{
    // Each channel may differ by at most 6. For example, a red of 206 still matches 200.
    return std::abs(qRed(seen) - qRed(wanted)) <= 6 && std::abs(qGreen(seen) - qGreen(wanted)) <= 6
        && std::abs(qBlue(seen) - qBlue(wanted)) <= 6;
}

} // namespace

class TestAnimations : public QObject {
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void noAnimation_data();
    void noAnimation();

private:
    // Writes the bytes under the given name in the temporary directory and returns that path. A
    // failed write only warns, so the later open is what fails the test.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir dir_;
};

void TestAnimations::frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("loops");
    // All three rows expect a loop count of -1.
    QTest::newRow("GIF") << "a.gif" << animatedGif() << -1;
    QTest::newRow("WebP") << "a.webp" << animatedWebp(plainFrames(), 200) << -1;
    QTest::newRow("AVIF") << "a.avif" << animatedAvif(plainFrames(), 200) << -1;
}

void TestAnimations::frames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, loops);
    QVERIFY(!bytes.isEmpty());
    const std::unique_ptr<platform::Animation> animation = platform::openAnimation(write(name, bytes));
    QVERIFY(animation);
    QCOMPARE(animation->size(), kFrameSize);
    QCOMPARE(animation->frameCount(), 3);
    QCOMPARE(animation->loopCount(), loops);
    // Twice round: red, green, blue, then red again.
    for (int i = 0; i < 7; ++i) {
        // Seven calls give i = 0..6, and i % 3 selects red, green, blue, red, green, blue, red.
        // The seventh call checks that nextFrame() starts again at the first frame after the last.
        const std::optional<platform::Animation::Frame> frame = animation->nextFrame();
        QVERIFY2(frame, qPrintable(QString::number(i)));
        QCOMPARE(frame->image.size(), kFrameSize);
        QCOMPARE(frame->delayMs, 200);
        for (const QPoint at : {QPoint(0, 0), QPoint(20, 15), QPoint(39, 29)}) {
            const QRgb seen = frame->image.pixel(at);
            QVERIFY2(near(seen, kColours[i % 3]), qPrintable(QStringLiteral("frame %1 at %2,%3: %4")
                                                                  .arg(i).arg(at.x()).arg(at.y())
                                                                  .arg(QColor(seen).name())));
        }
    }
}

void TestAnimations::noAnimation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frames"); // 0: nothing opens
    QImage still(kFrameSize, QImage::Format_RGB32);
    still.fill(kColours[0]);
    // These are whole files with a 100 ms delay. Their halves and the misnamed copy are built from
    // them below.
    const QByteArray avif = animatedAvif(plainFrames(), 100);
    const QByteArray webp = animatedWebp(plainFrames(), 100);
    QTest::newRow("a still WebP: one frame") << "s.webp" << qtFile(still, "webp") << 1;
    QTest::newRow("a still AVIF: one frame") << "s.avif" << animatedAvif({still}, 100) << 1;
    QTest::newRow("a PNG is never an animation") << "s.png" << qtFile(still, "png") << 0;
    // left() keeps the first half of the bytes; for example, a 1000-byte file keeps 500.
    QTest::newRow("an AVIF cut short") << "c.avif" << avif.left(avif.size() / 2) << 0;
    QTest::newRow("a WebP cut short") << "c.webp" << webp.left(webp.size() / 2) << 0;
    // Whole AVIF bytes under a .gif name must still give no animation.
    QTest::newRow("an AVIF named .gif") << "x.gif" << avif << 0;
    QTest::newRow("not a picture at all") << "n.avif" << QByteArray("not a picture") << 0;
}

void TestAnimations::noAnimation()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);
    const std::unique_ptr<platform::Animation> animation = platform::openAnimation(write(name, bytes));
    // A null result counts as zero frames. A row expecting 0 therefore passes only when
    // openAnimation returns nothing.
    QCOMPARE(animation ? animation->frameCount() : 0, frames);
    if (animation) {
        const auto frame = animation->nextFrame();
        QVERIFY(frame);
        // Only the middle pixel of the first frame is checked. Every frame source in these rows
        // starts with kColours[0].
        QVERIFY(near(frame->image.pixel(20, 15), kColours[0]));
    }
}

QTEST_MAIN(TestAnimations)
#include "tst_animations.moc"
