// Every file command against real failures on real folders: a file system
// that fills up, a file that vanishes, a folder holding the destination
// name, a pipe in place of a file, odd names. Each file is counted and
// checksummed before and after: nothing may be lost or truncated, and the
// report must name exactly the files that failed.
#include "support/own_trash.h"

#include "core/program_folder.h"
#include "fileops/file_steps.h"
#include "platform/file_system.h"
#include "platform/trash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Command { Cut, Copy, Paste, Delete, CopyTo, MoveTo };
enum class Fault { FullDisk, Vanished, FolderAtTarget, PipeSource, OddNames };

using Snapshot = std::map<QString, QByteArray>; // path -> checksum of every plain file

Snapshot snapshot(const QStringList& roots)
{
    Snapshot shot;
    for (const QString& root : roots) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st;
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            QFile f(path);
            // An unreadable file gets an empty sum, which no content has.
            shot[path] = f.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                : QByteArray();
        }
    }
    return shot;
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray filled(char c, int size) { return QByteArray(size, c); }

} // namespace

class TestFileFaults : public QObject {
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
    void cleanup();

private:
    testing::OwnTrash trash_; // deleted and replaced files go there
    QString mounted_;
};

void TestFileFaults::cleanup()
{
    if (!mounted_.isEmpty())
        ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
    mounted_.clear();
}

void TestFileFaults::faults_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("failed");

    const QString lineBreak = QStringLiteral("line\nbreak.jpg");
    const struct {
        const char* name;
        Command command;
    } commands[] = {{"cut", Command::Cut},       {"copy", Command::Copy},       {"paste", Command::Paste},
                    {"delete", Command::Delete}, {"copy to", Command::CopyTo}, {"move to", Command::MoveTo}};
    for (const auto& c : commands) {
        const bool clipboard = c.command == Command::Cut || c.command == Command::Copy;
        if (c.command != Command::Delete)
            QTest::addRow("%s, full disk", c.name) << c.command << Fault::FullDisk << QStringList{"big.jpg"};
        // A file already gone has been deleted as asked.
        QTest::addRow("%s, vanished", c.name)
            << c.command << Fault::Vanished << (c.command == Command::Delete ? QStringList{} : QStringList{"a.jpg"});
        QTest::addRow("%s, folder at target", c.name) << c.command << Fault::FolderAtTarget << QStringList{"a.jpg"};
        // Deleting removes the pipe's name, as asked; nothing copies a pipe.
        QTest::addRow("%s, pipe source", c.name)
            << c.command << Fault::PipeSource << (c.command == Command::Delete ? QStringList{} : QStringList{"a.jpg"});
        // A name with a line break cannot be one line of the clipboard list.
        QTest::addRow("%s, odd names", c.name)
            << c.command << Fault::OddNames << (clipboard ? QStringList{lineBreak} : QStringList{});
    }
}

