// The Detailed Properties windows: their texts line by line, which window
// opens for which file, and their closing by any command; a photo shown
// turned, with its size as stored and its orientation.
#include "platform/modern_picture_files.h"
#include "platform/picture_files.h"
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/preview_part.h"
#include "app/startup.h"
#include "core/date_text.h"
#include "platform/media/scripted_media_player.h"
#include "preview/detailed_properties.h"
#include "preview/properties_window.h"
#include "ui/file_list_box.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QtTest>

using namespace preview;
using model::CommandId;

// Checks how the Detailed Properties texts are built, line by line and joined with CRLF, by
// calling the text builders directly with hand-made file facts. It also checks, through a started
// program, which window the Detailed Properties command opens for each file, the window's size,
// and that the window closes through its CLOSE button or any command of the main window. The rows
// use a fixed modification time, so the Date and time line can be rebuilt with
// core::generalDateText. Window heights follow the line count: 7 lines give 113 pixels, and each
// further line adds 12.
class TestProperties : public QObject {
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void sizes_data();
    void sizes();
    void pictureText_data();
    void pictureText();
    void turnedPictureText_data();
    void turnedPictureText();
    void clipText_data();
    void clipText();
    void windows();
    void turnedPhotoWindow_data();
    void turnedPhotoWindow();
    void formatLines_data();
    void formatLines();
    void formatLinesWindow_data();
    void formatLinesWindow();
};

void TestProperties::words_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Each set bit adds its word, as these rows show: 1 is readonly and 2 is hidden, so 3 gives
    // both, and 33 is 32 + 1, archive with readonly.
    QTest::newRow("0") << 0 << "normal";
    QTest::newRow("1") << 1 << "readonly";
    QTest::newRow("3") << 3 << "hidden / readonly";
    QTest::newRow("33 read-only archived") << 33 << "readonly / archive";
    QTest::newRow("39") << 39 << "hidden / archive / system / readonly";
    // A bit with no word makes the whole value come back as its decimal digits.
    QTest::newRow("compressed bit") << 2048 << "2048";
}

void TestProperties::words()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(attributeWords(value), text);
}

void TestProperties::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Bytes are divided by 1000 and rounded down. A nonzero count gets a leading space, so 45678
    // gives " 45", while 999 gives "0".
    QTest::newRow("999") << qint64(999) << "0";
    QTest::newRow("1000") << qint64(1000) << " 1";
    QTest::newRow("1999") << qint64(1999) << " 1";
    QTest::newRow("45678") << qint64(45678) << " 45";
    // A negative size here stands for an absent size, which gives the same "0" as a size under
    // 1000.
    QTest::newRow("unreadable") << qint64(-1) << "0";
}

void TestProperties::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // A negative row value becomes std::nullopt, so the no-size branch of thousandsText is
    // reached.
    QCOMPARE(thousandsText(bytes < 0 ? std::nullopt : std::optional(bytes)), text);
}

namespace {
// Builds facts for an existing file with the given size and attribute bits and a fixed
// modification time, so every test can compute the expected Date and time line the same way.
platform::FileFacts facts(qint64 size, int attributes)
{
    platform::FileFacts f;
    f.exists = true;
    f.size = size;
    f.attributes = attributes;
    f.modified = QDateTime(QDate(2025, 7, 1), QTime(9, 30, 5));
    return f;
}
} // namespace

void TestProperties::pictureText_data()
{
    QTest::addColumn<QString>("name");
    // Only some extensions get a type line, and the extension match ignores case (a.JPG matches),
    // but .jpeg and .dib get no line at all.
    QTest::addColumn<QString>("typeLine"); // empty: none
    QTest::newRow("bmp") << "a.bmp" << "Image type : standard bitmap image";
    QTest::newRow("jpg") << "a.JPG" << "Image type : standard jpeg image";
    QTest::newRow("ico") << "a.ico" << "Image type : icon";
    QTest::newRow("wmf") << "a.wmf" << "Image type : wmf image (metafile)";
    QTest::newRow("gif") << "a.gif" << "Image type : standard gif image";
    QTest::newRow("jpeg has none") << "a.jpeg" << "";
    QTest::newRow("dib has none") << "a.dib" << "";
}

