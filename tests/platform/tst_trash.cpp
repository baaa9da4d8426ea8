// Moving to the Trash on real folders: the test makes a home of its own
// (however it is started), so the home trash is $HOME/.local/share/Trash
// and is emptied before each test.
#include "platform/trash.h"
#include "support/own_trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::TrashResult;
using Outcome = platform::TrashResult::Outcome;

Q_DECLARE_METATYPE(platform::TrashResult::Outcome)

namespace {

QString homeTrash() { return QDir::homePath() + QStringLiteral("/.local/share/Trash"); }

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The lines of a .trashinfo file, keyed by what stands before '='.
QMap<QString, QString> trashInfo(const QString& path)
{
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(read(path)).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        keys.insert(equals < 0 ? line : line.left(equals), equals < 0 ? QString() : line.mid(equals + 1));
    }
    return keys;
}

// Restores an environment variable when the test is done with it.
class EnvironmentChange {
public:
    EnvironmentChange(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentChange() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

class TestTrash : public QObject {
    Q_OBJECT
private slots:
    void init();
    void trashesWithItsInfo_data();
    void trashesWithItsInfo();
    void sameNameTwiceBothKept();
    void vanishedItemIsTold();
    void linkLeadingNowhereStays();
    void unusableHomeTrashLeavesTheItem_data();
    void unusableHomeTrashLeavesTheItem();
    void otherVolumeUsesItsOwnTrash();
    void folderHoldingAMountStays_data();
    void folderHoldingAMountStays();

private:
    // A home of the test's own for its whole run: init() empties its data
    // folder, which must never be the user's.
    testing::OwnTrash ownHome_;
    // A folder of the test's home, so that its items go to the home trash.
    std::unique_ptr<QTemporaryDir> work_;
};

void TestTrash::init()
{
    // No data folder at all, as in a fresh home: the trash and the folders
    // above it are made when first needed.
    QVERIFY(QDir(QDir::homePath() + QStringLiteral("/.local")).removeRecursively());
    work_ = std::make_unique<QTemporaryDir>(QDir::homePath() + QStringLiteral("/work-XXXXXX"));
    QVERIFY(work_->isValid());
}

void TestTrash::trashesWithItsInfo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("folder with content") << "folder";
    QTest::newRow("link to a file: the link, not the file") << "link";
    QTest::newRow("read-only file") << "read-only";
}

void TestTrash::trashesWithItsInfo()
{
    QFETCH(QString, kind);
    const QString name = QStringLiteral("holiday.jpg");
    const QString path = work_->filePath(name);
    const QString target = work_->filePath(QStringLiteral("target.jpg"));
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
        write(path + QStringLiteral("/inner/a.jpg"), "inner picture");
    } else if (kind == u"link") {
        write(target, "the target");
        QVERIFY(QFile::link(target, path));
    } else {
        write(path, "picture bytes");
        if (kind == u"read-only")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    }
    QVERIFY(platform::hasUsableTrash(path));
    // Whatever the current folder, nothing lands in it.
    const QString current = work_->filePath(QStringLiteral("current"));
    QVERIFY(QDir().mkpath(current));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const TrashResult result = platform::moveToTrash(path);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    QCOMPARE(result.outcome, Outcome::Trashed);
    QCOMPARE(result.trashedPath, homeTrash() + QStringLiteral("/files/holiday.jpg"));
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    struct stat trashStat;
    QCOMPARE(::stat(QFile::encodeName(homeTrash()).constData(), &trashStat), 0);
    QCOMPARE(trashStat.st_mode & 07777, mode_t(0700)); // the owner's alone
    const QFileInfo trashed(result.trashedPath);
    if (kind == u"folder") {
        QCOMPARE(read(result.trashedPath + QStringLiteral("/inner/a.jpg")), QByteArray("inner picture"));
    } else if (kind == u"link") {
        QVERIFY(trashed.isSymLink());
        QCOMPARE(read(target), QByteArray("the target")); // the target stays where it was
    } else {
        QCOMPARE(read(result.trashedPath), QByteArray("picture bytes"));
    }

