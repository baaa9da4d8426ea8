// The thumbnail cache: the fitting rule, the cache files written by a real
// build over real pictures (read back with a plain bitmap reader), the
// stock squares, and what the build does with pictures, folders and files
// that fail.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/thumbnails_part.h"
#include "model/listing.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QProgressBar>
#include <QScrollBar>
#include <QtEndian>
#include <QtTest>

using namespace app;
using namespace model;
using thumbnails::Stock;

namespace {
// A 24-bit uncompressed bitmap read by hand, as any other program would.
struct PlainBitmap {
    QByteArray bytes;
    // BMP stores its numbers little-endian.
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    // Offsets 18 and 22 hold the width and height in the BMP info header.
    int width() const { return int(u32(18)); }
    int height() const { return int(u32(22)); }
    QColor pixel(int x, int y) const
    {
        // Rows are padded to a multiple of 4 bytes: 150 * 3 = 450, (450 + 3) & ~3 = 452.
        const int stride = (width() * 3 + 3) & ~3;
        // u32(10) is the offset of the pixel data. Rows are stored bottom-up, so row y is found at
        // height - 1 - y.
        const char* p = bytes.constData() + u32(10) + stride * (height() - 1 - y) + 3 * x;
        // Pixels are stored blue, green, red.
        return QColor(uchar(p[2]), uchar(p[1]), uchar(p[0]));
    }
};
} // namespace

class TestThumbnailCache : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fittingRule_data();
    void fittingRule();
    void cacheFileNames();
    void cacheFilesHoldTheFittedPicture();
    void stockPictures_data();
    void stockPictures();
    void brokenPictureAndUnknownKind();
    void stalePositionsStay();
    void missingCacheFolderIsCreated();
    void unwritableCacheFiles();
    void embeddedThumbnail_data();
    void embeddedThumbnail();
    void closingDuringABuild();
    void newListingDuringABuild();

private:
    // Returns null when the window is never exposed; callers check it with QVERIFY.
    std::unique_ptr<app::Program> start(const QByteArray& pattern = "*.*");
    // Enters the view and waits until its build has written every entry.
    bool enterThumbnails()
    {
        app_->runCommand(Action::Thumbnails, Origin::Menu);
        return buildEnded();
    }
    bool buildEnded() const
    {
        return QTest::qWaitFor([this] { return !app_->thumbnails().view.building(); }, 60000);
    }
    QString cacheFile(int position) const
    {
        return core::joinPath(env_->entry(core::ProgramFile::ThumbnailFolder), thumbnails::cacheFileName(position));
    }
    // Reads the whole file on each call.
    PlainBitmap cached(int position) const { return PlainBitmap{testing::TestEnv::contentOf(cacheFile(position))}; }

    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestThumbnailCache::init()
{
    // init runs before each test, so each one gets a fresh environment and folder.
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Photos";
    QDir().mkpath(dir_);
}

void TestThumbnailCache::cleanup()
{
    // The program is ended before the environment it runs in.
    app_.reset();
    env_.reset();
}

std::unique_ptr<app::Program> TestThumbnailCache::start(const QByteArray& pattern)
{
    auto program = env_->startIn(dir_, pattern);
    program->window().show();
    if (!QTest::qWaitForWindowExposed(&program->window()))
        return nullptr;
    return program;
}

