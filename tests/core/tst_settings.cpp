// Settings files: the reading rules, the exact bytes written, and what each
// value means when start-up applies it.
#include "platform/file_system.h"
#include "core/pattern_groups.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "core/start_settings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace core;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void writtenBytes();
    void readCreatesMissingFileEmpty();
    void readExistingLeavesMissingFileMissing();
    void readOfUnreadablePlaceGivesEmptyValue();
    void slideShow_data();
    void slideShow();
    void advanced_data();
    void advanced();
    void pattern();
    void joinRule_data();
    void joinRule();
    void programFolderEntries();
};

// The rows show the reading rules. Each non-blank line holds at most one item, either quoted or
// unquoted. A quoted item is kept as it stands up to the closing quote or the line end, commas and
// spaces included. An unquoted item has its leading spaces skipped and splits at commas. The
// file's value is its last item, or empty when there is none.
void TestSettings::items_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("value");

    QTest::newRow("empty file") << QByteArray() << QStringList{} << "";
    QTest::newRow("as written") << QByteArray("\"1101\"\r\n") << QStringList{"1101"} << "1101";
    QTest::newRow("no line end") << QByteArray("\"*.bmp;*.gif\"") << QStringList{"*.bmp;*.gif"} << "*.bmp;*.gif";
    QTest::newRow("unquoted, leading spaces skipped") << QByteArray("   12\r\n") << QStringList{"12"} << "12";
    QTest::newRow("unquoted stops at comma") << QByteArray("ab,cd\r\n") << QStringList{"ab", "cd"} << "cd";
    QTest::newRow("quoted keeps commas and spaces") << QByteArray("\" a, b \"\r\n") << QStringList{" a, b "} << " a, b ";
    QTest::newRow("last item wins") << QByteArray("\"/first\"\r\n\"/second\"\r\n") << QStringList{"/first", "/second"}
                                    << "/second";
    QTest::newRow("empty quoted item") << QByteArray("\"\"\r\n") << QStringList{""} << "";
    QTest::newRow("junk after closing quote") << QByteArray("\"21\"xyz\r\n") << QStringList{"21"} << "21";
    QTest::newRow("unclosed quote ends at line end") << QByteArray("\"/home/a\r\n") << QStringList{"/home/a"}
                                                      << "/home/a";
    QTest::newRow("blank lines hold no item") << QByteArray("\"1\"\r\n\r\n\n") << QStringList{"1"} << "1";
    QTest::newRow("LF only") << QByteArray("\"x\"\n\"y\"\n") << QStringList{"x", "y"} << "y";
    QTest::newRow("utf-8 path") << QByteArray("\"/home/\xc3\xa9t\xc3\xa9\"\r\n") << QStringList{u"/home/été"_qs}
                                << u"/home/été"_qs;
    // Bytes that are not valid UTF-8 still come back, decoded the way QString::fromUtf8 decodes
    // them, rather than making the read fail.
    QTest::newRow("binary junk") << QByteArray("\x01\x02\xff", 3) << QStringList{QString::fromUtf8("\x01\x02\xff", 3)}
                                 << QString::fromUtf8("\x01\x02\xff", 3);
}

void TestSettings::items()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, items);
    QFETCH(QString, value);
    QCOMPARE(settingsItems(content), items);
    QCOMPARE(settingsValue(content), value);
}

// The written form is the value in double quotes, encoded as UTF-8 and ended by CR LF; an empty
// value still writes the two quotes.
void TestSettings::writtenBytes()
{
    QCOMPARE(settingsFileContent(QStringLiteral("1011")), QByteArray("\"1011\"\r\n"));
    QCOMPARE(settingsFileContent(QString()), QByteArray("\"\"\r\n"));
    QCOMPARE(settingsFileContent(u"/home/zoë/Pictures"_qs), QByteArray("\"/home/zo\xc3\xab/Pictures\"\r\n"));

    // What is written reads back as the same value.
    QTemporaryDir dir;
    platform::RealFileSystem fs;
    SettingsFiles files(fs);
    const QString path = dir.filePath(QStringLiteral("directory.brk"));
    // The value holds a comma and a space, which survive only inside a quoted item, so reading it
    // back checks that write quotes it.
    QVERIFY(files.write(path, u"/home/zoë/a, b"_qs));
    QCOMPARE(files.read(path), u"/home/zoë/a, b"_qs);
    QCOMPARE(*files.size(path), qint64(19)); // 15 bytes of UTF-8, two quotes, CR LF
}

