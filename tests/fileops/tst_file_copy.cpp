// Copying and moving one file on real folders: what a copy keeps, when a
// move is a rename, and that no file is ever copied or moved onto itself.
#include "support/own_trash.h"

#include "core/program_folder.h"
#include "fileops/file_steps.h"
#include "platform/file_copy.h"
#include "platform/file_system.h"
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {
// Creates any missing parent folders first. QVERIFY here returns only from this helper.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    // "<missing>" stands for a file that cannot be opened, so it can never equal the content a
    // test expects.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
struct stat statOf(const QString& path)
{
    // Zero-initialised, so a failed stat yields zero fields (inode 0, mode 0) rather than stale
    // bytes.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}
} // namespace

class TestFileCopy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void copyKeepsModeAndDate();
    void readOnlyTargetKeepsItsContent();
    void move_data();
    void move();
    void moveAcrossFileSystems();
    void nothingOntoItself();
    void cutInsideTheWorkFolder();
    void failureText_data();
    void failureText();

private:
    // Held by pointer so that init() can replace it each test. The replaced QTemporaryDir removes
    // its folder.
    std::unique_ptr<QTemporaryDir> temp_;
    QString a_, b_;
};

void TestFileCopy::init()
{
    temp_ = std::make_unique<QTemporaryDir>();
    a_ = temp_->filePath("a");
    b_ = temp_->filePath("b");
    QDir().mkpath(a_);
    QDir().mkpath(b_);
    put(a_ + "/photo.jpg", "photo");
}

void TestFileCopy::copyKeepsModeAndDate()
{
    // Owner read plus group read is mode 0440.
    QVERIFY(QFile::setPermissions(a_ + "/photo.jpg", QFile::ReadOwner | QFile::ReadGroup));
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    QFile f(a_ + "/photo.jpg");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    f.close();
    QCOMPARE(platform::copyFileReplacing(a_ + "/photo.jpg", b_ + "/photo.jpg"), platform::CopyResult::Done);
    // The copy carries the source's 0440 mode, the old modification time, and no leftover
    // temporary file beside it.
    QCOMPARE(statOf(b_ + "/photo.jpg").st_mode & 0777, mode_t(0440));
    QCOMPARE(QFileInfo(b_ + "/photo.jpg").lastModified(), old);
    QCOMPARE(QDir(b_).entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
}

void TestFileCopy::readOnlyTargetKeepsItsContent()
{
    put(b_ + "/photo.jpg", "older");
    QVERIFY(QFile::setPermissions(b_ + "/photo.jpg", QFile::ReadOwner));
    // A read-only destination is reported as TargetReadOnly and keeps its older bytes.
    QCOMPARE(platform::copyFileReplacing(a_ + "/photo.jpg", b_ + "/photo.jpg"), platform::CopyResult::TargetReadOnly);
    QCOMPARE(contentOf(b_ + "/photo.jpg"), QByteArray("older"));
}

// sameInode true means the move was a rename. A taken target name, or a read-only source, makes it
// a copy, and a read-only source is also kept.
void TestFileCopy::move_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("targetTaken");
    QTest::addColumn<platform::MoveResult>("result");
    QTest::addColumn<bool>("sameInode");
    QTest::newRow("free name: renamed") << false << false << platform::MoveResult::Moved << true;
    QTest::newRow("taken name: replaced by a copy") << false << true << platform::MoveResult::Moved << false;
    QTest::newRow("read-only: copied, kept") << true << false << platform::MoveResult::CopiedKeptSource << false;
}

void TestFileCopy::move()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, targetTaken);
    QFETCH(platform::MoveResult, result);
    QFETCH(bool, sameInode);
    if (readOnly)
        QVERIFY(QFile::setPermissions(a_ + "/photo.jpg", QFile::ReadOwner));
    if (targetTaken)
        put(b_ + "/photo.jpg", "older");
    // The inode is taken before the move, so comparing it afterwards tells a rename from a copy.
    const ino_t inode = statOf(a_ + "/photo.jpg").st_ino;
    QCOMPARE(platform::moveFile(a_ + "/photo.jpg", b_ + "/photo.jpg").result, result);
    QCOMPARE(contentOf(b_ + "/photo.jpg"), QByteArray("photo"));
    // The source is still there only when it was read-only.
    QCOMPARE(QFile::exists(a_ + "/photo.jpg"), readOnly);
    QCOMPARE(statOf(b_ + "/photo.jpg").st_ino == inode, sameInode);
}