void TestThumbnailCache::fittingRule_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QRect>("place");
    // A picture within 150 x 150 is not scaled, only centred: (150 - 100) / 2 = 25 and (150 - 80)
    // / 2 = 35.
    QTest::newRow("small") << QSize(100, 80) << QRect(25, 35, 100, 80);
    QTest::newRow("150 wide") << QSize(150, 100) << QRect(0, 25, 150, 100);
    QTest::newRow("149 x 150") << QSize(149, 150) << QRect(0, 0, 149, 150);
    QTest::newRow("151 square") << QSize(151, 151) << QRect(0, 0, 150, 150);
    QTest::newRow("300 x 200") << QSize(300, 200) << QRect(0, 25, 150, 100);
    // 480 * 150 / 640 is 112.5, giving 112; the top is (150 - 112) / 2 = 19.
    QTest::newRow("640 x 480") << QSize(640, 480) << QRect(0, 19, 150, 112);
    QTest::newRow("480 x 640") << QSize(480, 640) << QRect(19, 0, 112, 150);
    QTest::newRow("200 x 150") << QSize(200, 150) << QRect(0, 19, 150, 112);
    // 333 * 150 / 1000 is 49.95, giving 49; the top is (150 - 49) / 2 = 50.
    QTest::newRow("1000 x 333") << QSize(1000, 333) << QRect(0, 50, 150, 49);
    // The short side becomes 1 and is centred at (150 - 1) / 2 = 74.
    QTest::newRow("1 x 1000") << QSize(1, 1000) << QRect(74, 0, 1, 150);
    QTest::newRow("20000 x 1") << QSize(20000, 1) << QRect(0, 74, 150, 1);
    // The ratio's clamps: shapes beyond 150 : 1 keep a one-pixel side.
    QTest::newRow("1 x 100000") << QSize(1, 100000) << QRect(74, 0, 1, 150);
    QTest::newRow("151 x 1") << QSize(151, 1) << QRect(0, 74, 150, 1);
    // 2 * 150 / 301 is just under 1, and it is kept at 1.
    QTest::newRow("2 x 301") << QSize(2, 301) << QRect(74, 0, 1, 150);
    // Treated as 1 x 1, centred at 74, 74.
    QTest::newRow("zero side taken as 1") << QSize(0, 0) << QRect(74, 74, 1, 1);
}

void TestThumbnailCache::fittingRule()
{
    QFETCH(QSize, natural);
    QFETCH(QRect, place);
    QCOMPARE(thumbnails::fitThumbnail(natural), place);
}

void TestThumbnailCache::cacheFileNames()
{
    QCOMPARE(thumbnails::cacheFileName(0), QStringLiteral(" 0BRK.bmp"));
    QCOMPARE(thumbnails::cacheFileName(12), QStringLiteral(" 12BRK.bmp"));
}

void TestThumbnailCache::cacheFilesHoldTheFittedPicture()
{
    // Real decoders: a JPEG far larger than the thumbnail (decoded at a
    // reduced scale), a small bitmap, a tall DIB, and a .jpeg name.
    QVERIFY(testing::writePicture(dir_ + "/a.jpg", QSize(2000, 1500), QColor(0, 0, 255), "JPEG"));
    QVERIFY(testing::writePicture(dir_ + "/b.bmp", QSize(100, 80), QColor(0, 200, 0)));
    QVERIFY(testing::writePicture(dir_ + "/c.dib", QSize(480, 640), QColor(255, 255, 0), "BMP"));
    QVERIFY(testing::writePicture(dir_ + "/d.jpeg", QSize(300, 200), QColor(255, 0, 0), "JPEG"));
    app_ = start();
    QVERIFY(app_);
    QVERIFY(enterThumbnails());

    const PlainBitmap a = cached(0);
    // The file header checks: the "BM" magic and, at offset 2, the whole file size.
    QCOMPARE(a.bytes.left(2), QByteArray("BM"));
    QCOMPARE(a.u32(2), quint32(a.bytes.size()));
    QCOMPARE(a.bytes.size(), 54 + 452 * 150); // rows padded to 4 bytes
    // The pixels start at 54, that is 14 bytes of file header and 40 of info header.
    QCOMPARE(a.u32(10), 54u);
    QCOMPARE(a.u32(14), 40u);
    QCOMPARE(a.width(), 150);
    QCOMPARE(a.height(), 150); // positive: bottom-up rows
    // One plane, 24 bits per pixel.
    QCOMPARE(a.u16(26), quint16(1));
    QCOMPARE(a.u16(28), quint16(24));
    QCOMPARE(a.u32(30), 0u); // uncompressed

    struct Expect {
        int position;
        QRect place;
        QColor colour;
    };
    // c.dib is 480 x 640, the tall case, and is placed at 19, 0, 112 x 150.
    const Expect expected[] = {
        {0, QRect(0, 19, 150, 112), QColor(0, 0, 255)},
        {1, QRect(25, 35, 100, 80), QColor(0, 200, 0)},
        {2, QRect(19, 0, 112, 150), QColor(255, 255, 0)},
        {3, QRect(0, 25, 150, 100), QColor(255, 0, 0)},
    };
    const thumbnails::ThumbnailTables& tables = app_->thumbnails().view.tables();
    for (const Expect& e : expected) {
        const PlainBitmap b = cached(e.position);
        QCOMPARE(b.width(), 150);
        QCOMPARE(tables.fittedWidths[std::size_t(e.position)], e.place.width());
        QCOMPARE(tables.fittedHeights[std::size_t(e.position)], e.place.height());
        const auto near = [](QColor x, QColor y) {
            return std::abs(x.red() - y.red()) < 24 && std::abs(x.green() - y.green()) < 24
                && std::abs(x.blue() - y.blue()) < 24;
        };
        // Inside the rectangle the picture, at its edges too; outside black.
        for (QPoint p : {e.place.topLeft(), e.place.bottomRight(), e.place.center()})
            QVERIFY2(near(b.pixel(p.x(), p.y()), e.colour), qPrintable(QString::number(e.position)));
        // A left bar means bars on both sides; the pixel just outside each edge must be black.
        if (e.place.left() > 0) {
            QCOMPARE(b.pixel(e.place.left() - 1, e.place.center().y()), QColor(Qt::black));
            QCOMPARE(b.pixel(e.place.right() + 1, e.place.center().y()), QColor(Qt::black));
        }
        if (e.place.top() > 0) {
            QCOMPARE(b.pixel(e.place.center().x(), e.place.top() - 1), QColor(Qt::black));
            QCOMPARE(b.pixel(e.place.center().x(), e.place.bottom() + 1), QColor(Qt::black));
        }
    }
    // The bar ran to the count and is hidden again; the scroll range is set.
    QCOMPARE(app_->controls().thumbnailProgress->maximum(), 4);
    QCOMPARE(app_->controls().thumbnailProgress->value(), 4);
    QVERIFY(app_->controls().thumbnailProgress->isHidden());
    // The scroll maximum is the count minus one.
    QCOMPARE(app_->controls().pageScrollBar->maximum(), 3);
}