// read on a missing file creates it zero bytes long and returns the empty value.
void TestSettings::readCreatesMissingFileEmpty()
{
    QTemporaryDir dir;
    platform::RealFileSystem fs;
    SettingsFiles files(fs);
    const QString path = dir.filePath(QStringLiteral("diapo.brk"));
    QCOMPARE(files.read(path), QString());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(*files.size(path), qint64(0));
}

// readExisting returns the empty value for a missing file without creating it, and once the file
// is written it reads the value just as read does.
void TestSettings::readExistingLeavesMissingFileMissing()
{
    QTemporaryDir dir;
    platform::RealFileSystem fs;
    SettingsFiles files(fs);
    const QString path = dir.filePath(QStringLiteral("formats.brk"));
    QCOMPARE(files.readExisting(path), QString());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(files.write(path, QStringLiteral("0")));
    QCOMPARE(files.readExisting(path), QStringLiteral("0"));
}

void TestSettings::readOfUnreadablePlaceGivesEmptyValue()
{
    // The program folder's parent is a plain file: nothing can be created
    // there, even by root.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    platform::RealFileSystem fs;
    SettingsFiles files(fs);
    const QString path = blocker + QStringLiteral("/reglage.brk");
    // read still returns the empty value here; write then reports failure and size gives no value
    // at all for the same path.
    QCOMPARE(files.read(path), QString());
    QVERIFY(!files.write(path, QStringLiteral("1111")));
    QVERIFY(!files.size(path));
}

// The first character sets the direction: '2' is reverse and anything else forward. The second is
// an interval code: 1 gives 100 ms, 2 gives 500, and 3 to 7 give 1000 to 5000 in steps of 1000.
// Any other code keeps the 1000 ms default, and characters past the second are ignored, so "27999"
// gives reverse at 5000.
void TestSettings::slideShow_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<float>("interval");

    QTest::newRow("empty: defaults") << "" << true << 1000.0f;
    QTest::newRow("reverse alone") << "2" << false << 1000.0f;
    QTest::newRow("forward, 1/10") << "11" << true << 100.0f;
    QTest::newRow("reverse, 1/2") << "22" << false << 500.0f;
    QTest::newRow("code 3") << "13" << true << 1000.0f;
    QTest::newRow("code 4") << "14" << true << 2000.0f;
    QTest::newRow("code 5") << "15" << true << 3000.0f;
    QTest::newRow("code 6") << "16" << true << 4000.0f;
    QTest::newRow("code 7") << "17" << true << 5000.0f;
    QTest::newRow("interval code 9 keeps 1000") << "19" << true << 1000.0f;
    QTest::newRow("interval code 0 keeps 1000") << "20" << false << 1000.0f;
    QTest::newRow("unknown direction stays forward") << "x7" << true << 5000.0f;
    QTest::newRow("longer than its layout") << "27999" << false << 5000.0f;
}

void TestSettings::slideShow()
{
    QFETCH(QString, value);
    QFETCH(bool, forward);
    QFETCH(float, interval);
    const SlideShowSettings s = slideShowFromValue(value);
    QCOMPARE(s.forward, forward);
    QCOMPARE(s.intervalMs, interval);
}

