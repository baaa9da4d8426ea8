// Reading a real folder: which entries are files or folders (links, pipes,
// hidden names), which names a pattern lets through, their order, and the
// facts each file's row shows.
#include "model/listing.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Qt Test runs init() before every test function, so each test gets a fresh temporary folder and
// the files that facts() adds (photo.jpg, link.jpg) never reach the other tests.
class TestFolderReading : public QObject {
    Q_OBJECT
private slots:
    void init();
    void filesAndFolders();
    void patternsAndOrder_data();
    void patternsAndOrder();
    void facts();

private:
    // The content defaults to the single byte "x". A failed QVERIFY only returns from this helper,
    // but the failure is still recorded for the running test.
    void put(const QString& name, const QByteArray& content = "x");
    QString path(const QString& name) const { return temp_->filePath(name); }
    std::unique_ptr<QTemporaryDir> temp_;
    platform::RealFileSystem fs_;
};

void TestFolderReading::put(const QString& name, const QByteArray& content)
{
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void TestFolderReading::init()
{
    temp_ = std::make_unique<QTemporaryDir>();
    // The names cover case twins (A.bmp, a.bmp), an upper-case extension, a leading underscore, a
    // non-ASCII first letter, a hidden name, and names the patterns must reject (notes.txt,
    // README, x.bmpx).
    for (const char* n : {"b.bmp", "A.bmp", "a.bmp", "c.BMP", "_under.bmp", "\xc3\x89vian.bmp", "zed.bmp",
                          ".hidden.bmp", "notes.txt", "README", "x.bmpx"})
        put(QString::fromUtf8(n));
    QVERIFY(QDir(temp_->path()).mkdir("dir.bmp"));
    QVERIFY(QDir(temp_->path()).mkdir(".cache"));
    // link.bmp leads to a file and dirlink to a folder; dangling.bmp leads nowhere and pipe.bmp is
    // a FIFO, and filesAndFolders() expects neither of those two in either list.
    QVERIFY(QFile::link(path("b.bmp"), path("link.bmp")));
    QVERIFY(QFile::link(path("dir.bmp"), path("dirlink")));
    QVERIFY(QFile::link(path("gone.bmp"), path("dangling.bmp")));
    QCOMPARE(mkfifo(QFile::encodeName(path("pipe.bmp")).constData(), 0600), 0);
}

void TestFolderReading::filesAndFolders()
{
    QStringList files = fs_.fileNames(temp_->path());
    // QStringList::sort() is case-sensitive by default, so upper case comes before lower case and
    // the non-ASCII name comes last, whatever order fileNames() returns.
    files.sort();
    QCOMPARE(files, QStringList({".hidden.bmp", "A.bmp", "README", "_under.bmp", "a.bmp", "b.bmp", "c.BMP",
                                 "link.bmp", "notes.txt", "x.bmpx", "zed.bmp", QString::fromUtf8("\xc3\x89vian.bmp")}));
    QStringList folders = fs_.folderNames(temp_->path());
    folders.sort();
    QCOMPARE(folders, QStringList({".cache", "dir.bmp", "dirlink"}));
    // A missing folder, or a file passed as a folder, gives an empty list rather than an error.
    QVERIFY(fs_.fileNames(path("missing")).isEmpty());
    QVERIFY(fs_.folderNames(path("b.bmp")).isEmpty());
}

void TestFolderReading::patternsAndOrder_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("entries");
    // Ignoring case "_" comes before letters and "É" after "z"; names equal
    // but for case keep a fixed order.
    const QString evian = QString::fromUtf8("\xc3\x89vian.bmp");
    // c.BMP passes "*.bmp", so matching ignores case. The links to a folder, the dangling link,
    // the pipe and x.bmpx do not pass.
    QTest::newRow("extension") << "*.bmp" << false
                               << QStringList{"_under.bmp", "A.bmp", "a.bmp", "b.bmp", "c.BMP", "link.bmp", "zed.bmp",
                                              evian};
    QTest::newRow("hidden shown") << "*.BMP" << true
                                  << QStringList{".hidden.bmp", "_under.bmp", "A.bmp", "a.bmp", "b.bmp", "c.BMP",
                                                 "link.bmp", "zed.bmp", evian};
    // README has no dot, yet "*.*" lets it through, so this pattern accepts every file name.
    QTest::newRow("every name") << "*.*" << false
                                << QStringList{"_under.bmp", "A.bmp", "a.bmp", "b.bmp", "c.BMP", "link.bmp",
                                               "notes.txt", "README", "x.bmpx", "zed.bmp", evian};
    // Patterns are split at ";" and the spaces around each are ignored. "?.bmp" takes only
    // one-character names, so _under.bmp is left out.
    QTest::newRow("other wildcards") << "?.bmp; *.TXT ;z*" << false
                                     << QStringList{"A.bmp", "a.bmp", "b.bmp", "c.BMP", "notes.txt", "zed.bmp"};
}

void TestFolderReading::patternsAndOrder()
{
    QFETCH(QString, pattern);
    QFETCH(bool, hidden);
    QFETCH(QStringList, entries);
    model::Listing list(fs_);
    list.setPattern(pattern);
    list.setShowHiddenFiles(hidden);
    QVERIFY(list.setFolder(temp_->path()));
    QCOMPARE(list.entries(), entries);
}

void TestFolderReading::facts()
{
    put("photo.jpg", QByteArray(2345, 'p'));
    // The time is in whole seconds, so the comparison with the file's stored modification time
    // does not depend on sub-second precision.
    const QDateTime taken(QDate(2024, 7, 1), QTime(13, 5, 9));
    {
        QFile f(path("photo.jpg"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    platform::FileFacts f = fs_.facts(path("photo.jpg"));
    QVERIFY(f.exists);
    QCOMPARE(f.size, qint64(2345));
    QCOMPARE(f.modified, taken);
    QCOMPARE(f.modified.date(), taken.date());
    QCOMPARE(f.modified.time(), taken.time());
    // A plain, writable, visible file carries no attribute flags.
    QCOMPARE(f.attributes, 0);

    // Without the owner's write permission the file reports ReadOnly. The leading dot alone makes
    // .hidden.bmp report Hidden.
    QVERIFY(QFile::setPermissions(path("photo.jpg"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QCOMPARE(fs_.facts(path("photo.jpg")).attributes, int(platform::ReadOnly));
    QCOMPARE(fs_.facts(path(".hidden.bmp")).attributes, int(platform::Hidden));
    // A link shows what it leads to.
    QVERIFY(QFile::link(path("photo.jpg"), path("link.jpg")));
    QCOMPARE(fs_.facts(path("link.jpg")).size, qint64(2345));
    // A link whose target is gone reports the same as a path that does not exist.
    QVERIFY(!fs_.facts(path("dangling.bmp")).exists);
    QVERIFY(!fs_.facts(path("missing.bmp")).exists);
}

QTEST_GUILESS_MAIN(TestFolderReading)
#include "tst_folder_reading.moc"
