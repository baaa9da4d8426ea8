// Wallpaper: the bitmap written from JPEG and GIF pictures, one file over
// every use, the command line run for each desktop, and a message that
// says what happened: the notice only when the desktop took the picture.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"
#include "platform/picture_files.h"

#include "model/listing.h"
#include "platform/desktop_wallpaper.h"
#include "platform/pictures.h"
#include "tools/messages.h"

#include <QtEndian>
#include <QtTest>

using namespace app;
using namespace model;
using platform::ToolResult;
using platform::ToolRun;
using platform::WallpaperResult;

// Registered so that data-driven rows can carry the result through a QTest column.
Q_DECLARE_METATYPE(platform::WallpaperResult)

namespace {
// How the stand-in desktop answers its tools.
enum class Answers {
    GSettings,       // gsettings keeps what is set, as with the desktop's settings service
    ForgetfulSettings, // gsettings succeeds but a new process reads nothing back
    XfceBackdrops,   // xfconf-query lists two monitors' pictures
    NoXfceBackdrop,  // xfconf-query lists none
    // Succeed and Fail ignore the arguments and answer every run alike.
    Succeed,
    Fail,
};

// Prints a value the way gsettings get prints a string: in single quotes, or, when the value holds
// a single quote, in double quotes with its double quotes escaped; backslashes are doubled either
// way. A path containing Brannock's therefore comes back in double quotes.
QString variantText(const QString& value)
{
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    if (!value.contains(u'\''))
        return u'\'' + escaped + u'\'';
    escaped.replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

std::function<ToolResult(const ToolRun&)> answering(Answers answers)
{
    // One map per returned function, shared by its copies, so a value set by one run is what a
    // later get reads; keys are schema and key joined by a space, such as
    // org.gnome.desktop.background picture-uri.
    auto stored = std::make_shared<QMap<QString, QString>>();
    return [answers, stored](const ToolRun& run) -> ToolResult {
        const QStringList& a = run.arguments;
        switch (answers) {
        // Fail and Succeed differ only in the second field, 1 against 0.
        case Answers::Fail: return {true, 1, {}};
        case Answers::Succeed: return {true, 0, {}};
        case Answers::XfceBackdrops:
        case Answers::NoXfceBackdrop:
            // Only the -l listing returns property names; every other run, such as an -s, succeeds
            // with no output.
            if (a.contains(QStringLiteral("-l")))
                return {true, 0,
                        answers == Answers::NoXfceBackdrop
                            ? QByteArray("/desktop-icons/style\n")
                            : QByteArray("/backdrop/screen0/monitor0/workspace0/image-style\n"
                                         "/backdrop/screen0/monitor0/workspace0/last-image\n"
                                         "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n")};
            return {true, 0, {}};
        case Answers::GSettings:
        case Answers::ForgetfulSettings:
            // set stores its fourth argument under the schema and key; any other subcommand is
            // answered as a get.
            if (a.value(0) == QLatin1String("set")) {
                stored->insert(a.value(1) + u' ' + a.value(2), a.value(3));
                return {true, 0, {}};
            }
            // The readback is an empty string whatever was set, so a check that compares it with
            // the set value finds a mismatch.
            if (answers == Answers::ForgetfulSettings)
                return {true, 0, "''\n"};
            return {true, 0, variantText(stored->value(a.value(1) + u' ' + a.value(2))).toUtf8() + '\n'};
        }
        // No Answers value reaches this line; it keeps the lambda returning a value on every path.
        return {};
    };
}

// Short form for the expected command lines in commandLines_data.
ToolRun run(const char* program, const QStringList& arguments)
{
    return {QString::fromUtf8(program), arguments};
}
} // namespace

class TestWallpaper : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bitmapOfPicture_data();
    void bitmapOfPicture();
    void twoUsesOverwriteOneFile();
    void commandLines_data();
    void commandLines();
    void plasmaScriptQuotesTheFile();
    void messages_data();
    void messages();

private:
    void gnomeDesktop();
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString pictures_;
    QString bitmap_;
};