void TestThumbnailCache::stockPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("stock");
    for (const char* name : {"song.mid", "song.midi", "memo.wav"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(Stock::Audio);
    for (const char* name : {"clip.avi", "clip.mpeg", "clip.mpg", "clip.ivf"})
        QTest::newRow(name) << QString::fromUtf8(name) << int(Stock::Video);
}

void TestThumbnailCache::stockPictures()
{
    QFETCH(QString, name);
    QFETCH(int, stock);
    // Whatever the content: here, a picture's.
    QVERIFY(testing::writePicture(dir_ + "/" + name, QSize(40, 40), Qt::green, "BMP"));
    // z.bmp sorts after the stock file's name, which keeps the stock file at position 0.
    QVERIFY(testing::writePicture(dir_ + "/z.bmp", QSize(40, 40), Qt::green));
    app_ = start();
    QVERIFY(app_);
    QVERIFY(enterThumbnails());
    const QImage square = thumbnails::stockThumbnail(Stock(stock));
    QCOMPARE(testing::TestEnv::contentOf(cacheFile(0)), thumbnails::bitmapBytes(square));
    // A stock square fills the whole cell width.
    QCOMPARE(app_->thumbnails().view.tables().fittedWidths[0], 150);
    // Two lines of white text on black, one in each half.
    const PlainBitmap b = cached(0);
    // Scans the rows from top to bottom - 1 for any bright pixel.
    auto whiteIn = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 150; ++x)
                if (b.pixel(x, y).lightness() > 200)
                    return true;
        return false;
    };
    QCOMPARE(b.pixel(0, 0), QColor(Qt::black));
    QVERIFY(whiteIn(0, 75));
    QVERIFY(whiteIn(75, 150));
    // Audio and video differ.
    const Stock other = Stock(stock) == Stock::Audio ? Stock::Video : Stock::Audio;
    // Audio and video must draw differently.
    QVERIFY(thumbnails::stockThumbnail(other) != square);
}