void TestProperties::pictureText()
{
    QFETCH(QString, name);
    QFETCH(QString, typeLine);
    const QString when = core::generalDateText(QDateTime(QDate(2025, 7, 1), QTime(9, 30, 5)));
    // The Size line is "Size : " plus thousandsText(45678), which is " 45", plus " Ko", which is
    // why there are two spaces. Attribute 33 gives "readonly / archive".
    QStringList lines{"Name : " + name, "Size :  45 Ko", "Dimensions : 640x480", "Date and time : " + when,
                      "Attribute : readonly / archive"};
    // When the extension has a type line, it sits between Attribute and Folder. Otherwise Folder
    // follows Attribute directly.
    if (!typeLine.isEmpty())
        lines << typeLine;
    lines << "Folder : /home/ann/Pictures";
    // The shown and stored sizes are equal and nothing is turned, so no stored-size or orientation
    // line is expected.
    QCOMPARE(pictureProperties({name, "/home/ann/Pictures", facts(45678, 33), QSize(640, 480), QSize(640, 480),
                                QImageIOHandler::TransformationNone, {}}),
             lines.join("\r\n"));
}

void TestProperties::turnedPictureText_data()
{
    using T = QImageIOHandler::Transformation;
    QTest::addColumn<std::optional<QSize>>("dimensions");
    QTest::addColumn<std::optional<QSize>>("stored");
    QTest::addColumn<QImageIOHandler::Transformations>("orientation");
    // Rows with extra lines check that they come between the Dimensions line and the Date and time
    // line.
    QTest::addColumn<QStringList>("added"); // lines after the dimensions line

    QTest::newRow("as stored") << std::optional(QSize(640, 480)) << std::optional(QSize(640, 480))
                               << QImageIOHandler::Transformations(T::TransformationNone) << QStringList{};
    // A quarter turn swaps width and height: 640x480 as stored shows as 480x640. Because the two
    // sizes differ, the stored size gets its own line before the orientation line.
    QTest::newRow("quarter clockwise")
        << std::optional(QSize(480, 640)) << std::optional(QSize(640, 480))
        << QImageIOHandler::Transformations(T::TransformationRotate90)
        << QStringList{"Dimensions as stored : 640x480", "Orientation : turned 90 degrees clockwise"};
    // A mirror keeps the size, so only the orientation line is added.
    QTest::newRow("mirrored: same size")
        << std::optional(QSize(640, 480)) << std::optional(QSize(640, 480))
        << QImageIOHandler::Transformations(T::TransformationMirror)
        << QStringList{"Orientation : mirrored left to right"};
    // A square keeps its size even when turned, so no stored-size line appears, only the
    // orientation.
    QTest::newRow("square turned: same size")
        << std::optional(QSize(500, 500)) << std::optional(QSize(500, 500))
        << QImageIOHandler::Transformations(T::TransformationRotate270)
        << QStringList{"Orientation : turned 90 degrees anticlockwise"};
    // With neither size known, the Dimensions line reads "Unable to find information" and no extra
    // lines are added.
    QTest::newRow("not decoded")
        << std::optional<QSize>() << std::optional<QSize>()
        << QImageIOHandler::Transformations(T::TransformationNone) << QStringList{};
}

void TestProperties::turnedPictureText()
{
    QFETCH(std::optional<QSize>, dimensions);
    QFETCH(std::optional<QSize>, stored);
    QFETCH(QImageIOHandler::Transformations, orientation);
    QFETCH(QStringList, added);
    const QString when = core::generalDateText(QDateTime(QDate(2025, 7, 1), QTime(9, 30, 5)));
    // p.jpeg gets no Image type line, so Folder comes straight after Attribute.
    QStringList lines{"Name : p.jpeg", "Size :  45 Ko",
                      "Dimensions : "
                          + (dimensions ? QStringLiteral("%1x%2").arg(dimensions->width()).arg(dimensions->height())
                                        : QStringLiteral("Unable to find information"))};
    // The order is Name, Size, Dimensions, the added lines, Date and time, Attribute, then Folder.
    lines << added << "Date and time : " + when << "Attribute : readonly / archive" << "Folder : /photos";
    QCOMPARE(pictureProperties({"p.jpeg", "/photos", facts(45678, 33), dimensions, stored, orientation, {}}),
             lines.join("\r\n"));
}