void TestWallpaper::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    pictures_ = env_->home + "/Pictures";
    // The folder must exist before pictures are written or planted in it.
    QDir().mkpath(pictures_);
    // The wallpaper bitmap's path in the program's folder; the tests read it back or plant a file
    // there.
    bitmap_ = env_->entry(core::ProgramFile::Wallpaper);
}

void TestWallpaper::cleanup()
{
    app_.reset();
    env_.reset();
}

void TestWallpaper::gnomeDesktop()
{
    env_->desktopTools.names = {QStringLiteral("GNOME")};
    env_->desktopTools.installed = {QStringLiteral("gsettings")};
    // gsettings here remembers what is set, so the readback matches and the command reports
    // success.
    env_->desktopTools.respond = answering(Answers::GSettings);
}

void TestWallpaper::bitmapOfPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG 800 x 600") << "photo.jpg" << QByteArray("JPG");
    QTest::newRow("GIF 800 x 600") << "drawing.gif" << QByteArray("GIF");
}

void TestWallpaper::bitmapOfPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    // Blocks of four colours, so a flipped or shifted bitmap shows.
    const picturefiles::Indexed blocks = picturefiles::blocks(800, 600, 4);
    const QString path = pictures_ + u'/' + name;
    // The GIF is built from the indexed blocks by the helper; the JPEG goes through QImage's own
    // writer.
    if (format == "GIF")
        testing::TestEnv::put(path, picturefiles::gifFile({{blocks}}));
    else
        QVERIFY(blocks.toImage().save(path, format));
    gnomeDesktop();
    app_ = env_->startIn(pictures_, "*.jpg;*.gif");
    QCOMPARE(app_->listing().currentName(), name);

    app_->runCommand(Action::Wallpaper, Origin::Menu);

    const QByteArray bytes = testing::TestEnv::contentOf(bitmap_);
    // A BMP file starts with the two bytes BM; offset 30 is the 14-byte file header plus 16 bytes
    // into the info header.
    QVERIFY(bytes.startsWith("BM"));
    // Uncompressed: the compression field of the header is 0 (BI_RGB).
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u);
    QImage written;
    QVERIFY(written.loadFromData(bytes, "BMP"));
    QCOMPARE(written.size(), QSize(800, 600));
    // The pixels are the decoded picture's own.
    const std::optional<QImage> decoded = platform::loadPicture(path)->renderNatural();
    QVERIFY(decoded);
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), decoded->convertToFormat(QImage::Format_RGB32));
    if (format == "GIF") {
        // A GIF decodes exactly: the blocks' own colours, corner to corner.
        for (const QPoint p : {QPoint(0, 599), QPoint(799, 599), QPoint(400, 300), QPoint(10, 5), QPoint(799, 0)})
            QCOMPARE(written.pixel(p), blocks.colourAt(p.x(), p.y()));
    }
    // A single Information box with the success text is all the command shows.
    QCOMPARE(env_->boxes.asked().size(), 1);
    QCOMPARE(env_->boxes.asked().first().text, QStringLiteral("Desktop wallpaper has been updated !"));
    QCOMPARE(env_->boxes.asked().first().icon, platform::BoxIcon::Information);
}

void TestWallpaper::twoUsesOverwriteOneFile()
{
    QVERIFY(testing::writePicture(pictures_ + "/a.jpg", QSize(800, 600), Qt::red));
    QVERIFY(testing::writePicture(pictures_ + "/b.bmp", QSize(320, 200), Qt::blue));
    gnomeDesktop();
    app_ = env_->startIn(pictures_, "*.jpg;*.bmp");
    // Files in the program's folder before any use; the two uses together must add exactly one.
    const QStringList before = QDir(env_->folder.path()).entryList(QDir::Files);
    app_->listing().setCurrentIndex(0);
    // Index 0 then 1: the second use must replace the first one's bitmap, so the 320 x 200 blue
    // picture is what is read back.
    app_->runCommand(Action::Wallpaper, Origin::Menu);
    app_->listing().setCurrentIndex(1);
    app_->runCommand(Action::Wallpaper, Origin::Menu);

    QStringList after = QDir(env_->folder.path()).entryList(QDir::Files);
    QCOMPARE(after.size(), before.size() + 1);
    QVERIFY(after.contains(QStringLiteral("fondBRK.bmp")));
    const QImage written(bitmap_, "BMP");
    QCOMPARE(written.size(), QSize(320, 200));
    QCOMPARE(written.pixelColor(160, 100), QColor(Qt::blue));
    // Both uses told the same desktop setting.
    QCOMPARE(env_->desktopTools.runs.count(env_->desktopTools.runs.first()), 2);
}