    const auto info = trashInfo(homeTrash() + QStringLiteral("/info/holiday.jpg.trashinfo"));
    QVERIFY(info.contains(QStringLiteral("[Trash Info]")));
    QCOMPARE(info.value(QStringLiteral("Path")), path);
    const QDateTime deleted = QDateTime::fromString(info.value(QStringLiteral("DeletionDate")), Qt::ISODate);
    QVERIFY2(deleted.isValid(), qPrintable(info.value(QStringLiteral("DeletionDate"))));
    QVERIFY(deleted >= before && deleted <= after);
}

void TestTrash::sameNameTwiceBothKept()
{
    const QString first = work_->filePath(QStringLiteral("one/photo.jpg"));
    const QString second = work_->filePath(QStringLiteral("two/photo.jpg"));
    QVERIFY(QDir().mkpath(work_->filePath(QStringLiteral("one"))));
    QVERIFY(QDir().mkpath(work_->filePath(QStringLiteral("two"))));
    write(first, "first photo");
    write(second, "second photo");

    const TrashResult one = platform::moveToTrash(first);
    const TrashResult two = platform::moveToTrash(second);
    QCOMPARE(one.outcome, Outcome::Trashed);
    QCOMPARE(two.outcome, Outcome::Trashed);
    QVERIFY(one.trashedPath != two.trashedPath);
    QCOMPARE(read(one.trashedPath), QByteArray("first photo"));
    QCOMPARE(read(two.trashedPath), QByteArray("second photo"));
    QCOMPARE(QDir(homeTrash() + QStringLiteral("/files")).entryList(QDir::Files).size(), 2);
    // Each copy's info names its own origin.
    for (const auto& [result, origin] : {std::pair{one, first}, std::pair{two, second}}) {
        const QString infoPath = homeTrash() + QStringLiteral("/info/") + QFileInfo(result.trashedPath).fileName()
                                 + QStringLiteral(".trashinfo");
        QCOMPARE(trashInfo(infoPath).value(QStringLiteral("Path")), origin);
    }
}

void TestTrash::vanishedItemIsTold()
{
    const QString path = work_->filePath(QStringLiteral("gone.jpg"));
    QVERIFY(!platform::hasUsableTrash(path));
    const TrashResult result = platform::moveToTrash(path);
    QCOMPARE(result.outcome, Outcome::Vanished);
    QVERIFY(result.trashedPath.isEmpty());
    QVERIFY(QDir(homeTrash() + QStringLiteral("/info")).entryList(QDir::Files).isEmpty());
}

void TestTrash::linkLeadingNowhereStays()
{
    // Qt's trash refuses a link whose target is gone: it fails, and the
    // link is left as it was.
    const QString path = work_->filePath(QStringLiteral("dangling.jpg"));
    QVERIFY(QFile::link(work_->filePath(QStringLiteral("nothing.jpg")), path));
    const TrashResult result = platform::moveToTrash(path);
    QCOMPARE(result.outcome, Outcome::Failed);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(QDir(homeTrash() + QStringLiteral("/info")).entryList(QDir::Files).isEmpty());
}

void TestTrash::unusableHomeTrashLeavesTheItem_data()
{
    // Where the home trash would be, something that is not a folder stands
    // in the way: no trash can be made there, even by root.
    QTest::addColumn<QString>("blocker");
    QTest::newRow("the data folder is a file") << "data";
    QTest::newRow("the trash is a file") << "data/Trash";
    QTest::newRow("the trash's files folder is a file") << "data/Trash/files";
    QTest::newRow("the trash's info folder is a file") << "data/Trash/info";
}

void TestTrash::unusableHomeTrashLeavesTheItem()
{
    QFETCH(QString, blocker);
    const QString data = work_->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(QFileInfo(work_->filePath(blocker)).path()));
    write(work_->filePath(blocker), "in the way");
    const EnvironmentChange dataHome("XDG_DATA_HOME", QFile::encodeName(data));
    const QString path = work_->filePath(QStringLiteral("keep.jpg"));
    write(path, "keep me");

    QVERIFY(!platform::hasUsableTrash(path));
    const TrashResult result = platform::moveToTrash(path);
    QCOMPARE(result.outcome, Outcome::NoUsableTrash);
    QCOMPARE(read(path), QByteArray("keep me"));
    QCOMPARE(read(work_->filePath(blocker)), QByteArray("in the way"));
}

