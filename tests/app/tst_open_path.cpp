// A file or folder named from outside: on the command line at start-up, or
// handed over by a second launch of the real program while this one runs.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/open_path.h"
#include "app/settings_part.h"
#include "app/startup.h"
#include "model/listing.h"
#include "platform/single_instance.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QtTest>

using namespace app;
using namespace model;

// Each test builds its own program on the fresh environment from init, and writes the settings
// files it needs before calling runStartup, which is where those files are read.
class TestOpenPath : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void atStartup_data();
    void atStartup();
    void hiddenKindSwitchedOn_data();
    void hiddenKindSwitchedOn();
    void handedOverWhileFileTypesOpen();
    void secondLaunchHandsOver();

private:
    std::unique_ptr<testing::TestEnv> env_;
    // Two folders under the home folder: Photos holds the files the tests open, and Last holds a
    // single 10x10 picture that atStartup stores as the last folder.
    QString photos_, last_;
};

void TestOpenPath::init()
{
    // QtTest calls init before each test and before each data row, so files and settings written
    // by one row never reach the next.
    env_ = std::make_unique<testing::TestEnv>();
    photos_ = env_->home + "/Photos";
    last_ = env_->home + "/Last";
    // Photos: 0 a.bmp, 1 b.jpg (210 x 138), 2 c.wav, 3 f.png (a newer
    // format, listed unless switched off); x.psd (no kind of the program's),
    // .e.jpg (hidden) and d.dib (a bitmap the first start's "*.bmp" leaves
    // out) are not listed.
    QVERIFY(testing::writePicture(photos_ + "/a.bmp", QSize(64, 48)));
    QVERIFY(testing::writePicture(photos_ + "/b.jpg", QSize(210, 138)));
    testing::TestEnv::put(photos_ + "/c.wav", "RIFF");
    QVERIFY(testing::writePicture(photos_ + "/f.png", QSize(32, 24), Qt::green));
    testing::TestEnv::put(photos_ + "/x.psd", "8BPS");
    QVERIFY(testing::writePicture(photos_ + "/.e.jpg", QSize(30, 20)));
    // Written in BMP format under a .dib name, so it is a real bitmap that only a types list
    // naming "*.dib" will show.
    QVERIFY(testing::writePicture(photos_ + "/d.dib", QSize(40, 30), Qt::red, "BMP"));
    // z.bmp is the only file in Last, so the rows that end in Last expect its 10x10 caption.
    QVERIFY(testing::writePicture(last_ + "/z.bmp", QSize(10, 10)));
}

void TestOpenPath::cleanup()
{
    // atStartup makes the home folder the working directory; moving back to the temporary folder
    // first keeps the process from sitting inside the folder env_ owns when env_ is reset.
    QDir::setCurrent(QDir::tempPath());
    env_.reset();
}

void TestOpenPath::atStartup_data()
{
    QTest::addColumn<QString>("argument"); // relative to the home folder when not absolute
    QTest::addColumn<QString>("folder");   // relative to the home folder
    // -1 means no row is current, and the test then also expects zero selected rows.
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message"); // with @ for the argument; empty: none

    // With the types "*.bmp;*.jpg;*.wav", b.jpg is row 1 after a.bmp, and the caption gives its
    // 210x138.
    QTest::newRow("picture") << "@/Photos/b.jpg" << "Photos" << 1 << "Size in pixels :     210x138" << "";
    // A folder selects no row, yet the caption shows a.bmp's 64x48.
    QTest::newRow("folder") << "@/Photos" << "Photos" << -1 << "Size in pixels :     64x48" << "";
    // No @ to replace: the path is resolved against the working directory, which atStartup sets to
    // the home folder, giving Photos/a.bmp at row 0.
    QTest::newRow("relative path") << "Photos/a.bmp" << "Photos" << 0 << "Size in pixels :     64x48" << "";
    // The folder still opens with nothing selected, and one warning names the full path.
    QTest::newRow("no kind of the program's")
        << "@/Photos/x.psd" << "Photos" << -1 << "Size in pixels :     64x48"
        << "Unable to show \"@\" : not a picture, sound or video file !";
    QTest::newRow("hidden file") << "@/Photos/.e.jpg" << "Photos" << -1 << "Size in pixels :     64x48"
                                 << "Unable to show \"@\" : hidden files are not listed (Options > Advanced) !";
    // A path that does not exist falls back to the stored last folder, Last, with a warning.
    QTest::newRow("missing") << "@/Photos/gone.jpg" << "Last" << -1 << "Size in pixels :     10x10"
                             << "Unable to open \"@\" !";
    // An empty argument opens Last with no warning.
    QTest::newRow("no argument") << "" << "Last" << -1 << "Size in pixels :     10x10" << "";
}