void TestProperties::clipText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typeLine");
    QTest::newRow("mp3 with tags") << "a.mp3" << "Blue Train" << "Media type : standard mp3 title";
    QTest::newRow("avi") << "a.avi" << "" << "Media type : standard avi video clip for Windows";
    QTest::newRow("mpg") << "a.mpg" << "" << "Media type : standard mpeg video clip";
    QTest::newRow("wma") << "a.wma" << "" << "Media type : standard Windows Media Player title";
    QTest::newRow("wav") << "a.wav" << "" << "Media type : standard sound file";
    QTest::newRow("mid") << "a.mid" << "" << "Media type : standard midi file";
    QTest::newRow("mpeg has none") << "a.mpeg" << "" << "";
    QTest::newRow("m3u has none") << "a.m3u" << "" << "";
}

void TestProperties::clipText()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, typeLine);
    const QString when = core::generalDateText(QDateTime(QDate(2025, 7, 1), QTime(9, 30, 5)));
    // An empty title and the empty author passed below both turn into "Unable to find
    // information".
    QStringList lines{"Name : " + name,
                      "Title : " + (title.isEmpty() ? QStringLiteral("Unable to find information") : title),
                      "Author : Unable to find information",
                      "Size : 0 Ko",
                      "Duration :  3' 41'",
                      "Date and time : " + when,
                      "Attribute : normal"};
    if (!typeLine.isEmpty())
        lines << typeLine;
    lines << "Folder : /music";
    // The last argument is the duration in seconds, and the empty QString is the author.
    QCOMPARE(clipProperties({name, "/music", facts(999, 0), title, QString(), 221.0}), lines.join("\r\n"));
}

