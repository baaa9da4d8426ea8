// Start-up on real temporary folders: first start, each settings file
// applied, the last folder reopened or given up, and junk of every kind.
#include "support/test_env.h"

#include "app/startup.h"
#include "model/listing.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QtTest>

using namespace app;
using namespace model;

// Each slot builds a fresh TestEnv, writes the start-up files and pictures it needs, creates the
// form, runs runStartup on it, and only then checks what the program shows.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStart();
    void allAdvancedBoxesChecked();
    void slideShowAndTypes_data();
    void slideShowAndTypes();
    void newerFormatsSwitch_data();
    void newerFormatsSwitch();
    void lastFolder_data();
    void lastFolder();
    void startupScreenClosesAndShowsMainWindow();
    void unwritableProgramFolder();
};

namespace {
// True when at least one step report is not Done; an empty report list gives false.
bool anyFailed(const std::vector<StepReport>& reports)
{
    return std::any_of(reports.begin(), reports.end(),
                       [](const StepReport& r) { return r.outcome != StepOutcome::Done; });
}
} // namespace

void TestStartup::firstStart()
{
    testing::TestEnv env;
    testing::TestEnv::put(env.home + "/a.bmp", "x");
    testing::TestEnv::put(env.home + "/B.BMP", "x");
    testing::TestEnv::put(env.home + "/c.gif", "x");
    auto program = env.makeForm();
    const auto reports = runStartup(*program);
    QVERIFY(!anyFailed(reports));

    // The program folder is made on a first start, with its work folders and
    // the placeholder sound; the four start-up files exist, empty.
    QVERIFY(QFileInfo(env.folder.entry(core::ProgramFile::WorkFolder)).isDir());
    QVERIFY(QFileInfo(env.folder.entry(core::ProgramFile::ThumbnailFolder)).isDir());
    const QByteArray wav = testing::TestEnv::contentOf(env.folder.entry(core::ProgramFile::PlaceholderSound));
    // A RIFF WAVE file begins with "RIFF", then a four-byte size, then "WAVE" at bytes 8 to 11, so
    // this checks the header's shape and not the sound itself.
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
    for (core::ProgramFile f : {core::ProgramFile::SlideShow, core::ProgramFile::AdvancedSettings,
                                core::ProgramFile::FileTypes, core::ProgramFile::LastFolder}) {
        QFileInfo info(env.folder.entry(f));
        // The path goes into the failure message, so a failing run names the file that was missing
        // or not empty.
        QVERIFY2(info.isFile() && info.size() == 0, qPrintable(info.filePath()));
    }
    // The file of the file-type boxes is not among the files start-up creates.
    QVERIFY(!QFileInfo::exists(env.folder.entry(core::ProgramFile::FileTypeBoxes)));

    // Defaults: confirmations asked, start-up screen shown, forward at 1 s,
    // "*.bmp" files of the home place's folder.
    QVERIFY(program->preferences().askBeforeDelete());
    QVERIFY(program->preferences().showStartupScreen());
    QVERIFY(program->startupScreen().get());
    QVERIFY(program->preferences().slideShow().forward);
    QCOMPARE(program->preferences().slideShow().intervalMs, 1000.0f);
    QVERIFY(program->selection().previewFollows());
    QVERIFY(program->listing().thumbnailsOutOfDate()); // the first list was built
    // Only a.bmp and B.BMP match: the pattern check ignores case, and c.gif is left out.
    QCOMPARE(program->controls().fileList->count(), 2);
    // The newer picture formats are listed unless switched off; their
    // switch's file is made only when the File types dialog saves it.
    QCOMPARE(program->listing().pattern(),
             QStringLiteral("*.bmp;*.png;*.webp;*.tif;*.tiff;*.svg;*.heic;*.heif;*.avif;*.jxl;*.cr2;*.cr3;*.nef;*.arw;"
                            "*.dng;*.orf;*.rw2;*.raf"));
    QVERIFY(!QFileInfo::exists(env.folder.entry(core::ProgramFile::NewerFormats)));
    // The drive list, the folder tree and the listing all start on the temporary home place.
    QCOMPARE(program->controls().driveList->drive().root, env.home);
    QCOMPARE(program->controls().folderTree->folder(), env.home);
    QCOMPARE(program->listing().folder(), env.home);
    QCOMPARE(program->listing().entries(), (QStringList{"a.bmp", "B.BMP"}));
    QCOMPARE(program->window().palette().color(QPalette::Window), QColor(250, 210, 150));
    // The home folder is a root: it can be neither renamed nor deleted.
    QVERIFY(!program->action(CommandId::RenameFolderItem)->isEnabled());
    QVERIFY(!program->action(CommandId::FolderTreeDeleteFolderItem)->isEnabled());
    // Start-up on an empty program folder raises no message box.
    QVERIFY(env.boxes.asked().isEmpty());
}