void TestOpenPath::atStartup()
{
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    QFETCH(int, selectedRow);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    // The argument is expanded first, so the message's @ becomes the full path; for example
    // "@/Photos/x.psd" becomes home + "/Photos/x.psd" in both.
    argument.replace(u'@', env_->home);
    message.replace(u'@', argument);
    // Lets the relative row resolve Photos/a.bmp under the home folder.
    QDir::setCurrent(env_->home);

    auto program = env_->makeForm();
    testing::TestEnv::put(env_->entry(core::ProgramFile::AdvancedSettings), "\"0011\"\r\n");
    testing::TestEnv::put(env_->entry(core::ProgramFile::FileTypes), "\"*.bmp;*.jpg;*.wav\"\r\n");
    testing::TestEnv::put(env_->entry(core::ProgramFile::LastFolder), "\"" + last_.toUtf8() + "\"\r\n");
    // Every settings file above is written before this call, so start-up sees these types and this
    // last folder.
    runStartup(*program, argument);

    QCOMPARE(program->listing().folder(), env_->home + "/" + folder);
    // The listing and the folder tree must agree on the folder that was opened.
    QCOMPARE(program->controls().folderTree->folder(), env_->home + "/" + folder);
    QCOMPARE(program->controls().fileList->currentRow(), selectedRow);
    QCOMPARE(program->controls().fileList->selectedCount(), selectedRow >= 0 ? 1 : 0);
    if (selectedRow >= 0)
        QCOMPARE(program->listing().currentIndex(), selectedRow);
    QCOMPARE(program->controls().previewCaption->text(), caption);
    if (!message.isEmpty()) {
        QCOMPARE(env_->boxes.asked().size(), 1);
        QCOMPARE(env_->boxes.asked().first().title, QStringLiteral("Message Brannock"));
        QCOMPARE(env_->boxes.asked().first().text, message);
        // Every row with a message expects exactly one warning box with this title.
        QCOMPARE(env_->boxes.asked().first().icon, platform::BoxIcon::Warning);
    } else {
        QVERIFY(env_->boxes.asked().isEmpty());
    }
    // The File types setting is left as it was.
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileTypes)),
             QByteArray("\"*.bmp;*.jpg;*.wav\"\r\n"));
}

