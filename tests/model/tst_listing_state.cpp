// The listing's state beside its entries: the current entry's full path, and
// the list build's bracket (pictures counted, thumbnails out of date) with
// the signals the thumbnails view listens to.
#include "model/listing.h"
#include "platform/file_system.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestListingState : public QObject {
    Q_OBJECT
private slots:
    void init();
    void currentPath_data();
    void currentPath();
    void rebuildBracket();

private:
    std::unique_ptr<QTemporaryDir> temp_;
    platform::RealFileSystem fs_;
};

void TestListingState::init()
{
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    for (const char* name : {"b.jpg", "a.jpg", "c d.png"}) {
        QFile f(temp_->filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
}

void TestListingState::currentPath_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name"); // empty: no path
    QTest::newRow("first") << 0 << "a.jpg";
    QTest::newRow("last, with a space") << 2 << "c d.png";
    QTest::newRow("none") << -1 << "";
    QTest::newRow("past the end") << 3 << "";
}

void TestListingState::currentPath()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    model::Listing listing(fs_);
    // A folder given with a trailing "/" still joins with a single one.
    QVERIFY(listing.setFolder(temp_->path() + "/"));
    listing.setCurrentIndex(index);
    QCOMPARE(listing.currentPath(), name.isEmpty() ? QString() : temp_->path() + "/" + name);
}

void TestListingState::rebuildBracket()
{
    model::Listing listing(fs_);
    QVERIFY(listing.setFolder(temp_->path()));
    QCOMPARE(listing.pictureCount(), 0);
    QCOMPARE(listing.thumbnailsOutOfDate(), false);

    QSignalSpy rebuilding(&listing, &model::Listing::rebuilding);
    QSignalSpy rebuilt(&listing, &model::Listing::rebuilt);
    listing.endRebuild(3);
    QCOMPARE(listing.pictureCount(), 3);
    QCOMPARE(rebuilt.count(), 1);
    listing.setThumbnailsOutOfDate(false);

    // A new build forgets the count and marks the thumbnails out of date
    // before anyone hears of it.
    connect(&listing, &model::Listing::rebuilding, this, [&listing] {
        QCOMPARE(listing.pictureCount(), 0);
        QCOMPARE(listing.thumbnailsOutOfDate(), true);
    });
    listing.beginRebuild();
    QCOMPARE(rebuilding.count(), 1);
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(listing.pictureCount(), 0);
    QCOMPARE(listing.thumbnailsOutOfDate(), true);

    connect(&listing, &model::Listing::rebuilt, this, [&listing] { QCOMPARE(listing.pictureCount(), 2); });
    listing.endRebuild(2);
    QCOMPARE(rebuilt.count(), 2);
    QCOMPARE(rebuilding.count(), 1);
    // The end of a build leaves the thumbnails out of date: only the grid's
    // own rebuild brings them up to date.
    QCOMPARE(listing.thumbnailsOutOfDate(), true);
    // The entries are the folder's, whatever the build counted.
    QCOMPARE(listing.entries(), QStringList({"a.jpg", "b.jpg", "c d.png"}));
}

QTEST_GUILESS_MAIN(TestListingState)
#include "tst_listing_state.moc"
