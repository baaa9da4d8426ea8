// The thumbnail cache built in the background: the page on screen first,
// placeholders that fill in, paging while it runs, a new listing or leaving
// the view stopping it, and a finished cache identical, byte for byte, to
// the one the one-pass build wrote.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/thumbnails_part.h"
#include "model/listing.h"
#include "thumbnails/thumbnail_build.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"
#include "ui/picture_box.h"

#include <QCryptographicHash>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace app;
using namespace model;
using thumbnails::Stock;

namespace {
// A picture whose every pixel differs from its neighbours, so that any
// change of scaling or placing changes the bytes.
QImage pattern(QSize size, int seed)
{
    // Each channel depends on x, y and the seed, so neighbouring pixels and different seeds
    // differ. For example, at x 1, y 0 with seed 1 the pixel is (38, 17, 4).
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 31) % 256, (y * 5 + seed * 17) % 256, ((x ^ y) * 3 + seed) % 256));
    return image;
}

QColor colourOf(int entry)
{
    // Red stays in 40..239, green in 51..250 and blue in 30..229. For example, entry 0 is (40,
    // 250, 30) and entry 1 is (45, 247, 41).
    return QColor(40 + (entry * 5) % 200, 250 - (entry * 3) % 200, 30 + (entry * 11) % 200);
}

bool near(QColor x, QColor y)
{
    // Each channel may be off by up to 23, which absorbs JPEG and scaling loss.
    return std::abs(x.red() - y.red()) < 24 && std::abs(x.green() - y.green()) < 24
        && std::abs(x.blue() - y.blue()) < 24;
}

// This is the grey a cell shows before its thumbnail is built, as the placeholder checks below
// expect.
const QColor kPlaceholder(0x40, 0x40, 0x40);

QPoint cellCentre(int cell)
{
    // The sampled point is 75, 75 past the cell's picture point, so it lands inside both a
    // placeholder and a 2000 x 1500 photo fitted to 150 x 112 at top 19.
    return thumbnails::cellPicture(cell) + QPoint(75, 75);
}

QByteArray sha256(const QByteArray& bytes)
{
    // The hash is taken as hex text so it compares directly with the recorded literals.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

class TestThumbnailBuild : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void finishedCacheMatchesTheOnePassBuild();
    void buildOrder_data();
    void buildOrder();
    void pageShownLaterGoesNext();
    void cancelledBuildWritesNothingMore();
    void placeholdersFillIn();
    void pagingDuringTheBuild();
    void newListingDuringTheBuild();
    void leavingTheViewStopsTheBuild_data();
    void leavingTheViewStopsTheBuild();

private:
    // A main window on a folder of count photos of 2000 x 1500, each of its
    // own colour, in the list view.
    void openPhotos(int count);
    void start(const QString& folder, const QByteArray& pattern = "*.*");
    void enterThumbnails() { app_->runCommand(Action::Thumbnails, Origin::Menu); }
    bool buildEnded() const
    {
        // Returns false after 60 seconds, so a build that never ends fails the caller's QVERIFY
        // instead of hanging.
        return QTest::qWaitFor([this] { return !app_->thumbnails().view.building(); }, 60000);
    }
    QColor cellColour(int cell) const
    {
        return app_->controls().thumbnailGrid->content().pixelColor(cellCentre(cell));
    }
    QString cacheFile(int position) const
    {
        return core::joinPath(env_->entry(core::ProgramFile::ThumbnailFolder), thumbnails::cacheFileName(position));
    }
    int cacheFilesWritten() const
    {
        // Only files are counted, not folders.
        return int(QDir(env_->entry(core::ProgramFile::ThumbnailFolder)).entryList(QDir::Files).size());
    }

    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
};

void TestThumbnailBuild::cleanup()
{
    // The program is ended before the environment it was started in.
    app_.reset();
    env_.reset();
}

void TestThumbnailBuild::start(const QString& folder, const QByteArray& pattern)
{
    app_ = env_->startIn(folder, pattern);
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
}