// Opening a file whose kind is not listed switches that kind on: the listing shows the file, and
// the settings files are rewritten without any warning.
void TestOpenPath::hiddenKindSwitchedOn_data()
{
    QTest::addColumn<QByteArray>("types");    // "types.brk" at start, empty: a first start
    QTest::addColumn<QByteArray>("cases");    // "cases.brk" at start
    QTest::addColumn<QByteArray>("formats");  // "formats.brk" at start, empty: none
    QTest::addColumn<QString>("file");        // in Photos
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QByteArray>("typesAfter");
    QTest::addColumn<QByteArray>("casesAfter");
    QTest::addColumn<QByteArray>("formatsAfter");

    // The content of the newer formats file once its box is on.
    const QByteArray on = "\"1\"\r\n";
    // No settings files at all: b.jpg adds the JPEG group to the bitmap group, so d.dib becomes
    // visible too, and f.png is listed once newer formats are on.
    QTest::newRow("photo at a first start")
        << QByteArray() << QByteArray() << QByteArray() << "b.jpg" << QStringList{"a.bmp", "b.jpg", "d.dib", "f.png"}
        << QByteArray("\"*.bmp;*.dib;*.rle;*.jpg;*.jpeg;*.jpe\"\r\n") << QByteArray("\"010000\"\r\n") << on;
    // Only the bitmap group is written, so b.jpg stays hidden while d.dib is listed.
    QTest::newRow("bitmap the first start leaves out")
        << QByteArray() << QByteArray() << QByteArray() << "d.dib" << QStringList{"a.bmp", "d.dib", "f.png"}
        << QByteArray("\"*.bmp;*.dib;*.rle\"\r\n") << QByteArray("\"000000\"\r\n") << on;
    // The sound group is appended after the five kept types, the boxes string changes only in its
    // last digit, and newer formats stay off, so f.png is missing from the listing.
    QTest::newRow("sound, the other boxes kept")
        << QByteArray("\"*.bmp;*.dib;*.rle;*.gif;*.wmf\"\r\n") << QByteArray("\"100100\"\r\n") << QByteArray("\"0\"\r\n")
        << "c.wav" << QStringList{"a.bmp", "c.wav", "d.dib"}
        << QByteArray("\"*.bmp;*.dib;*.rle;*.gif;*.wmf;*.wma;*.wav;*.mp3;*.mid;*.midi;*.m3u\"\r\n")
        << QByteArray("\"100101\"\r\n") << QByteArray("\"0\"\r\n");
    // The newer formats' box switched on: the two older files keep their
    // bytes, its own file says "1".
    QTest::newRow("newer format switched off")
        << QByteArray("\"*.bmp;*.dib;*.rle;*.gif\"\r\n") << QByteArray("\"100000\"\r\n") << QByteArray("\"0\"\r\n")
        << "f.png" << QStringList{"a.bmp", "d.dib", "f.png"} << QByteArray("\"*.bmp;*.dib;*.rle;*.gif\"\r\n")
        << QByteArray("\"100000\"\r\n") << on;
}

void TestOpenPath::hiddenKindSwitchedOn()
{
    QFETCH(QByteArray, types);
    QFETCH(QByteArray, cases);
    QFETCH(QByteArray, formats);
    QFETCH(QString, file);
    QFETCH(QStringList, listed);
    QFETCH(QByteArray, typesAfter);
    QFETCH(QByteArray, casesAfter);
    QFETCH(QByteArray, formatsAfter);
    // An empty column leaves the file unwritten, which is what makes a row a first start or a
    // start with no newer formats file.
    if (!types.isEmpty())
        testing::TestEnv::put(env_->entry(core::ProgramFile::FileTypes), types);
    if (!cases.isEmpty())
        testing::TestEnv::put(env_->entry(core::ProgramFile::FileTypeBoxes), cases);
    if (!formats.isEmpty())
        testing::TestEnv::put(env_->entry(core::ProgramFile::NewerFormats), formats);
    testing::TestEnv::put(env_->entry(core::ProgramFile::AdvancedSettings), "\"0011\"\r\n");
    auto program = env_->makeForm();
    runStartup(*program, photos_ + "/" + file);

    QCOMPARE(program->listing().folder(), photos_);
    QCOMPARE(program->listing().entries(), listed);
    QCOMPARE(program->listing().currentName(), file);
    // indexOf returns a qsizetype, so it is cast to compare with currentRow's int.
    QCOMPARE(program->controls().fileList->currentRow(), int(listed.indexOf(file)));
    QCOMPARE(program->controls().fileList->selectedCount(), 1);
    QVERIFY(!program->controls().fileList->isHidden());
    // Switching a kind on is silent, unlike the warnings in atStartup.
    QVERIFY(env_->boxes.asked().isEmpty());
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileTypes)), typesAfter);
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileTypeBoxes)), casesAfter);
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::NewerFormats)), formatsAfter);
    // Only the b.jpg row has its caption checked.
    if (file == "b.jpg")
        QCOMPARE(program->controls().previewCaption->text(), QStringLiteral("Size in pixels :     210x138"));
}