void TestFileCopy::moveAcrossFileSystems()
{
    // A 1 MiB tmpfs mounted over b puts the target on another file system, so no rename can carry
    // the file there.
    if (::mount("tmpfs", QFile::encodeName(b_).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("cannot mount a tmpfs here (needs root); this runs in CI");
    const platform::MoveOutcome outcome = platform::moveFile(a_ + "/photo.jpg", b_ + "/photo.jpg");
    // The content is read while the tmpfs is still mounted.
    const QByteArray moved = contentOf(b_ + "/photo.jpg");
    ::umount2(QFile::encodeName(b_).constData(), MNT_DETACH);
    QCOMPARE(outcome.result, platform::MoveResult::Moved);
    QCOMPARE(moved, QByteArray("photo"));
    QVERIFY(!QFile::exists(a_ + "/photo.jpg"));
}

// A linked path to the same folder: the file is neither replaced by itself
// nor deleted after "moving" onto itself, read-only or not.
void TestFileCopy::nothingOntoItself()
{
    // "link" is a symbolic link to a, so link/photo.jpg is the same file as a/photo.jpg under
    // another path.
    QVERIFY(QFile::link(a_, temp_->filePath("link")));
    QVERIFY(QFile::setPermissions(a_ + "/photo.jpg", QFile::ReadOwner));
    const QString same = temp_->filePath("link/photo.jpg");
    // Copying a read-only file onto itself counts as done and changes nothing.
    QCOMPARE(platform::copyFileReplacing(a_ + "/photo.jpg", same), platform::CopyResult::Done);
    // Write access comes back, so the move below is judged as same-file, not as a read-only
    // source.
    QVERIFY(QFile::setPermissions(a_ + "/photo.jpg", QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(platform::moveFile(a_ + "/photo.jpg", same).result, platform::MoveResult::SameFile);
    fileops::FailureReport report;
    testing::OwnTrash ownTrash;
    platform::DesktopTrash trash;
    // Moving or copying into the linked folder neither reports a failure nor loses the file.
    fileops::moveFilesTo(trash, a_, {"photo.jpg"}, temp_->filePath("link"), report);
    fileops::copyFilesTo(trash, a_, {"photo.jpg"}, temp_->filePath("link"), report);
    QVERIFY(report.isEmpty());
    QCOMPARE(contentOf(a_ + "/photo.jpg"), QByteArray("photo"));
    QCOMPARE(QDir(a_).entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
    // Nothing was replaced, so nothing went to the Trash.
    QVERIFY(ownTrash.trashedNames().isEmpty());
}

// Browsing the work folder, a file is its own work copy: Copy keeps it,
// and Cut may not delete it.
void TestFileCopy::cutInsideTheWorkFolder()
{
    platform::RealFileSystem fs;
    const core::ProgramFolder program(temp_->filePath("data"));
    // The work entry ends in a separator, which is why file names are joined to it directly.
    const QString work = program.entry(core::ProgramFile::WorkFolder);
    put(work + "own.jpg", "own");
    fileops::FailureReport report;
    // fillClipboard returns the names that Cut may delete. A file that is its own work copy is not
    // among them.
    QCOMPARE(fileops::fillClipboard(fs, program, work, {"own.jpg"}, report), QStringList{});
    QVERIFY(report.isEmpty());
    QCOMPARE(contentOf(work + "own.jpg"), QByteArray("own"));
    // The list still names the file, so a later Paste can use it.
    QCOMPARE(contentOf(program.entry(core::ProgramFile::FileClipboard)), QByteArray("\"own.jpg\"\r\n"));
}

void TestFileCopy::failureText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("one") << 1 << "This file was not moved:" << "    f0.jpg  (the disk is full)";
    QTest::newRow("three") << 3 << "These 3 files were not moved:" << "    f2.jpg  (the disk is full)";
    // 30 failures list 12 names and then "... and 18 more", since 30 − 18 = 12.
    QTest::newRow("thirty") << 30 << "These 30 files were not moved:" << "    ... and 18 more";
}

void TestFileCopy::failureText()
{
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    fileops::FailureReport report;
    for (int i = 0; i < count; ++i)
        report.add("moved", QString("f%1.jpg").arg(i), "the disk is full");
    report.add("deleted", "two\nlines.jpg");
    const QStringList lines = report.text().split('\n');
    QCOMPARE(lines.first(), first);
    // The line just above the deleted section's heading is the last line of the moved section.
    QCOMPARE(lines.at(lines.indexOf("This file was not deleted:") - 1), last);
    // A line break in a name does not break the message's lines.
    QCOMPARE(lines.last(), QString("    two?lines.jpg"));
    // names() counts every failure, the unlisted ones too: 31 for the thirty row.
    QCOMPARE(report.names().size(), count + 1);
}

QTEST_GUILESS_MAIN(TestFileCopy)
#include "tst_file_copy.moc"