void TestWallpaper::commandLines_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QList<ToolRun>>("expected");
    QTest::addColumn<WallpaperResult>("result");
    // @F@ stands for the file's path, @U@ for its file URI.
    const QStringList gs{"gsettings"};
    // GNOME sets both the light and dark picture URIs, then reads the first back to see that it
    // was kept.
    const auto gnome = QList<ToolRun>{
        run("gsettings", {"set", "org.gnome.desktop.background", "picture-uri", "@U@"}),
        run("gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", "@U@"}),
        run("gsettings", {"get", "org.gnome.desktop.background", "picture-uri"})};
    const int gsettings = int(Answers::GSettings);
    const int succeed = int(Answers::Succeed);
    QTest::newRow("GNOME") << QStringList{"GNOME"} << gs << gsettings << gnome << WallpaperResult::Set;
    // Ubuntu, Budgie and Unity sessions run the same GNOME lines.
    QTest::newRow("Ubuntu") << QStringList{"ubuntu", "GNOME"} << gs << gsettings << gnome << WallpaperResult::Set;
    QTest::newRow("Budgie") << QStringList{"Budgie", "GNOME"} << gs << gsettings << gnome << WallpaperResult::Set;
    QTest::newRow("Unity") << QStringList{"Unity"} << gs << gsettings << gnome << WallpaperResult::Set;
    // Same lines, but the readback is empty, so the result is Refused rather than Set.
    QTest::newRow("GNOME, settings not kept")
        << QStringList{"GNOME"} << gs << int(Answers::ForgetfulSettings) << gnome << WallpaperResult::Refused;
    // With gsettings missing nothing runs, even though feh is installed: a GNOME session does not
    // fall back to it.
    QTest::newRow("GNOME, gsettings missing") << QStringList{"GNOME"} << QStringList{"feh"} << succeed
                                              << QList<ToolRun>{} << WallpaperResult::NoTool;
    QTest::newRow("Cinnamon") << QStringList{"X-Cinnamon"} << gs << gsettings
                              << QList<ToolRun>{run("gsettings", {"set", "org.cinnamon.desktop.background", "picture-uri", "@U@"}),
                                                run("gsettings", {"get", "org.cinnamon.desktop.background", "picture-uri"})}
                              << WallpaperResult::Set;
    // MATE is given a plain path (@F@), not a URI.
    QTest::newRow("MATE") << QStringList{"MATE"} << gs << gsettings
                          << QList<ToolRun>{run("gsettings", {"set", "org.mate.background", "picture-filename", "@F@"}),
                                            run("gsettings", {"get", "org.mate.background", "picture-filename"})}
                          << WallpaperResult::Set;
    // Each last-image property in the listing is set, one run per monitor; image-style is left
    // alone.
    QTest::newRow("XFCE, every monitor")
        << QStringList{"XFCE"} << QStringList{"xfconf-query"} << int(Answers::XfceBackdrops)
        << QList<ToolRun>{run("xfconf-query", {"-c", "xfce4-desktop", "-l"}),
                          run("xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image", "-s", "@F@"}),
                          run("xfconf-query", {"-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s", "@F@"})}
        << WallpaperResult::Set;
    // When the listing shows no backdrop, only the listing runs, and the result is Refused.
    QTest::newRow("XFCE, no backdrop") << QStringList{"XFCE"} << QStringList{"xfconf-query"}
                                       << int(Answers::NoXfceBackdrop)
                                       << QList<ToolRun>{run("xfconf-query", {"-c", "xfce4-desktop", "-l"})}
                                       << WallpaperResult::Refused;
    // With both installed, plasma-apply-wallpaperimage is the only run.
    QTest::newRow("KDE Plasma") << QStringList{"KDE"} << QStringList{"plasma-apply-wallpaperimage", "dbus-send"}
                                << succeed << QList<ToolRun>{run("plasma-apply-wallpaperimage", {"@F@"})}
                                << WallpaperResult::Set;
    QTest::newRow("LXQt") << QStringList{"LXQt"} << QStringList{"pcmanfm-qt"} << succeed
                          << QList<ToolRun>{run("pcmanfm-qt", {"--set-wallpaper=@F@"})} << WallpaperResult::Set;
    QTest::newRow("LXDE") << QStringList{"LXDE"} << QStringList{"pcmanfm"} << succeed
                          << QList<ToolRun>{run("pcmanfm", {"--set-wallpaper=@F@"})} << WallpaperResult::Set;
    // With no desktop name and both tools installed, feh is chosen and centres the picture.
    QTest::newRow("window manager, feh") << QStringList{} << QStringList{"feh", "xwallpaper"} << succeed
                                         << QList<ToolRun>{run("feh", {"--bg-center", "@F@"})} << WallpaperResult::Set;
    QTest::newRow("window manager, xwallpaper")
        << QStringList{"i3"} << QStringList{"xwallpaper"} << succeed
        << QList<ToolRun>{run("xwallpaper", {"--center", "@F@"})} << WallpaperResult::Set;
    // A nonzero exit from the tool is reported as Refused.
    QTest::newRow("feh fails") << QStringList{} << QStringList{"feh"} << int(Answers::Fail)
                               << QList<ToolRun>{run("feh", {"--bg-center", "@F@"})} << WallpaperResult::Refused;
    // An unrecognised desktop does not use gsettings even when it is installed.
    QTest::newRow("nothing to set it with") << QStringList{"Hyprland"} << QStringList{"gsettings"} << succeed
                                            << QList<ToolRun>{} << WallpaperResult::NoTool;
}