void TestThumbnailBuild::openPhotos(int count)
{
    env_ = std::make_unique<testing::TestEnv>();
    const QString dir = env_->home + "/Photos";
    for (int i = 0; i < count; ++i)
        QVERIFY(testing::writePicture(dir + QStringLiteral("/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                                      QSize(2000, 1500), colourOf(i), "JPEG"));
    start(dir);
    // Every photo must be listed for positions to match colours.
    QCOMPARE(app_->listing().count(), count);
}

void TestThumbnailBuild::finishedCacheMatchesTheOnePassBuild()
{
    env_ = std::make_unique<testing::TestEnv>();
    const QString dir = env_->home + "/Fixture";
    QDir().mkpath(dir);
    // The letter prefixes fix the listing order, so a..i are positions 0..8.
    QVERIFY(pattern(QSize(640, 480), 1).save(dir + "/a_gradient.bmp", "BMP"));
    QVERIFY(pattern(QSize(100, 80), 2).save(dir + "/b_small.bmp", "BMP"));
    QVERIFY(pattern(QSize(300, 900), 3).save(dir + "/c_tall.png", "PNG"));
    QVERIFY(pattern(QSize(1200, 900), 4).save(dir + "/d_photo.jpg", "JPEG", 90));
    // These two get stock pictures by their names, whatever bytes they hold.
    testing::TestEnv::put(dir + "/e_song.mp3", "ID3");
    testing::TestEnv::put(dir + "/f_clip.avi", "RIFF");
    // A JPEG name whose content does not decode; it is expected to get the broken stock picture at
    // position 6.
    testing::TestEnv::put(dir + "/g_broken.jpg", QByteArray("\xff\xd8\xff\xe0 not a photo", 17));
    testing::TestEnv::put(dir + "/h_other.psd", "another kind");
    // 151 is one pixel over the cell side, which forces scaling.
    QVERIFY(pattern(QSize(151, 151), 5).save(dir + "/i_square.bmp", "BMP"));
    start(dir);
    enterThumbnails();
    QVERIFY(buildEnded());
    QCOMPARE(app_->listing().count(), 9);

    // The bytes the one-pass build wrote for the pictures of this folder,
    // recorded before the build moved to the background.
    const std::map<int, QByteArray> recorded = {
        {0, "61b3cd61b9de9d23df19528c55d754a678b64facfd00a8d48427e332a90b5d37"},
        {1, "7245f0bee1ce4f6448b733f1704f8a85ae21e5775e0784b8f84ceb6786744203"},
        {2, "bbf588d31253c65949543c57a5cd5cc0e99498f10deb74bfaac3bf7ff1882afd"},
        {3, "02acbc7854ac92b8c20018c4b7c5e72400c580fc4d212e80f127ee7b031d3352"},
        {8, "e95e1e0d715c3ed7e4a34cee9aa2329ab767f818a3421676b160ca2379347d73"},
    };
    for (const auto& [position, hash] : recorded) {
        const QByteArray bytes = testing::TestEnv::contentOf(cacheFile(position));
        // Each row of 150 pixels takes 450 bytes, padded to 452, so 150 rows make 67800 bytes plus
        // the 54-byte header, 67854 in all.
        QCOMPARE(bytes.size(), 54 + 452 * 150);
        // The entry's name serves as the failure message.
        QVERIFY2(sha256(bytes) == hash, qPrintable(app_->listing().name(position)));
    }
    const std::map<int, Stock> stock = {{4, Stock::Audio}, {5, Stock::Video}, {6, Stock::Broken}, {7, Stock::Unknown}};
    for (const auto& [position, which] : stock)
        QCOMPARE(testing::TestEnv::contentOf(cacheFile(position)), thumbnails::bitmapBytes(thumbnails::stockThumbnail(which)));

    // And every file as one entry built at once writes it.
    QTemporaryDir once;
    // The array is indexed by the Stock value, and buildEntryNow takes these bytes for entries
    // that get a stock picture.
    thumbnails::StockBitmaps bitmaps;
    for (Stock which : {Stock::Audio, Stock::Video, Stock::Broken, Stock::Unknown})
        bitmaps[std::size_t(which)] = thumbnails::bitmapBytes(thumbnails::stockThumbnail(which));
    for (int i = 0; i < 9; ++i) {
        const QString name = app_->listing().name(i);
        const QString file = once.filePath(QString::number(i));
        // Each entry is built alone and synchronously into a temporary folder, then compared with
        // what the background build wrote for it.
        thumbnails::buildEntryNow({core::joinPath(dir, name), core::kindOf(name)}, file, bitmaps);
        QVERIFY2(testing::TestEnv::contentOf(file) == testing::TestEnv::contentOf(cacheFile(i)), qPrintable(name));
    }
    // Nothing else was written.
    QCOMPARE(cacheFilesWritten(), 9);
    // No message box was raised.
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestThumbnailBuild::buildOrder_data()
{
    // first and n describe the page shown when the build starts.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("wanted"); // empty: all 40
    QTest::addColumn<QList<int>>("order");
    QList<int> all;
    for (int i = 0; i < 40; ++i)
        all << i;
    // With the page at the start, the order is plain list order.
    QTest::newRow("first page") << 0 << 16 << QList<int>{} << all;
    // The page 24..39 comes first, then 0..23.
    QTest::newRow("page at 24") << 24 << 16 << QList<int>{} << all.mid(24) + all.mid(0, 24);
    QTest::newRow("last entry alone") << 39 << 1 << QList<int>{} << QList<int>{39} + all.mid(0, 39);
    // The page 10..25 comes first, then the entries before it, then those after it.
    QTest::newRow("page at 10") << 10 << 16 << QList<int>{} << all.mid(10, 16) + all.mid(0, 10) + all.mid(26);
    // Only the five wanted entries are built: 2 and 3 from the page, then 17, 20 and 39 in list
    // order.
    QTest::newRow("what a stopped build left")
        << 0 << 16 << QList<int>{3, 20, 17, 2, 39} << QList<int>{2, 3, 17, 20, 39};
    // The page 16..31 holds 17 and 20; then come 2 and 3 before it, then 39 after it.
    QTest::newRow("left, on the page at 16")
        << 16 << 16 << QList<int>{3, 20, 17, 2, 39} << QList<int>{17, 20, 2, 3, 39};
}

void TestThumbnailBuild::buildOrder()
{
    QFETCH(int, first);
    QFETCH(int, n);
    QFETCH(QList<int>, wanted);
    QFETCH(QList<int>, order);
    // One worker: entries finish in the order they are taken.
    QTemporaryDir dir;
    std::vector<thumbnails::BuildEntry> entries;
    for (int i = 0; i < 40; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(i));
        // A 300 x 200 picture fits to 150 x 100, which the slot checks for every entry.
        QVERIFY(testing::writePicture(path, QSize(300, 200), colourOf(i)));
        entries.push_back({path, core::FileKind::Picture});
    }
    // An empty wanted list means every entry is wanted; otherwise only the listed positions are.
    std::vector<bool> wants(40, wanted.isEmpty());
    for (int i : wanted)
        wants[std::size_t(i)] = true;
    thumbnails::ThumbnailBuild build(dir.filePath("cache"), 1);
    QList<int> built;
    connect(&build, &thumbnails::ThumbnailBuild::entryBuilt, this, [&](int position, QSize fitted, bool saved) {
        built << position;
        QCOMPARE(fitted, QSize(150, 100));
        QVERIFY(saved);
    });
    QSignalSpy finished(&build, &thumbnails::ThumbnailBuild::finished);
    build.start(entries, wants, {}, first, n);
    QVERIFY(build.running());
    // finished is emitted once, when the last wanted entry is done.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY(!build.running());
    QCOMPARE(built, order);
    // Only built entries are written, so unwanted positions get no file.
    QCOMPARE(int(QDir(dir.filePath("cache")).entryList(QDir::Files).size()), int(order.size()));
}

void TestThumbnailBuild::pageShownLaterGoesNext()
{
    QTemporaryDir dir;
    std::vector<thumbnails::BuildEntry> entries;
    for (int i = 0; i < 40; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        QVERIFY(testing::writePicture(path, QSize(2000, 1500), colourOf(i), "JPEG"));
        entries.push_back({path, core::FileKind::Picture});
    }
    thumbnails::ThumbnailBuild build(dir.filePath("cache"), 1);
    QList<int> built;
    connect(&build, &thumbnails::ThumbnailBuild::entryBuilt, this, [&](int position) { built << position; });
    QSignalSpy finished(&build, &thumbnails::ThumbnailBuild::finished);
    // The build starts with the page at 0.
    build.start(entries, std::vector<bool>(40, true), {}, 0, 16);
    // The worker may have taken the first few entries already: those end
    // first, then the page at 30, then the rest in list order.
    build.putFirst(30, 10);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QCOMPARE(built.size(), 40);
    const qsizetype taken = built.indexOf(30);
    // The page at 30 must have come before entry 30's turn in list order.
    QVERIFY(taken >= 0 && taken < 30);
    QList<int> expected;
    // This rebuilds the expected order: the entries taken before putFirst, then 30..39, then the
    // rest of 0..29.
    for (int i = 0; i < taken; ++i)
        expected << i;
    for (int i = 30; i < 40; ++i)
        expected << i;
    for (int i = int(taken); i < 30; ++i)
        expected << i;
    QCOMPARE(built, expected);
}

void TestThumbnailBuild::cancelledBuildWritesNothingMore()
{
    QTemporaryDir dir;
    std::vector<thumbnails::BuildEntry> entries;
    for (int i = 0; i < 60; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        QVERIFY(testing::writePicture(path, QSize(2000, 1500), colourOf(i), "JPEG"));
        entries.push_back({path, core::FileKind::Picture});
    }
    const QString cache = dir.filePath("cache");
    // Two workers, so more than one entry can be in decoding when cancel is called.
    thumbnails::ThumbnailBuild build(cache, 2);
    QSignalSpy built(&build, &thumbnails::ThumbnailBuild::entryBuilt);
    QSignalSpy finished(&build, &thumbnails::ThumbnailBuild::finished);
    build.start(entries, std::vector<bool>(60, true), {}, 0, 16);
    // Cancelling only after two results proves the build was under way.
    QTRY_VERIFY_WITH_TIMEOUT(built.size() >= 2, 60000);
    build.cancel();
    // running turns false at once, even while workers still decode; idle() reports when they have
    // ended.
    QVERIFY(!build.running());
    const QStringList atCancel = QDir(cache).entryList(QDir::Files);
    QVERIFY(atCancel.size() < 60);
    // The entries being decoded when it was cancelled end, unwritten and
    // unreported.
    const qsizetype reported = built.size();
    QTRY_VERIFY_WITH_TIMEOUT(build.idle(), 60000);
    // Queued results are delivered before the checks below.
    QTest::qWait(20); // any result posted before the end is handled
    QCOMPARE(QDir(cache).entryList(QDir::Files), atCancel);
    QCOMPARE(built.size(), reported);
    // A cancelled build never reports finished.
    QCOMPARE(finished.size(), 0);
}

void TestThumbnailBuild::placeholdersFillIn()
{
    openPhotos(40);
    enterThumbnails();
    // Nothing is built yet when the command returns: the first page shows,
    // every cell grey, the bar under it.
    QVERIFY(app_->thumbnails().view.building());
    QVERIFY(app_->controls().thumbnailGrid->isVisible());
    QVERIFY(app_->controls().thumbnailProgress->isVisible());
    // The bar's maximum is the entry count.
    QCOMPARE(app_->controls().thumbnailProgress->maximum(), 40);
    QVERIFY(app_->controls().pageScrollBar->isVisible());
    for (int k = 0; k < thumbnails::kCells; ++k)
        QCOMPARE(cellColour(k), kPlaceholder);
    // Each cell fills in with its own picture.
    for (int k = 0; k < thumbnails::kCells; ++k)
        QTRY_VERIFY2_WITH_TIMEOUT(near(cellColour(k), colourOf(k)), qPrintable(QString::number(k)), 60000);
    QVERIFY(buildEnded());
    QVERIFY(app_->controls().thumbnailProgress->isHidden());
    // The bar ends at the entry count.
    QCOMPARE(app_->controls().thumbnailProgress->value(), 40);
    QCOMPARE(cacheFilesWritten(), 40);
    // 1500 * 150 / 2000 is 112.5, which the fitting rule turns into 112.
    QCOMPARE(app_->thumbnails().view.tables().fittedHeights[39], 112);
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestThumbnailBuild::pagingDuringTheBuild()
{
    openPhotos(60);
    enterThumbnails();
    // The scroll bar moves at once; the new page shows its placeholders,
    // then its pictures.
    app_->controls().pageScrollBar->setSliderPosition(40);
    QCOMPARE(app_->controls().pageScrollBar->value(), 40);
    for (int k = 0; k < thumbnails::kCells; ++k)
        QCOMPARE(cellColour(k), kPlaceholder);
    for (int k = 0; k < thumbnails::kCells; ++k)
        QTRY_VERIFY2_WITH_TIMEOUT(near(cellColour(k), colourOf(40 + k)), qPrintable(QString::number(k)), 60000);
    QVERIFY(buildEnded());
    // With the cache complete, the page at 4 draws at once with no waiting.
    app_->controls().pageScrollBar->setSliderPosition(4);
    for (int k = 0; k < thumbnails::kCells; ++k)
        QVERIFY(near(cellColour(k), colourOf(4 + k)));
    QCOMPARE(cacheFilesWritten(), 60);
}

void TestThumbnailBuild::newListingDuringTheBuild()
{
    openPhotos(60);
    const QString other = env_->home + "/Other";
    for (int i = 0; i < 3; ++i)
        QVERIFY(testing::writePicture(other + QStringLiteral("/q%1.bmp").arg(i), QSize(30, 30), Qt::red));
    enterThumbnails();
    QVERIFY(app_->listing().setFolder(other));
    QVERIFY(buildEnded());
    // Whatever of the old build was still being decoded has ended too.
    QTRY_VERIFY_WITH_TIMEOUT(app_->thumbnails().view.buildIdle(), 60000);
    QTest::qWait(20);
    QCOMPARE(int(app_->thumbnails().view.tables().fittedWidths.size()), 3);
    // The maximum is the count minus one: 3 entries give 2. With one page the bar is hidden.
    QCOMPARE(app_->controls().pageScrollBar->maximum(), 2);
    QVERIFY(app_->controls().pageScrollBar->isHidden());
    QVERIFY(app_->controls().thumbnailProgress->isHidden());
    // Only the new folder in the grid: its three pictures, then black.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(cellColour(k), QColor(Qt::red));
    // Cells past the end of the listing are black.
    for (int k = 3; k < thumbnails::kCells; ++k)
        QCOMPARE(cellColour(k), QColor(Qt::black));
    // The new positions' files hold the new pictures.
    QImage expected(150, 150, QImage::Format_RGB32);
    expected.fill(Qt::black);
    for (int y = 60; y < 90; ++y)
        for (int x = 60; x < 90; ++x)
            expected.setPixelColor(x, y, Qt::red);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(testing::TestEnv::contentOf(cacheFile(i)), thumbnails::bitmapBytes(expected));
}

void TestThumbnailBuild::leavingTheViewStopsTheBuild_data()
{
    QTest::addColumn<bool>("byCommand"); // or by a window closing (the list stays out of date)
    QTest::newRow("Sorted list") << true;
    QTest::newRow("the full-screen viewer closing") << false;
}

void TestThumbnailBuild::leavingTheViewStopsTheBuild()
{
    QFETCH(bool, byCommand);
    openPhotos(60);
    enterThumbnails();
    // Leaving by command, or straight through the view, as a closing window does.
    if (byCommand)
        app_->runCommand(Action::SortedList, Origin::Menu);
    else
        app_->thumbnails().view.showSortedList();
    // The build stops as soon as the view is left.
    QVERIFY(!app_->thumbnails().view.building());
    QVERIFY(app_->controls().thumbnailProgress->isHidden());
    QVERIFY(app_->controls().thumbnailGrid->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(app_->thumbnails().view.buildIdle(), 60000);
    QVERIFY(cacheFilesWritten() < 60);
    // The listing is marked out of date only when the view was left without the command.
    QCOMPARE(app_->listing().thumbnailsOutOfDate(), !byCommand);

    // Coming back builds what is missing; every cell ends with its picture.
    enterThumbnails();
    // Entering again starts a build for the positions that are still missing.
    QVERIFY(app_->thumbnails().view.building());
    QVERIFY(buildEnded());
    QCOMPARE(cacheFilesWritten(), 60);
    for (int k = 0; k < thumbnails::kCells; ++k)
        QVERIFY(near(cellColour(k), colourOf(k)));
    // With 60 entries, position 44 is where the final page of cells begins.
    app_->controls().pageScrollBar->setSliderPosition(44);
    for (int k = 0; k < thumbnails::kCells; ++k)
        QVERIFY(near(cellColour(k), colourOf(44 + k)));
}

QTEST_MAIN(TestThumbnailBuild)
#include "tst_thumbnail_build.moc"