void TestProperties::windows()
{
    testing::TestEnv env;
    // The scripted player stands in for media decoding, so the clip window's title and duration
    // come from setClip below.
    platform::media::ScriptedMediaPlayer player;
    env.player = &player;
    const QString dir = env.home + "/Mixed";
    QVERIFY(testing::writePicture(dir + "/a.bmp", QSize(64, 48)));
    testing::TestEnv::put(dir + "/b.mp3", "ID3");
    // c.bmp matches *.bmp but holds junk, so it lists as a picture that cannot be decoded.
    testing::TestEnv::put(dir + "/c.bmp", "BM junk");
    auto program = env.startIn(dir, "*.bmp;*.mp3");
    // Sets the current row with ClearAndSelect, so exactly that row is selected before the command
    // runs.
    auto select = [&](int row) {
        program->controls().fileList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    };
    PropertiesWindows& properties = program->preview().properties;
    // Gives an empty string when the holder has no window, so the contains checks fail rather than
    // dereferencing null.
    auto text = [](const ui::OneOfAKind<PropertiesWindow>& holder) {
        return holder.get() ? holder.get()->text() : QString();
    };

    select(0);
    program->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    QVERIFY(properties.pictureWindow().get());
    QCOMPARE(properties.pictureWindow().get()->windowTitle(), QStringLiteral("Detailed Properties"));
    // A.bmp gives 7 lines (Name, Size, Dimensions, Date and time, Attribute, Image type, Folder),
    // which is the base height of 113.
    QCOMPARE(properties.pictureWindow().get()->size(), QSize(393, 113));
    QVERIFY(text(properties.pictureWindow()).contains(QStringLiteral("\r\nDimensions : 64x48\r\n")));
    QVERIFY(text(properties.pictureWindow()).endsWith(QStringLiteral("Folder : ") + dir));

    // A clip: the player's title and duration; the picture window closes.
    player.setClip(59.6, QStringLiteral("Hymn"));
    select(1);
    program->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    // Opening the clip window removes the picture window. QTRY_VERIFY waits, because the holder
    // may empty only after events run.
    QTRY_VERIFY(!properties.pictureWindow().get());
    QVERIFY(text(properties.clipWindow())
                .contains(QStringLiteral("\r\nTitle : Hymn\r\nAuthor : Unable to find information\r\n")));
    // 59.6 seconds is shown as 1' 0', so the duration is rounded to whole seconds before being
    // split into minutes.
    QVERIFY(text(properties.clipWindow()).contains(QStringLiteral("\r\nDuration :  1' 0'\r\n")));
    // The clip text has 9 lines, 2 more than the picture text, so the height is 113 + 2 × 12 =
    // 137.
    QCOMPARE(properties.clipWindow().get()->size(), QSize(393, 137));

    // Any command of the main window closes it: here Refresh.
    QPointer<QWidget> clipWindow = properties.clipWindow().get();
    program->action(CommandId::RefreshItem)->trigger();
    QVERIFY(!properties.clipWindow().get());
    QTRY_VERIFY(!clipWindow);

    // A picture that cannot be decoded still gets its window.
    select(2);
    program->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    // The window opens even though the file cannot be decoded, and the Dimensions line falls back
    // to the not-found text.
    QVERIFY(
        text(properties.pictureWindow()).contains(QStringLiteral("\r\nDimensions : Unable to find information\r\n")));
    // Its CLOSE button closes it.
    QPointer<QWidget> pictureWindow = properties.pictureWindow().get();
    QTest::mouseClick(pictureWindow->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    QTRY_VERIFY(!pictureWindow);

    // A command that has nothing to do with the file closes it too: the
    // main window closes the properties windows before every command.
    program->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    pictureWindow = properties.pictureWindow().get();
    QVERIFY(pictureWindow);
    program->action(CommandId::KeyboardShortcutsItem)->trigger();
    QVERIFY(!properties.pictureWindow().get());
    QTRY_VERIFY(!pictureWindow);
}

void TestProperties::turnedPhotoWindow_data()
{
    QTest::addColumn<QSize>("stored");
    // Values 1 to 4 keep the stored size. Values 5 to 8 swap width and height.
    QTest::addColumn<int>("tag"); // Exif orientation
    QTest::addColumn<QString>("dimensions");
    QTest::addColumn<QString>("storedLine");      // empty: none
    QTest::addColumn<QString>("orientationLine"); // empty: none
    QTest::addColumn<int>("height");              // of the window, in pixels

    // Seven lines fill the window as it always was (113 pixels); each line
    // more adds 180 twips (12 pixels).
    const QSize photo(64, 48);
    // Tag 1 adds nothing, which leaves 7 lines and the base height.
    QTest::newRow("1: as stored") << photo << 1 << "64x48" << "" << "" << 113;
    // One added line makes 8 lines: 113 + 12 = 125.
    QTest::newRow("2") << photo << 2 << "64x48" << "" << "Orientation : mirrored left to right" << 125;
    QTest::newRow("3") << photo << 3 << "64x48" << "" << "Orientation : turned 180 degrees" << 125;
    QTest::newRow("4") << photo << 4 << "64x48" << "" << "Orientation : mirrored top to bottom" << 125;
    // Two added lines make 9 lines: 113 + 2 × 12 = 137. The shown 48x64 differs from the stored
    // 64x48, so the stored line appears.
    QTest::newRow("5") << photo << 5 << "48x64" << "Dimensions as stored : 64x48"
                       << "Orientation : mirrored, turned 90 degrees anticlockwise" << 137;
    QTest::newRow("6") << photo << 6 << "48x64" << "Dimensions as stored : 64x48"
                       << "Orientation : turned 90 degrees clockwise" << 137;
    QTest::newRow("7") << photo << 7 << "48x64" << "Dimensions as stored : 64x48"
                       << "Orientation : mirrored, turned 90 degrees clockwise" << 137;
    QTest::newRow("8") << photo << 8 << "48x64" << "Dimensions as stored : 64x48"
                       << "Orientation : turned 90 degrees anticlockwise" << 137;
    // The square keeps 40x40 when turned, so only the orientation line is added, giving height
    // 125.
    QTest::newRow("6, square") << QSize(40, 40) << 6 << "40x40" << ""
                               << "Orientation : turned 90 degrees clockwise" << 125;
}

void TestProperties::turnedPhotoWindow()
{
    // A real JPEG whose Exif block says how it is turned.
    QFETCH(QSize, stored);
    QFETCH(int, tag);
    QFETCH(QString, dimensions);
    QFETCH(QString, storedLine);
    QFETCH(QString, orientationLine);
    QFETCH(int, height);
    testing::TestEnv env;
    const QString dir = env.home + "/Turned";
    // The pixel content does not matter. Only the stored size and the orientation tag affect the
    // text.
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The JPEG is written at quality 90, and then the Exif orientation value is put into it, so
    // the program reads the turn from the file itself.
    testing::TestEnv::put(dir + "/photo.jpg",
                          picturefiles::withExifOrientation(picturefiles::jpegFile(image, 90), tag));
    auto program = env.startIn(dir, "*.jpg");
    program->controls().fileList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    program->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    PropertiesWindow* window = program->preview().properties.pictureWindow().get();
    QVERIFY(window);

    // Splitting on CRLF gives one entry per line. value() returns an empty string past the end, so
    // a short text fails the comparisons instead of crashing.
    QStringList lines = window->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("Name : photo.jpg"));
    // Index 1 is the Size line, which is not checked here, so the Dimensions line is at index 2.
    QCOMPARE(lines.value(2), "Dimensions : " + dimensions);
    QStringList added;
    if (!storedLine.isEmpty())
        added << storedLine;
    if (!orientationLine.isEmpty())
        added << orientationLine;
    // The added lines must be exactly the stored line first, then the orientation line, with
    // nothing when both are empty.
    QCOMPARE(lines.mid(3, added.size()), added);
    QVERIFY(lines.value(3 + added.size()).startsWith(QLatin1String("Date and time : ")));
    // After the added lines come Date and time, then Attribute, then the Image type line at 5 +
    // added. Folder is last.
    QCOMPARE(lines.value(5 + added.size()), QStringLiteral("Image type : standard jpeg image"));
    QCOMPARE(lines.size(), 7 + added.size());
    QCOMPARE(window->size(), QSize(393, height));

    // The box shows every line whole: the orientation's words need no second
    // line, and the CLOSE button stays below the last line.
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("propertiesText"));
    auto* close = window->findChild<QPushButton*>(QStringLiteral("closeButton"));
    QVERIFY(box && close);
    // The text box is 16 pixels shorter than the window, and the button sits 33 pixels above the
    // window's bottom, so both move down as lines are added.
    QCOMPARE(box->height(), height - 16);
    QCOMPARE(close->y(), height - 33);
    if (!orientationLine.isEmpty()) {
        // The orientation is block 3, or block 4 when the stored line comes first. Its layout must
        // be a single line, meaning the words did not wrap.
        const QTextBlock block = box->document()->findBlockByNumber(3 + int(storedLine.isEmpty() ? 0 : 1));
        QCOMPARE(block.text(), orientationLine);
        QCOMPARE(block.layout()->lineCount(), 1);
    }
}