void TestThumbnailCache::brokenPictureAndUnknownKind()
{
    testing::TestEnv::put(dir_ + "/a.jpg", QByteArray("\xff\xd8\xff\xe0 not a photo", 17));
    // A .psd name is listed by the pattern below but is of no kind the build decodes, so it gets
    // the unknown square.
    testing::TestEnv::put(dir_ + "/b.psd", "an unlisted kind");
    QVERIFY(testing::writePicture(dir_ + "/c.bmp", QSize(150, 150), Qt::blue));
    // An earlier, longer listing left pictures at these positions.
    testing::TestEnv::put(cacheFile(0), "stale");
    testing::TestEnv::put(cacheFile(1), "stale");
    app_ = start("*.jpg;*.psd;*.bmp");
    QVERIFY(app_);
    QVERIFY(enterThumbnails());
    // The undecodable JPEG gets the broken square, and the .psd the unknown one.
    QCOMPARE(testing::TestEnv::contentOf(cacheFile(0)), thumbnails::bitmapBytes(thumbnails::stockThumbnail(Stock::Broken)));
    QCOMPARE(testing::TestEnv::contentOf(cacheFile(1)), thumbnails::bitmapBytes(thumbnails::stockThumbnail(Stock::Unknown)));
    QCOMPARE(app_->thumbnails().view.tables().fittedWidths[0], 150);
    QCOMPARE(app_->thumbnails().view.tables().fittedHeights[0], 150);
    // The build went on past them.
    QCOMPARE(cached(2).pixel(75, 75), QColor(Qt::blue));
    // The bar counts all three entries, the failed ones too.
    QCOMPARE(app_->controls().thumbnailProgress->value(), 3);
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestThumbnailCache::stalePositionsStay()
{
    for (int i = 0; i < 30; ++i)
        QVERIFY(testing::writePicture(dir_ + QStringLiteral("/long/p%1.bmp").arg(i, 2, 10, QLatin1Char('0')),
                                      QSize(8, 8), Qt::white));
    for (int i = 0; i < 10; ++i)
        QVERIFY(testing::writePicture(dir_ + QStringLiteral("/short/q%1.bmp").arg(i), QSize(8, 8), Qt::red));
    // The program starts in the 30-entry folder.
    dir_ += "/long";
    app_ = start();
    QVERIFY(app_);
    QVERIFY(enterThumbnails());
    // The last of the 30 positions was written.
    QVERIFY(QFileInfo::exists(cacheFile(29)));
    // The grid shows: a new folder rebuilds at once.
    QVERIFY(app_->listing().setFolder(env_->home + "/Photos/short"));
    QVERIFY(buildEnded());
    QCOMPARE(app_->listing().count(), 10);
    QCOMPARE(cached(9).pixel(74, 74), QColor(Qt::red));
    // Positions 10..29 keep the long listing's white pictures: a shorter listing neither deletes
    // nor rewrites them.
    for (int i = 10; i < 30; ++i)
        QCOMPARE(cached(i).pixel(74, 74), QColor(Qt::white));
    // The maximum is 10 - 1.
    QCOMPARE(app_->controls().pageScrollBar->maximum(), 9);
    QVERIFY(app_->controls().pageScrollBar->isHidden());
}

void TestThumbnailCache::missingCacheFolderIsCreated()
{
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(20, 20), Qt::red));
    app_ = start();
    QVERIFY(app_);
    // The cache folder is removed after start and before the view is entered, so the build itself
    // must create it.
    QDir(env_->entry(core::ProgramFile::ThumbnailFolder)).removeRecursively();
    QVERIFY(enterThumbnails());
    // A 20 x 20 picture is centred at 65..84, which covers 74.
    QCOMPARE(cached(0).pixel(74, 74), QColor(Qt::red));
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestThumbnailCache::unwritableCacheFiles()
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        QVERIFY(testing::writePicture(dir_ + "/" + name, QSize(150, 150), Qt::green));
    app_ = start();
    QVERIFY(app_);
    // A folder where the files of positions 0 and 2 go: nothing can write
    // them, even with every right (tests may run as root).
    testing::TestEnv::put(cacheFile(0) + "/x", "");
    testing::TestEnv::put(cacheFile(2) + "/x", "");
    QVERIFY(enterThumbnails());
    // The build went on, the cells draw black, the others their picture,
    // and the user hears of it once.
    const QImage grid = app_->controls().thumbnailGrid->content();
    // One point in each of the first three cells, 152 pixels apart.
    QCOMPARE(grid.pixelColor(80, 90), QColor(Qt::black));
    QCOMPARE(grid.pixelColor(232, 90), QColor(Qt::green));
    QCOMPARE(grid.pixelColor(384, 90), QColor(Qt::black));
    QCOMPARE(app_->controls().thumbnailProgress->value(), 3);
    // Two failed files bring one message, not one per file.
    QCOMPARE(env_->boxes.asked().size(), 1);
    QCOMPARE(env_->boxes.asked().first().title, QStringLiteral("Message Brannock"));
    QCOMPARE(env_->boxes.asked().first().icon, platform::BoxIcon::Warning);

    // A cache folder that is a file: every cell black, still one message.
    env_->boxes.forget();
    QDir(env_->entry(core::ProgramFile::ThumbnailFolder)).removeRecursively();
    // chopped(1) drops the folder entry's last character, so the plain file takes the folder's own
    // path.
    testing::TestEnv::put(env_->entry(core::ProgramFile::ThumbnailFolder).chopped(1), "in the way");
    // Refresh rebuilds every position, and each of them now fails.
    app_->runCommand(Action::Refresh, Origin::Menu);
    QVERIFY(buildEnded());
    QCOMPARE(app_->controls().thumbnailGrid->content().pixelColor(232, 90), QColor(Qt::black));
    // After forget(), a build with all files failing still brings one message.
    QCOMPARE(env_->boxes.asked().size(), 1);
}

