// Quit and closing: both work folders emptied (their sub-folders kept), the
// last folder stored, and the file clipboard's list never reaching outside
// the work folder.
#include "support/driving.h"
#include "support/test_env.h"

#include "app/shutdown.h"
#include "app/startup.h"
#include "core/settings_file.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace model;

// init starts a program with a Holiday folder; each test ends it through the Quit command, the
// close box, runQuit, or a direct call to deleteClipboardCopies.
class TestShutdown : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void quitEmptiesWorkFoldersAndStoresFolder_data();
    void quitEmptiesWorkFoldersAndStoresFolder();
    void clipboardListStaysInsideWorkFolder();
    void longClipboardListIsDeletedWhole();
    void missingClipboardListIsCreated();

private:
    void fillWorkFolders();
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    // File names are appended straight onto these entries, as in work_ + "a.bmp", so each entry
    // must end in a separator.
    QString work_, thumbs_;
};

void TestShutdown::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    QDir().mkpath(env_->home + "/Holiday");
    // Written before the program is made, so start-up reads it.
    testing::TestEnv::put(env_->entry(core::ProgramFile::AdvancedSettings), "\"0011\"\r\n");
    app_ = env_->makeForm();
    runStartup(*app_);
    work_ = env_->entry(core::ProgramFile::WorkFolder);
    thumbs_ = env_->entry(core::ProgramFile::ThumbnailFolder);
}

void TestShutdown::cleanup()
{
    app_.reset();
    env_.reset();
}

void TestShutdown::fillWorkFolders()
{
    testing::TestEnv::put(work_ + "a.bmp", "copy");
    testing::TestEnv::put(work_ + "locked.bmp", "copy");
    // The file is read-only for its owner, yet the test expects the work folder to end with no
    // files, so this copy must be deleted too.
    QFile(work_ + "locked.bmp").setPermissions(QFileDevice::ReadOwner);
    // A sub-folder that must survive with its content.
    testing::TestEnv::put(work_ + "keep/inner.bmp", "sub-folder content");
    for (int i = 0; i < 20; ++i)
        testing::TestEnv::put(thumbs_ + QString::number(i) + ".bmp", "thumb");
}

void TestShutdown::quitEmptiesWorkFoldersAndStoresFolder_data()
{
    // Both ways of ending must give the same result.
    QTest::addColumn<bool>("byQuitCommand");
    QTest::newRow("Quit (Ctrl+Q)") << true;
    QTest::newRow("close box") << false;
}

void TestShutdown::quitEmptiesWorkFoldersAndStoresFolder()
{
    QFETCH(bool, byQuitCommand);
    fillWorkFolders();
    // Makes Holiday the current folder, so Holiday is the folder stored at the end.
    testing::clickFolder(*app_, env_->home + "/Holiday");
    QSignalSpy ended(&app_->window(), &MainWindow::ended);
    if (byQuitCommand)
        app_->action(CommandId::QuitItem)->trigger();
    else
        app_->window().close();

    QCOMPARE(ended.count(), 1);
    QVERIFY(!app_->window().isVisible());
    // QDir::Hidden also counts hidden files, so none may remain.
    QCOMPARE(QDir(work_).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QCOMPARE(QDir(thumbs_).entryList(QDir::Files), QStringList{});
    QCOMPARE(testing::TestEnv::contentOf(work_ + "keep/inner.bmp"), QByteArray("sub-folder content"));
    // Stored as one quoted line ending in CRLF.
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::LastFolder)),
             "\"" + (env_->home + "/Holiday").toUtf8() + "\"\r\n");
}

void TestShutdown::clipboardListStaysInsideWorkFolder()
{
    // A file outside the work folder that the list names in two ways.
    const QString outside = env_->temp.filePath(QStringLiteral("outside.bmp"));
    testing::TestEnv::put(outside, "precious");
    testing::TestEnv::put(env_->home + "/photo.bmp", "precious");
    testing::TestEnv::put(work_ + "copied.bmp", "copy");
    testing::TestEnv::put(work_ + "notlisted.bmp", "copy");
    // The list has one real copy, a missing name, a relative escape, an absolute outside path,
    // ".." and an empty name; only copied.bmp may go, and the rest must not stop the run.
    const QByteArray list = "\"copied.bmp\"\r\n"
                            "\"missing.bmp\"\r\n"
                            "\"../../outside.bmp\"\r\n"
                            "\"" + outside.toUtf8() + "\"\r\n"
                            "\"..\"\r\n"
                            "\"\"\r\n";
    testing::TestEnv::put(env_->entry(core::ProgramFile::FileClipboard), list);

    deleteClipboardCopies(env_->fs, env_->folder);
    QVERIFY(!QFileInfo::exists(work_ + "copied.bmp"));
    // A copy the list does not name is kept.
    QVERIFY(QFileInfo::exists(work_ + "notlisted.bmp"));
    QCOMPARE(testing::TestEnv::contentOf(outside), QByteArray("precious"));
    QCOMPARE(testing::TestEnv::contentOf(env_->home + "/photo.bmp"), QByteArray("precious"));

    // The whole quit completes too.
    app_->action(CommandId::QuitItem)->trigger();
    QVERIFY(!app_->window().isVisible());
    QCOMPARE(testing::TestEnv::contentOf(outside), QByteArray("precious"));
}

// The list of a cut of 4 500 files with 250-byte names runs past 1 MiB:
// every work copy it names is deleted, those past the first MiB too.
void TestShutdown::longClipboardListIsDeletedWhole()
{
    QByteArray list;
    for (int i = 0; i < 4500; ++i) {
        // 240 'n' characters, six digits and ".jpg" make 250 characters; adding 100000 keeps six
        // digits for every i up to 4499.
        const QString name = QString(240, u'n') + QString::number(100000 + i) + QStringLiteral(".jpg");
        list += "\"" + name.toUtf8() + "\"\r\n";
        testing::TestEnv::put(work_ + name, "copy");
    }
    // Each line is 254 bytes with its quotes and CRLF: 4500 x 254 = 1 143 000, past 1 048 576.
    QVERIFY(list.size() > 1 << 20);
    testing::TestEnv::put(work_ + "notlisted.jpg", "copy");
    testing::TestEnv::put(env_->entry(core::ProgramFile::FileClipboard), list);

    QVERIFY(deleteClipboardCopies(env_->fs, env_->folder));
    QCOMPARE(QDir(work_).entryList(QDir::Files), QStringList{"notlisted.jpg"});
}

void TestShutdown::missingClipboardListIsCreated()
{
    const QString list = env_->entry(core::ProgramFile::FileClipboard);
    QVERIFY(!QFileInfo::exists(list));
    // With no clipboard list at all, every quit step still ends as Done.
    const auto reports = runQuit(*app_);
    QVERIFY(std::all_of(reports.begin(), reports.end(),
                        [](const StepReport& r) { return r.outcome == StepOutcome::Done; }));
    QVERIFY(QFileInfo(list).isFile());
    // The missing list is created empty.
    QCOMPARE(QFileInfo(list).size(), qint64(0));
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