void TestWallpaper::commandLines()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, installed);
    QFETCH(int, answers);
    QFETCH(QList<ToolRun>, expected);
    QFETCH(WallpaperResult, result);
    // A path with a quote and spaces, as the program folder's own name has.
    const QString file = QStringLiteral("/home/ann/.local/share/Brannock's Picture Viewer/fondBRK.bmp");
    // Spaces become %20 in the URI while the apostrophe stays as it is.
    const QString uri = QStringLiteral("file:///home/ann/.local/share/Brannock's%20Picture%20Viewer/fondBRK.bmp");
    // Placeholders in the expected rows become the real path and URI before the comparison.
    for (ToolRun& r : expected)
        for (QString& a : r.arguments)
            a.replace(QStringLiteral("@F@"), file).replace(QStringLiteral("@U@"), uri);
    platform::ScriptedDesktopTools tools;
    tools.names = names;
    tools.installed = QSet<QString>(installed.begin(), installed.end());
    tools.respond = answering(Answers(answers));

    // setDesktopWallpaper runs programs only through tools, which records each run, so the whole
    // list of runs is compared in order.
    QCOMPARE(platform::setDesktopWallpaper(tools, file), result);
    QCOMPARE(tools.runs, expected);
}

void TestWallpaper::plasmaScriptQuotesTheFile()
{
    // Older Plasma is told through its shell's script interface; a file
    // name can never end the script's string early.
    platform::ScriptedDesktopTools tools;
    tools.names = {QStringLiteral("KDE")};
    tools.installed = {QStringLiteral("dbus-send")};
    // A double quote, a backslash and a closing call: pasted into a script string as they are,
    // they would end it early.
    const QString file = QStringLiteral("/home/ann/odd \"name\\\"); evil();/fondBRK.bmp");
    QCOMPARE(platform::setDesktopWallpaper(tools, file), WallpaperResult::Set);
    QCOMPARE(tools.runs.size(), 1);
    const QStringList args = tools.runs.first().arguments;
    // The first six arguments address the shell's evaluateScript method on the session bus; the
    // seventh is the script itself.
    QCOMPARE(args.mid(0, 6), (QStringList{"--session", "--print-reply", "--dest=org.kde.plasmashell",
                                          "--type=method_call", "/PlasmaShell", "org.kde.PlasmaShell.evaluateScript"}));
    const QString script = args.value(6);
    QVERIFY(script.startsWith(QStringLiteral("string:")));
    // The URI encodes the quote and the backslash, so the string literal
    // holds the whole name.
    QVERIFY2(script.contains(QStringLiteral("writeConfig(\"Image\", \"file:///home/ann/odd%20%22name%5C%22);%20evil();/fondBRK.bmp\")")),
             qPrintable(script));
}