void TestFileFaults::faults()
{
    QFETCH(Command, command);
    QFETCH(Fault, fault);
    QFETCH(QStringList, failed);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString src = temp.filePath("source");
    QString dst = temp.filePath("destination");
    QString data = temp.filePath("data");
    const QString small = temp.filePath("small");
    for (const QString& d : {src, dst, data, small})
        QVERIFY(QDir().mkpath(d));
    if (fault == Fault::FullDisk) {
        // A 64 KiB file system that the big file cannot fit in.
        if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a small tmpfs here (needs root); the full-disk rows run in CI");
        mounted_ = small;
        (command == Command::Cut || command == Command::Copy ? data : dst) = small;
    }
    platform::RealFileSystem fs;
    platform::DesktopTrash trash;
    const core::ProgramFolder program(data);
    // Without its trailing "/", so that paths join as the checks spell them.
    const QString work = QDir::cleanPath(program.entry(core::ProgramFile::WorkFolder));

    QStringList names{"a.jpg", "big.jpg", "c.gif"};
    if (fault == Fault::OddNames)
        names = QStringList{"it's \"quoted\" .jpg", "  spaced  .gif", "\u00e9t\u00e9 \u6f22\u5b57.jpg",
                            "line\nbreak.jpg", "-dash.jpg"};
    for (int i = 0; i < names.size(); ++i)
        put(src + '/' + names[i], names[i] == "big.jpg" ? filled('B', 256 * 1024) : filled(char('a' + i), 3000 + i));
    // The destination holds an older file of a copied name, and one of its own.
    put(dst + "/big.jpg", filled('o', 2000));
    put(dst + "/keep.txt", "mine");

    fileops::FailureReport setup;
    if (command == Command::Paste) {
        fileops::fillClipboard(fs, program, src, names, setup);
        // Paste reads the list file alone; the source folder plays no part.
        QVERIFY(QDir(src).removeRecursively());
        src = work;
    }
    const QString target = command == Command::Delete ? QString()
        : command == Command::Cut || command == Command::Copy ? work
                                                              : dst;
    QDir().mkpath(work);

    const QString victim = src + "/a.jpg";
    switch (fault) {
    case Fault::Vanished:
        QVERIFY(QFile::remove(victim));
        break;
    case Fault::FolderAtTarget:
        if (command == Command::Delete) {
            QVERIFY(QFile::remove(victim));
            put(victim + "/inside.jpg", "inner");
        } else {
            put(target + "/a.jpg/inside.jpg", "inner");
        }
        break;
    case Fault::PipeSource:
        QVERIFY(QFile::remove(victim));
        QCOMPARE(::mkfifo(QFile::encodeName(victim).constData(), 0644), 0);
        break;
    case Fault::FullDisk:
    case Fault::OddNames:
        break;
    }

    const QStringList roots{src, dst, work};
    const Snapshot before = snapshot(roots);
    fileops::FailureReport report;
    switch (command) {
    case Command::Cut:
        fileops::deleteFiles(src, fileops::fillClipboard(fs, program, src, names, report), report);
        break;
    case Command::Copy:
        fileops::fillClipboard(fs, program, src, names, report);
        break;
    case Command::Paste:
        fileops::pasteInto(fs, trash, program, dst, report);
        break;
    case Command::Delete:
        fileops::trashFiles(fs, trash, src, names, report);
        break;
    case Command::CopyTo:
        fileops::copyFilesTo(trash, src, names, dst, report);
        break;
    case Command::MoveTo:
        fileops::moveFilesTo(trash, src, names, dst, report);
        break;
    }
    const Snapshot after = snapshot(roots);

    QStringList reported = report.names();
    reported.sort();
    failed.sort();
    QCOMPARE(reported, failed);
    if (!failed.isEmpty())
        QVERIFY(report.text().contains(failed.first().left(4)));

    const bool removesSource = command == Command::Cut || command == Command::Delete || command == Command::MoveTo;
    Snapshot expected = before;
    for (const QString& name : names) {
        if (failed.contains(name))
            continue; // source and target must stay exactly as they were
        const QString from = src + '/' + name;
        const auto source = before.find(from);
        if (!target.isEmpty() && source != before.end())
            expected[target + '/' + name] = source->second;
        if (removesSource)
            expected.erase(from);
    }
    for (const auto& [path, sum] : after)
        QVERIFY2(!path.contains(".brannock-copy-"), qPrintable(path));
    QCOMPARE(after.size(), expected.size());
    for (const auto& [path, sum] : expected) {
        const auto found = after.find(path);
        QVERIFY2(found != after.end(), qPrintable("lost: " + path));
        QVERIFY2(found->second == sum, qPrintable("changed or truncated: " + path));
    }
    if (fault == Fault::PipeSource) {
        struct stat st;
        const bool pipeLeft = ::lstat(QFile::encodeName(victim).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
        QCOMPARE(pipeLeft, command != Command::Delete);
    }
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_file_faults.moc"