void TestTrash::otherVolumeUsesItsOwnTrash()
{
    // A tmpfs of the machine is another volume than the test's home; its
    // trash is $topdir/.Trash-$UID, made when missing.
    const QString top = QStringLiteral("/dev/shm");
    struct stat topStat, homeStat;
    if (::stat("/dev/shm", &topStat) != 0 || ::stat(QFile::encodeName(QDir::homePath()).constData(), &homeStat) != 0
        || topStat.st_dev == homeStat.st_dev || QStorageInfo(top).rootPath() != top
        || ::access("/dev/shm", W_OK | X_OK) != 0)
        QSKIP("no writable volume other than the home's at /dev/shm");
    const QString trash = top + QStringLiteral("/.Trash-") + QString::number(::getuid());
    const bool trashWasThere = QFileInfo::exists(trash);
    QTemporaryDir folder(top + QStringLiteral("/trash-test-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("elsewhere.jpg"));
    write(path, "on another volume");

    QVERIFY(platform::hasUsableTrash(path));
    const TrashResult result = platform::moveToTrash(path);
    QCOMPARE(result.outcome, Outcome::Trashed);
    const QString infoPath = trash + QStringLiteral("/info/") + QFileInfo(result.trashedPath).fileName()
                             + QStringLiteral(".trashinfo");
    const QString recorded = trashInfo(infoPath).value(QStringLiteral("Path"));
    const QByteArray content = read(result.trashedPath);
    // Leave the machine's tmpfs as it was before comparing.
    QFile::remove(result.trashedPath);
    QFile::remove(infoPath);
    if (!trashWasThere)
        QDir(trash).removeRecursively();

    QCOMPARE(QFileInfo(result.trashedPath).path(), trash + QStringLiteral("/files"));
    QCOMPARE(content, QByteArray("on another volume"));
    QVERIFY2(recorded == path || top + u'/' + recorded == path, qPrintable(recorded));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QFileInfo::exists(QDir::homePath()) && !QFileInfo::exists(homeTrash() + QStringLiteral("/files/elsewhere.jpg")));
}

void TestTrash::folderHoldingAMountStays_data()
{
    QTest::addColumn<bool>("bind"); // false: a tmpfs of its own
    QTest::addColumn<QString>("mountAt");
    QTest::newRow("a tmpfs inside") << false << "album/mnt";
    QTest::newRow("a bind mount deep inside") << true << "album/a b/mnt point";
}

void TestTrash::folderHoldingAMountStays()
{
    // Moved, the folder would take the mount along into the trash, where
    // emptying it would reach into the other file system.
    QFETCH(bool, bind);
    QFETCH(QString, mountAt);
    const QString album = work_->filePath(QStringLiteral("album"));
    const QString point = work_->filePath(mountAt);
    const QString elsewhere = work_->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(point) && QDir().mkpath(elsewhere));
    write(album + QStringLiteral("/photo.jpg"), "photo");
    write(elsewhere + QStringLiteral("/kept.jpg"), "kept");
    const QByteArray target = QFile::encodeName(point);
    const int rc = bind ? ::mount(QFile::encodeName(elsewhere).constData(), target.constData(), nullptr, MS_BIND, nullptr)
                        : ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k");
    if (rc != 0)
        QSKIP("cannot mount here (needs root with the right to mount)");
    const bool usable = platform::hasUsableTrash(album);
    const TrashResult result = platform::moveToTrash(album);
    const bool mountStayed = QFileInfo(point).isDir();
    // The file in the other file system is still where the mount shows it.
    const bool mountedContentThere = !bind || read(point + QStringLiteral("/kept.jpg")) == "kept";
    ::umount2(target.constData(), MNT_DETACH);

    QVERIFY(!usable);
    QCOMPARE(result.outcome, Outcome::NoUsableTrash);
    QVERIFY(mountStayed && mountedContentThere);
    QCOMPARE(read(album + QStringLiteral("/photo.jpg")), QByteArray("photo"));
    QVERIFY(!QFileInfo::exists(homeTrash() + QStringLiteral("/files/album")));
    // The file system around it is not held back: a file beside the mount goes.
    QVERIFY(platform::hasUsableTrash(album + QStringLiteral("/photo.jpg")));
}

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