void TestProperties::formatLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QStringList>("added"); // lines after the dimensions line

    // Bit depth is reported per channel, so a 16-bit PNG adds one Bit depth line.
    QTest::newRow("16-bit PNG") << "a.png" << 16 << 1 << "" << true << QStringList{"Bit depth : 16 bits per channel"};
    // A depth of 1 uses the singular "bit".
    QTest::newRow("1-bit PNG") << "a.PNG" << 1 << 1 << "" << true << QStringList{"Bit depth : 1 bit per channel"};
    // Several frames add a Frames line after the Bit depth line.
    QTest::newRow("animated WebP") << "a.webp" << 8 << 12 << "" << true
                                   << QStringList{"Bit depth : 8 bits per channel", "Frames : 12"};
    // A single frame adds no Frames line.
    QTest::newRow("10-bit AVIF, still") << "a.avif" << 10 << 1 << "" << true
                                        << QStringList{"Bit depth : 10 bits per channel"};
    // For TIFF the same count is reported as Pages.
    QTest::newRow("TIFF of pages") << "a.tif" << 8 << 4 << "" << true
                                   << QStringList{"Bit depth : 8 bits per channel", "Pages : 4"};
    // A depth of 0 gives no Bit depth line, and a camera name gives a Camera line.
    QTest::newRow("camera RAW") << "a.dng" << 0 << 1 << "Canon EOS 5D" << true
                                << QStringList{"Camera : Canon EOS 5D"};
    QTest::newRow("SVG: nothing to say") << "a.svg" << 0 << 1 << "" << true << QStringList{};
    // GIF and JPEG add no depth or frame lines, even with a depth of 8 and 5 frames.
    QTest::newRow("a GIF keeps its lines") << "a.gif" << 8 << 5 << "" << true << QStringList{};
    QTest::newRow("a JPEG keeps its lines") << "a.jpg" << 8 << 1 << "" << true << QStringList{};
    // Without a decoded size no format lines are added, even though depth and frames are given.
    QTest::newRow("not decoded") << "a.webp" << 8 << 3 << "" << false << QStringList{};
}