void TestThumbnailCache::embeddedThumbnail_data()
{
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("embedded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation"); // Exif's, 0 for none
    QTest::addColumn<bool>("used");
    QTest::addColumn<QRect>("place");
    // These are the places of a 4:3 photo and of a 3:4 one.
    const QRect wide(0, 19, 150, 112), tall(19, 0, 112, 150);
    // An embedded thumbnail of the photo's shape with a long side of at least 150 is used.
    QTest::newRow("same shape, 160 x 120") << QSize(1600, 1200) << QSize(160, 120) << "a.jpg" << 0 << true << wide;
    QTest::newRow("same shape, 200 x 150") << QSize(1600, 1200) << QSize(200, 150) << "a.jpeg" << 0 << true << wide;
    QTest::newRow("same shape, long side 150")
        << QSize(1600, 1200) << QSize(150, 112) << "a.jpg" << 0 << true << wide;
    // The long side of 120 is under 150, so the photo itself is decoded.
    QTest::newRow("same shape, too small") << QSize(1600, 1200) << QSize(120, 90) << "a.jpg" << 0 << false << wide;
    // The shape differs from the photo's, so the photo is used, and its place follows the photo.
    QTest::newRow("square thumbnail") << QSize(1600, 1200) << QSize(160, 160) << "a.jpg" << 0 << false << wide;
    // The shapes differ, so the place comes from the 3:2 photo: 150 x 100 at top 25.
    QTest::newRow("4:3 thumbnail of a 3:2 photo")
        << QSize(1500, 1000) << QSize(160, 120) << "a.jpg" << 0 << false << QRect(0, 25, 150, 100);
    QTest::newRow("tall photo, tall thumbnail") << QSize(1200, 1600) << QSize(120, 160) << "a.jpg" << 0 << true << tall;
    // Stored sideways, both turned by the same tag.
    QTest::newRow("photo turned a quarter") << QSize(1600, 1200) << QSize(160, 120) << "a.jpg" << 6 << true << tall;
}