void TestWallpaper::messages_data()
{
    QTest::addColumn<bool>("pictureReadable");
    QTest::addColumn<bool>("fileBlocked");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    const QStringList gs{"gsettings"};
    const int gsettings = int(Answers::GSettings);
    QTest::newRow("set") << true << false << gs << gsettings << "Desktop wallpaper has been updated !" << true;
    // A picture that cannot be read writes no bitmap and runs no tool.
    QTest::newRow("picture cannot be read") << false << false << gs << gsettings << tools::kPictureUnreadable << false;
    // A folder at the bitmap's path blocks the write.
    QTest::newRow("file cannot be written") << true << true << gs << gsettings << tools::kWallpaperNotWritten << false;
    // The file is written, but with no tool installed a warning says so.
    QTest::newRow("no tool") << true << false << QStringList{} << gsettings << tools::kWallpaperNoTool << true;
    // The tool fails after the file has been written.
    QTest::newRow("desktop refuses") << true << false << gs << int(Answers::Fail) << tools::kWallpaperRefused << true;
}

void TestWallpaper::messages()
{
    QFETCH(bool, pictureReadable);
    QFETCH(bool, fileBlocked);
    QFETCH(QStringList, installed);
    QFETCH(int, answers);
    QFETCH(QString, text);
    QFETCH(bool, written);
    // The unreadable case plants bytes the program cannot read as a picture; the explicit length
    // 20 keeps every byte of the literal.
    if (pictureReadable)
        QVERIFY(testing::writePicture(pictures_ + "/photo.jpg", QSize(64, 48)));
    else
        testing::TestEnv::put(pictures_ + "/photo.jpg", QByteArray("\xFF\xD8 not really a JPEG", 20));
    env_->desktopTools.names = {QStringLiteral("GNOME")};
    env_->desktopTools.installed = QSet<QString>(installed.begin(), installed.end());
    env_->desktopTools.respond = answering(Answers(answers));
    app_ = env_->startIn(pictures_, "*.jpg");
    // The last wallpaper, which a failure must leave as it was.
    if (fileBlocked)
        QDir().mkpath(bitmap_);
    else
        testing::TestEnv::put(bitmap_, "last wallpaper");
    // Forgets the boxes from startup, so the one box counted is the command's.
    env_->boxes.forget();

    app_->runCommand(Action::Wallpaper, Origin::Menu);

    QCOMPARE(env_->boxes.asked().size(), 1);
    const platform::BoxRequest box = env_->boxes.asked().first();
    QCOMPARE(box.title, QStringLiteral("Message Brannock"));
    QCOMPARE(box.text, text);
    // Only the success text carries the Information icon; every failure here is a Warning.
    QCOMPARE(box.icon, text.startsWith(QStringLiteral("Desktop wallpaper")) ? platform::BoxIcon::Information
                                                                             : platform::BoxIcon::Warning);
    QCOMPARE(box.buttons, platform::BoxButtons::Ok);
    // A blocked path is a folder, so there is no file content to read back.
    if (!fileBlocked)
        QCOMPARE(testing::TestEnv::contentOf(bitmap_).startsWith("BM"), written);
    // No desktop tool runs unless the file was written.
    QCOMPARE(!env_->desktopTools.runs.isEmpty(), written && !installed.isEmpty());
}

QTEST_MAIN(TestWallpaper)
#include "tst_wallpaper.moc"