void TestOpenPath::handedOverWhileFileTypesOpen()
{
    // The dialog open with GIF checked and not yet saved: the photo handed
    // over switches JPG on now and in the dialog, and closing the dialog
    // keeps both.
    auto program = env_->startIn(photos_, "*.bmp");
    // Opens the File types dialog from the menu, as a user would, so the hand-over meets an open
    // and unsaved dialog.
    program->runCommand(Action::FileTypes, Origin::Menu);
    QWidget* dialog = program->settings().dialogs.fileTypesDialog().get();
    QVERIFY(dialog);
    auto* gif = dialog->findChild<QCheckBox*>(QStringLiteral("gifBox"));
    auto* jpg = dialog->findChild<QCheckBox*>(QStringLiteral("jpgBox"));
    QVERIFY(gif && jpg);
    // Checked in the dialog only; nothing is saved yet.
    gif->setChecked(true);

    // The same entry point a running program uses for a path handed over from outside.
    openHandedPath(*program, photos_ + "/b.jpg");
    QCOMPARE(program->listing().currentName(), QStringLiteral("b.jpg"));
    QCOMPARE(program->controls().previewCaption->text(), QStringLiteral("Size in pixels :     210x138"));
    QVERIFY(env_->boxes.asked().isEmpty());
    QVERIFY(jpg->isChecked());
    // The boxes file written at hand-over takes the JPEG switch but not the unsaved GIF check.
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileTypeBoxes)), QByteArray("\"010000\"\r\n"));

    // On close the dialog saves both: the GIF group and then the JPEG group follow the bitmap
    // group.
    dialog->close();
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileTypes)),
             QByteArray("\"*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe\"\r\n"));
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileTypeBoxes)), QByteArray("\"110000\"\r\n"));
}

void TestOpenPath::secondLaunchHandsOver()
{
    // This test is the program already running; the real program, launched
    // a second time on the same program folder, hands its file over and
    // ends without a window of its own.
    QTemporaryDir runtime;
    // The same temporary runtime folder is given to this process and, below, to the second launch,
    // so both use it instead of the user's.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    auto program = env_->startIn(photos_, "*.bmp;*.jpg;*.wav");
    // Listens as the running instance for env_'s program folder.
    platform::SingleInstance running(env_->folder.path());
    QVERIFY(running.listen());
    // The main window is the context object, so the handler runs on this thread while the QTRY
    // waits spin the event loop.
    connect(&running, &platform::SingleInstance::pathReceived, &program->window(),
            [&program](const QString& path) { openHandedPath(*program, path); });
    // Starting on row 0 makes the later move to row 1 the sign that the hand-over arrived.
    program->controls().fileList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), env_->dataHome);
    // The second launch gets no X display; it still has to hand over its file and exit with code
    // 0.
    environment.remove(QStringLiteral("DISPLAY"));
    second.setProcessEnvironment(environment);
    // The bare name b.jpg only finds the photo when it is resolved against this folder.
    second.setWorkingDirectory(photos_);
    second.start(QStringLiteral(VIEWER_BINARY), {QStringLiteral("b.jpg")});
    QVERIFY(second.waitForStarted());
    // Waits up to 10 seconds while the event loop runs and delivers the path the second process
    // sent.
    QTRY_COMPARE_WITH_TIMEOUT(program->controls().fileList->currentRow(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(program->controls().previewCaption->text(), QStringLiteral("Size in pixels :     210x138"));
    QCOMPARE(program->controls().fileList->selectedCount(), 1);

    // A path that cannot be opened: the running program says so and stays
    // where it was.
    second.setWorkingDirectory(env_->home);
    // A folder that does not exist, so the path cannot be opened.
    second.start(QStringLiteral(VIEWER_BINARY), {env_->home + "/nowhere/d.jpg"});
    // The warning comes from this running program's boxes, not from the second process.
    QTRY_COMPARE_WITH_TIMEOUT(env_->boxes.asked().size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(env_->boxes.asked().first().text, QStringLiteral("Unable to open \"%1/nowhere/d.jpg\" !").arg(env_->home));
    QCOMPARE(program->listing().folder(), photos_);
    // Row 1 from the first hand-over stays current.
    QCOMPARE(program->controls().fileList->currentRow(), 1);
}

QTEST_MAIN(TestOpenPath)
#include "tst_open_path.moc"