void TestThumbnailCache::embeddedThumbnail()
{
    QFETCH(QSize, photo);
    QFETCH(QSize, embedded);
    QFETCH(QString, name);
    QFETCH(int, orientation);
    QFETCH(bool, used);
    QFETCH(QRect, place);
    // The photo is blue, its Exif thumbnail red: the cell tells which one
    // the build used.
    QImage picture(photo, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage small(embedded, QImage::Format_RGB32);
    small.fill(Qt::red);
    testing::TestEnv::put(dir_ + "/" + name,
                          testing::withExifThumbnail(testing::jpegBytes(picture), testing::jpegBytes(small),
                                                     quint16(orientation)));
    app_ = start();
    QVERIFY(app_);
    QVERIFY(enterThumbnails());
    const thumbnails::ThumbnailTables& tables = app_->thumbnails().view.tables();
    QCOMPARE(tables.fittedWidths[0], place.width());
    QCOMPARE(tables.fittedHeights[0], place.height());
    const PlainBitmap b = cached(0);
    const QColor expected = used ? QColor(Qt::red) : QColor(Qt::blue);
    for (QPoint p : {place.topLeft(), place.bottomRight(), place.center()}) {
        const QColor c = b.pixel(p.x(), p.y());
        // Only red and blue are compared, which is enough to tell the two pictures apart.
        QVERIFY2(std::abs(c.red() - expected.red()) < 24 && std::abs(c.blue() - expected.blue()) < 24,
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
    // No bars inside the picture's place, black around it.
    if (place.top() > 0)
        QCOMPARE(b.pixel(75, place.top() - 1), QColor(Qt::black));
    if (place.left() > 0)
        QCOMPARE(b.pixel(place.left() - 1, 75), QColor(Qt::black));
}

void TestThumbnailCache::closingDuringABuild()
{
    // Sixty JPEGs keep the build running long enough for the close to arrive mid-build.
    for (int i = 0; i < 60; ++i)
        QVERIFY(testing::writePicture(dir_ + QStringLiteral("/p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                                      QSize(1200, 900), Qt::blue, "JPEG"));
    app_ = start();
    QVERIFY(app_);
    QSignalSpy ended(&app_->window(), &MainWindow::ended);
    // The window manager's close arrives while the build runs.
    QTimer::singleShot(0, &app_->window(), [window = &app_->window()] { window->close(); });
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    // Still building when the command returns, with the window not yet ended.
    QVERIFY(app_->thumbnails().view.building());
    QVERIFY(ended.isEmpty());
    QTRY_COMPARE(ended.size(), 1);
    // Ending the window also ended the build.
    QVERIFY(!app_->thumbnails().view.building());
    // The workers wrote nothing once the shutdown emptied the cache folder.
    QTRY_VERIFY_WITH_TIMEOUT(app_->thumbnails().view.buildIdle(), 60000);
    QCOMPARE(QDir(env_->entry(core::ProgramFile::ThumbnailFolder)).entryList(QDir::Files), QStringList());
}

void TestThumbnailCache::newListingDuringABuild()
{
    for (int i = 0; i < 40; ++i)
        QVERIFY(testing::writePicture(dir_ + QStringLiteral("/p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                                      QSize(1200, 900), Qt::blue, "JPEG"));
    const QString other = env_->home + "/Other";
    for (int i = 0; i < 3; ++i)
        QVERIFY(testing::writePicture(other + QStringLiteral("/q%1.bmp").arg(i), QSize(30, 30), Qt::red));
    app_ = start();
    QVERIFY(app_);
    // Something that is not user input lists another folder mid-build: the
    // newer build takes over, the older one stops.
    QTimer::singleShot(0, &app_->window(), [this, other] { app_->listing().setFolder(other); });
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    // The count becomes 3 once the queued call has run.
    QTRY_COMPARE(app_->listing().count(), 3);
    QVERIFY(buildEnded());
    QCOMPARE(int(app_->thumbnails().view.tables().fittedWidths.size()), 3);
    // A 30 x 30 picture keeps its natural width.
    QCOMPARE(app_->thumbnails().view.tables().fittedWidths[2], 30);
    QCOMPARE(app_->controls().pageScrollBar->maximum(), 2);
    // Cell 2 at x 384 holds a red picture, while cell 3, 152 pixels further, is past the end of
    // the listing and black.
    QCOMPARE(app_->controls().thumbnailGrid->content().pixelColor(384, 90), QColor(Qt::red));
    QCOMPARE(app_->controls().thumbnailGrid->content().pixelColor(536, 90), QColor(Qt::black));
    // The bar is hidden once the newer build has ended.
    QVERIFY(app_->controls().thumbnailProgress->isHidden());
}

QTEST_MAIN(TestThumbnailCache)
#include "tst_thumbnail_cache.moc"