void TestStartup::allAdvancedBoxesChecked()
{
    testing::TestEnv env;
    // With this stored value, start-up shows system and hidden files and turns off both the delete
    // confirmation and the start-up screen, as the checks below expect.
    testing::TestEnv::put(env.entry(core::ProgramFile::AdvancedSettings), "\"1111\"\r\n");
    testing::TestEnv::put(env.home + "/.hidden.bmp", "x");
    testing::TestEnv::put(env.home + "/shown.bmp", "x");
    QDir().mkpath(env.home + "/.secret");
    auto program = env.makeForm();
    runStartup(*program);
    QVERIFY(program->listing().showSystemFiles());
    QVERIFY(program->listing().showHiddenFiles());
    QVERIFY(!program->preferences().askBeforeDelete());
    QVERIFY(!program->preferences().showStartupScreen());
    QVERIFY(!program->startupScreen().get());
    // With no start-up screen, the main window is shown straight away.
    QVERIFY(program->window().isVisible());
    // .hidden.bmp is listed only because hidden files are on.
    QCOMPARE(program->listing().entries(), (QStringList{".hidden.bmp", "shown.bmp"}));
    QCOMPARE(program->controls().folderTree->topLevelItem(0)->childCount(), 1); // the hidden folder shows too
}

// Each row gives the raw bytes of the slide-show and file-types files, then the direction,
// interval and listed names expected. An empty types value keeps the default pattern.
void TestStartup::slideShowAndTypes_data()
{
    QTest::addColumn<QByteArray>("slideShowValue");
    QTest::addColumn<QByteArray>("types");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<float>("interval");
    QTest::addColumn<QStringList>("entries");

    // Only the direction changes; the interval stays at its 1000 ms default.
    QTest::newRow("reverse alone") << QByteArray("\"2\"\r\n") << QByteArray() << false << 1000.0f
                                   << QStringList{"a.bmp"};
    QTest::newRow("interval code 9") << QByteArray("\"19\"\r\n") << QByteArray() << true << 1000.0f
                                     << QStringList{"a.bmp"};
    // The stored pattern adds gif and jpeg, matched whatever the case, so b.GIF and c.jpeg join
    // a.bmp; d.txt never matches.
    QTest::newRow("five seconds, gif and jpeg") << QByteArray("\"17\"\r\n")
                                                << QByteArray("\"*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe\"\r\n")
                                                << true << 5000.0f << QStringList{"a.bmp", "b.GIF", "c.jpeg"};
    // Unquoted slide-show junk keeps the defaults, and a pattern of "[" lists no file at all, not
    // even a.bmp.
    QTest::newRow("junk pattern lists nothing") << QByteArray("garbage") << QByteArray("\"[\"\r\n") << true
                                                << 1000.0f << QStringList{};
}

void TestStartup::slideShowAndTypes()
{
    QFETCH(QByteArray, slideShowValue);
    QFETCH(QByteArray, types);
    QFETCH(bool, forward);
    QFETCH(float, interval);
    QFETCH(QStringList, entries);
    testing::TestEnv env;
    testing::TestEnv::put(env.entry(core::ProgramFile::SlideShow), slideShowValue);
    testing::TestEnv::put(env.entry(core::ProgramFile::FileTypes), types);
    for (const char* name : {"a.bmp", "b.GIF", "c.jpeg", "d.txt"})
        testing::TestEnv::put(env.home + "/" + name, "x");
    auto program = env.makeForm();
    runStartup(*program);
    QCOMPARE(program->preferences().slideShow().forward, forward);
    QCOMPARE(program->preferences().slideShow().intervalMs, interval);
    QCOMPARE(program->listing().entries(), entries);
    // Unreadable values fall back without asking the user anything.
    QVERIFY(env.boxes.asked().isEmpty());
}