// Each of the first four characters is a check box, '1' checked and anything else unchecked. The
// first two turn on system and hidden files, while a checked third or fourth turns off the delete
// confirmation and the start-up screen. So "0110" shows hidden files and stops asking before
// delete. Positions past four are ignored and missing ones count as unchecked.
void TestSettings::advanced_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("startup");

    QTest::newRow("new empty file") << "" << qint64(0) << false << false << true << true;
    QTest::newRow("all unchecked") << "0000" << qint64(6) << false << false << true << true;
    QTest::newRow("all checked") << "1111" << qint64(6) << true << true << false << false;
    QTest::newRow("hidden only, no confirmation") << "0110" << qint64(6) << false << true << false << true;
    QTest::newRow("longer than its layout") << "00011111" << qint64(10) << false << false << true << false;
    QTest::newRow("short value: missing positions unchecked") << "1" << qint64(3) << true << false << true << true;
    QTest::newRow("junk characters read as unchecked") << "x1y1" << qint64(6) << false << true << true << false;
    // This row differs from the first only in the size passed, and both leave the same result: no
    // system or hidden files, confirmation and start-up screen on.
    QTest::newRow("empty quoted value keeps the safe defaults") << "" << qint64(4) << false << false << true << true;
}

void TestSettings::advanced()
{
    QFETCH(QString, value);
    QFETCH(qint64, size);
    QFETCH(bool, system);
    QFETCH(bool, hidden);
    QFETCH(bool, confirm);
    QFETCH(bool, startup);
    AdvancedSettings s;
    applyAdvancedValue(value, size, s);
    QCOMPARE(s.showSystemFiles, system);
    QCOMPARE(s.showHiddenFiles, hidden);
    QCOMPARE(s.askBeforeDelete, confirm);
    QCOMPARE(s.showStartupScreen, startup);
}

// An empty value falls back to "*.bmp"; any other value is used exactly as given.
void TestSettings::pattern()
{
    QCOMPARE(fileListPattern(QString()), QStringLiteral("*.bmp"));
    QCOMPARE(fileListPattern(QStringLiteral("*.bmp;*.dib;*.rle")), QStringLiteral("*.bmp;*.dib;*.rle"));
}

// joinPath puts exactly one slash between folder and name, so a folder already ending in a slash,
// root included, gets no second one.
void TestSettings::joinRule_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain folder") << "/home/ann" << "a.bmp" << "/home/ann/a.bmp";
    QTest::newRow("root") << "/" << "a.bmp" << "/a.bmp";
    QTest::newRow("folder ending in a slash") << "/mnt/stick/" << "b.gif" << "/mnt/stick/b.gif";
}

void TestSettings::joinRule()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(joinPath(folder, name), joined);
}

// Each entry is the program's own folder under the given data folder, ending in a slash, plus a
// fixed name. Folder entries end in a slash themselves, and inside() appends a name to such an
// entry.
void TestSettings::programFolderEntries()
{
    const ProgramFolder folder(QStringLiteral("/home/ann/.local/share"));
    const QString base = QStringLiteral("/home/ann/.local/share/Brannock's Picture Viewer/");
    QCOMPARE(folder.path(), base);
    const std::pair<ProgramFile, const char*> expected[] = {
        {ProgramFile::LastFolder, "directory.brk"},   {ProgramFile::AdvancedSettings, "reglage.brk"},
        {ProgramFile::SlideShow, "diapo.brk"},        {ProgramFile::FileTypes, "types.brk"},
        {ProgramFile::FileTypeBoxes, "cases.brk"},    {ProgramFile::NewerFormats, "formats.brk"},
        {ProgramFile::FileClipboard, "filecopy.brk"},
        {ProgramFile::PlaceholderSound, "tamponWMP.wav"}, {ProgramFile::Wallpaper, "fondBRK.bmp"},
        {ProgramFile::WorkFolder, "traitement/"},     {ProgramFile::ThumbnailFolder, "thumbnail/"},
    };
    // Checks every listed entry against the base path plus its expected name, so a changed file
    // name under any ProgramFile value fails here.
    for (const auto& [which, name] : expected)
        QCOMPARE(folder.entry(which), base + QString::fromUtf8(name));
    QCOMPARE(folder.inside(ProgramFile::WorkFolder, QStringLiteral("a.bmp")), base + QStringLiteral("traitement/a.bmp"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