void TestProperties::formatLines()
{
    QFETCH(QString, name);
    QFETCH(int, bits);
    QFETCH(int, frames);
    QFETCH(QString, camera);
    QFETCH(bool, decoded);
    QFETCH(QStringList, added);
    // Both sizes start unknown, and the last member carries bits, frames and camera in that order.
    PictureFacts f{name, "/photos", facts(999, 0), std::nullopt, std::nullopt, QImageIOHandler::TransformationNone,
                   {bits, frames, camera}};
    // Decoded rows set both sizes to 300x200, so no stored-size line is mixed into the added
    // lines.
    if (decoded)
        f.dimensions = f.storedSize = QSize(300, 200);
    const QStringList lines = pictureProperties(f).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(2), decoded ? QStringLiteral("Dimensions : 300x200")
                                     : QStringLiteral("Dimensions : Unable to find information"));
    QCOMPARE(lines.mid(3, added.size()), added);
    QVERIFY(lines.value(3 + added.size()).startsWith(QLatin1String("Date and time : ")));
}

void TestProperties::formatLinesWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("dimensions");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("height"); // of the window, in pixels

    // RGBA64 holds 16 bits per channel, so the written PNG reports a depth of 16.
    QImage deep(48, 32, QImage::Format_RGBA64);
    deep.fill(QColor(10, 90, 200));
    QList<QImage> frames;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        QImage frame(48, 32, QImage::Format_RGB32);
        frame.fill(colour);
        frames.append(frame);
    }
    // Six lines without a type line; one more still fits the window as it
    // always was (113 pixels), each further line adds 12 pixels.
    QTest::newRow("16-bit PNG") << "a.png" << picturefiles::qtFile(deep, "png") << "48x32"
                                << QStringList{"Bit depth : 16 bits per channel"} << 113;
    QTest::newRow("animated WebP") << "a.webp" << picturefiles::animatedWebp(frames, 100) << "48x32"
                                   << QStringList{"Bit depth : 8 bits per channel", "Frames : 3"} << 125;
    QTest::newRow("animated AVIF") << "a.avif" << picturefiles::animatedAvif(frames, 100) << "48x32"
                                   << QStringList{"Bit depth : 8 bits per channel", "Frames : 3"} << 125;
    QTest::newRow("camera RAW") << "a.dng"
                                << picturefiles::dngFile(frames[0], QSize(96, 64), 1, "Canon", "EOS 5D") << "96x64"
                                << QStringList{"Camera : Canon EOS 5D"} << 113;
}

void TestProperties::formatLinesWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dimensions);
    QFETCH(QStringList, added);
    QFETCH(int, height);
    // An empty result would leave nothing to decode, so the row stops here instead of failing
    // later on its lines.
    QVERIFY(!bytes.isEmpty());
    testing::TestEnv env;
    const QString dir = env.home + "/Newer";
    testing::TestEnv::put(dir + "/" + name, bytes);
    // The filter lists every format of the rows, so the single file is always row 0.
    auto program = env.startIn(dir, "*.png;*.webp;*.avif;*.dng");
    program->controls().fileList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    program->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    PropertiesWindow* window = program->preview().properties.pictureWindow().get();
    QVERIFY(window);
    const QStringList lines = window->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), "Name : " + name);
    QCOMPARE(lines.value(2), "Dimensions : " + dimensions);
    QCOMPARE(lines.mid(3, added.size()), added);
    QVERIFY(lines.value(3 + added.size()).startsWith(QLatin1String("Date and time : ")));
    // None of these extensions gets an Image type line, so the base is 6 lines: Name, Size,
    // Dimensions, Date and time, Attribute and Folder.
    QCOMPARE(lines.size(), 6 + added.size());
    QCOMPARE(window->size(), QSize(393, height));
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("propertiesText"));
    QVERIFY(box);
    // Each added line must lay out on one line, so no format line wraps in the box.
    for (int i = 0; i < added.size(); ++i)
        QCOMPARE(box->document()->findBlockByNumber(3 + i).layout()->lineCount(), 1);
}

QTEST_MAIN(TestProperties)
#include "tst_properties.moc"