// A missing, empty or unreadable switch counts as on; only "0", quoted or not, turns it off. Off
// drops c.png and d.TIFF, and e.psd is never listed.
void TestStartup::newerFormatsSwitch_data()
{
    QTest::addColumn<bool>("present");       // "formats.brk" exists
    QTest::addColumn<QByteArray>("content"); // its bytes
    QTest::addColumn<QByteArray>("types");   // "types.brk"
    QTest::addColumn<QStringList>("entries");

    const QByteArray gif = "\"*.bmp;*.dib;*.rle;*.gif\"\r\n";
    QTest::newRow("missing: on") << false << QByteArray() << QByteArray() << QStringList{"a.bmp", "c.png", "d.TIFF"};
    QTest::newRow("empty: on") << true << QByteArray() << QByteArray() << QStringList{"a.bmp", "c.png", "d.TIFF"};
    QTest::newRow("junk: on") << true << QByteArray("\"yes\"\r\n") << QByteArray()
                              << QStringList{"a.bmp", "c.png", "d.TIFF"};
    // "1" is on, and the stored gif pattern adds b.GIF on top of the newer formats.
    QTest::newRow("1: on") << true << QByteArray("\"1\"\r\n") << gif
                           << QStringList{"a.bmp", "b.GIF", "c.png", "d.TIFF"};
    QTest::newRow("0: off") << true << QByteArray("\"0\"\r\n") << QByteArray() << QStringList{"a.bmp"};
    // With the switch off, the pattern stored in "types.brk" still applies.
    QTest::newRow("0: off, gif stored") << true << QByteArray("\"0\"\r\n") << gif << QStringList{"a.bmp", "b.GIF"};
    QTest::newRow("0 unquoted: off") << true << QByteArray("0") << gif << QStringList{"a.bmp", "b.GIF"};
}

void TestStartup::newerFormatsSwitch()
{
    // The list shows the newer formats as "formats.brk" says, on top of the
    // pattern "types.brk" holds; start-up writes neither file.
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, types);
    QFETCH(QStringList, entries);
    testing::TestEnv env;
    const QString formats = env.entry(core::ProgramFile::NewerFormats);
    // For the "missing" row nothing is written, so start-up finds no switch file.
    if (present)
        testing::TestEnv::put(formats, content);
    testing::TestEnv::put(env.entry(core::ProgramFile::FileTypes), types);
    for (const char* name : {"a.bmp", "b.GIF", "c.png", "d.TIFF", "e.psd"})
        testing::TestEnv::put(env.home + "/" + name, "x");
    auto program = env.makeForm();
    runStartup(*program);
    QCOMPARE(program->listing().entries(), entries);
    // Start-up neither creates, deletes nor rewrites either file; for the missing row the expected
    // content is empty.
    QCOMPARE(QFileInfo::exists(formats), present);
    QCOMPARE(testing::TestEnv::contentOf(formats), content);
    QCOMPARE(testing::TestEnv::contentOf(env.entry(core::ProgramFile::FileTypes)), types);
    QVERIFY(env.boxes.asked().isEmpty());
}

// Each row holds the raw last-folder bytes, the folder expected to open, and whether the four
// folder commands should be on.
void TestStartup::lastFolder_data()
{
    QTest::addColumn<QByteArray>("stored"); // "%h" stands for the home place
    QTest::addColumn<QString>("opened");    // relative to home
    QTest::addColumn<bool>("folderCommands");

    QTest::newRow("existing sub-folder") << QByteArray("\"%h/Pictures/2026\"\r\n") << "Pictures/2026" << true;
    // The trailing slash is dropped: Pictures opens as a plain sub-folder.
    QTest::newRow("trailing slash") << QByteArray("\"%h/Pictures/\"\r\n") << "Pictures" << true;
    // Each stored value that is not an existing folder is given up. Start-up opens the home place
    // instead, which is a root, so the folder commands are off.
    QTest::newRow("deleted folder") << QByteArray("\"%h/Gone\"\r\n") << "" << false;
    QTest::newRow("vanished volume") << QByteArray("\"/media/nobody/NO-SUCH-STICK/DCIM\"\r\n") << "" << false;
    QTest::newRow("relative junk") << QByteArray("Pictures\r\n") << "" << false;
    QTest::newRow("a file, not a folder") << QByteArray("\"%h/Pictures/notes.txt\"\r\n") << "" << false;
    QTest::newRow("binary junk") << QByteArray("\"\x01\xfe\xff\"", 5) << "" << false;
    QTest::newRow("empty quoted value") << QByteArray("\"\"\r\n") << "" << false;
}

void TestStartup::lastFolder()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, opened);
    QFETCH(bool, folderCommands);
    testing::TestEnv env;
    QDir().mkpath(env.home + "/Pictures/2026");
    testing::TestEnv::put(env.home + "/Pictures/notes.txt", "x");
    // replace edits stored in place and puts in the home path as UTF-8 bytes; rows without "%h"
    // are written unchanged.
    testing::TestEnv::put(env.entry(core::ProgramFile::LastFolder), stored.replace("%h", env.home.toUtf8()));
    auto program = env.makeForm();
    runStartup(*program);
    // An empty "opened" means the home place itself.
    const QString expected = opened.isEmpty() ? env.home : env.home + "/" + opened;
    QCOMPARE(program->controls().folderTree->folder(), expected);
    QCOMPARE(program->listing().folder(), expected);
    // The drive list stays on the home place in every row, even when the stored path lay outside
    // it.
    QCOMPARE(program->controls().driveList->drive().root, env.home);
    for (CommandId id : {CommandId::RenameFolderItem, CommandId::DeleteFolderItem,
                         CommandId::FolderTreeRenameFolderItem, CommandId::FolderTreeDeleteFolderItem})
        QCOMPARE(program->action(id)->isEnabled(), folderCommands);
    QVERIFY(env.boxes.asked().isEmpty());
}

// With default preferences, start-up shows the start-up screen and closes it by itself.
void TestStartup::startupScreenClosesAndShowsMainWindow()
{
    testing::TestEnv env;
    auto program = env.makeForm();
    runStartup(*program);
    // QPointer turns null once the widget is deleted, so the wait below proves the screen is
    // destroyed and not just hidden.
    QPointer<QWidget> screen = program->startupScreen().get();
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->size(), QSize(800, 600));
    // The screen must be gone within 3 s, and the main window shown in its place.
    QTRY_VERIFY_WITH_TIMEOUT(!screen, 3000);
    QVERIFY(program->window().isVisible());
}

void TestStartup::unwritableProgramFolder()
{
    // A plain file where the data home should be: nothing can be created in
    // it, even by root. The program still starts and browses, silently.
    testing::TestEnv env;
    // The folder is removed first, so that put can create a plain file at its path.
    QDir(env.dataHome).removeRecursively();
    testing::TestEnv::put(env.dataHome, "not a folder");
    testing::TestEnv::put(env.home + "/a.bmp", "x");
    auto program = env.makeForm();
    // The skipped step is written to the start-up log.
    QTest::ignoreMessage(QtWarningMsg, "step \"prepare the program folder\": failed");
    const auto reports = runStartup(*program);
    // The first report that is not Done must be the folder step, while browsing below shows that
    // the later steps still ran.
    const auto failed = std::find_if(reports.begin(), reports.end(),
                                     [](const StepReport& r) { return r.outcome != StepOutcome::Done; });
    QVERIFY(failed != reports.end());
    QCOMPARE(QString::fromUtf8(failed->name), QStringLiteral("prepare the program folder"));
    QCOMPARE(program->controls().folderTree->folder(), env.home);
    QCOMPARE(program->listing().entries(), QStringList{"a.bmp"});
    // No settings could be read, so the defaults stay.
    QVERIFY(program->preferences().askBeforeDelete());
    QVERIFY(env.boxes.asked().isEmpty());
    // Quitting skips the writes that cannot happen and still closes.
    QVERIFY(program->window().isVisible());
    // Quit must hide the window even though its writes to the program folder cannot happen.
    program->action(CommandId::QuitItem)->trigger();
    QVERIFY(!program->window().isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
