// The full-screen viewer on real folders: every launcher, stepping with
// wrap-around, the fit of large pictures, the animated GIF, files it cannot
// show, the right button and the return to the main window.
#include "viewer_fixture.h"

#include "platform/modern_picture_files.h"
#include "platform/picture_files.h"

#include "model/listing.h"
#include "app/preview_part.h"
#include "viewer/animation_player.h"
#include "viewer/full_screen_viewer.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace app;
using namespace model;
using testing::colourAt;
using testing::looksLike;
using testing::messageLineOf;
using testing::pictureBoxOf;

namespace {
// The full-screen viewer's animation, its player and its right-button menu.
QLabel* animationOf(const QWidget* viewer)
{
    // Returns the viewer's child label named "animation", or null if it has none; the tests call
    // methods on the result directly, so each viewer they use must carry one.
    return viewer->findChild<QLabel*>(QStringLiteral("animation"));
}
viewer::AnimationPlayer* playerOf(const QWidget* viewer)
{
    // Finds the player by object name, in the same way as the label above.
    return viewer->findChild<viewer::AnimationPlayer*>(QStringLiteral("animationPlayer"));
}
// The colour in the middle of the animation's frame showing now.
QColor animationColour(const QWidget* viewer)
{
    // A label with no pixmap yet gives a null image. The function then returns an invalid QColor,
    // which matches no expected colour, so a QTRY loop around it keeps waiting.
    const QImage frame = animationOf(viewer)->pixmap().toImage();
    // The middle pixel of a 120 x 80 frame is (60, 40), well inside any single-coloured frame.
    return frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2);
}
QMenu* pictureMenuOf(const QWidget* viewer)
{
    // The right-button menu, looked up by name like the other children. It exists whether or not
    // it is showing, so the tests check isVisible rather than null.
    return viewer->findChild<QMenu*>(QStringLiteral("pictureMenu"));
}
} // namespace

// Each slot runs against a fresh fixture made in init and destroyed in cleanup, so folders,
// windows and the program never carry over from one test to the next.
class TestFullScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void launchers_data();
    void launchers();
    void stepping_data();
    void stepping();
    void fit_data();
    void fit();
    void animatedGif_data();
    void animatedGif();
    void animatedWebpAndAvif_data();
    void animatedWebpAndAvif();
    void heldKey();
    void undecodablePicture();
    void rightButton();
    void emptyFolder();
    void closingFromThumbnails();
    void escapeLeaves();
    void programEndsWhileShowing();

private:
    // The launcher's held viewer, or null once the viewer has closed and been deleted. Tests wait
    // for that null with QTRY_VERIFY, because deletion happens later from the event loop.
    viewer::FullScreenViewer* fullScreenViewer() const
    {
        return f_->program->viewer().launcher.fullScreenViewer().get();
    }
    void openOn(int row);
    // Sends the key to the viewer itself, so a viewer must be open when this is called.
    void press(Qt::Key key) { QTest::keyClick(fullScreenViewer(), key); }
    std::unique_ptr<testing::ViewerFixture> f_;
};

void TestFullScreen::init()
{
    // A new fixture for every test slot, built before the slot runs.
    f_ = std::make_unique<testing::ViewerFixture>();
}

void TestFullScreen::cleanup()
{
    // Destroying the fixture also tears down any windows a test left open.
    f_.reset();
}

void TestFullScreen::openOn(int row)
{
    // Selecting the row first decides which file the viewer opens on.
    f_->clickRow(row);
    f_->program->viewer().launcher.openFullScreen();
    QVERIFY(fullScreenViewer());
    // Pixels are only read back after the window is exposed; colours sampled before that would not
    // reflect the painted picture.
    QVERIFY(QTest::qWaitForWindowExposed(fullScreenViewer()));
}

void TestFullScreen::launchers_data()
{
    // Names which of the six ways of opening full screen the test below uses; the final else
    // branch handles "preview".
    QTest::addColumn<QString>("trigger");
    QTest::newRow("FULL SCREEN") << "button";
    QTest::newRow("Full screen, F6") << "menu";
    QTest::newRow("double-click on a row") << "row";
    QTest::newRow("Enter in the list") << "enter";
    QTest::newRow("keypad Enter in the list") << "keypad";
    QTest::newRow("double-click on the preview") << "preview";
}

void TestFullScreen::launchers()
{
    QFETCH(QString, trigger);
    f_->writeStandardFolder();
    f_->start();
    app::Program& program = *f_->program;
    f_->clickRow(2);
    f_->clickRow(0, Qt::ControlModifier); // two rows selected, a.bmp current
    QCOMPARE(f_->selectedRows(), QList<int>({0, 2}));
    // The centre of row 0's rectangle, used as the place for the row double-click.
    const QPoint row = program.controls().fileList->visualItemRect(program.controls().fileList->item(0)).center();
    if (trigger == u"button")
        program.button(CommandId::FullScreenButton)->click();
    else if (trigger == u"menu")
        program.action(CommandId::FullScreenItem)->trigger();
    else if (trigger == u"row")
        QTest::mouseDClick(program.controls().fileList->viewport(), Qt::LeftButton, {}, row);
    else if (trigger == u"enter")
        QTest::keyClick(program.controls().fileList, Qt::Key_Return);
    else if (trigger == u"keypad")
        QTest::keyClick(program.controls().fileList, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::mouseDClick(program.controls().previewBox, Qt::LeftButton, {}, QPoint(170, 150));

    viewer::FullScreenViewer* viewer = fullScreenViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // While the viewer shows, the main window is hidden.
    QVERIFY(!program.window().isVisible());
    // The drawing area is 20 x 19 pixels smaller than the window. Its middle, (991 - 1) / 2 = 495
    // and (719 - 1) / 2 = 359, is the point sampled throughout these tests.
    QCOMPARE(viewer->size(), QSize(1011, 738));
    QCOMPARE(pictureBoxOf(viewer)->drawingSize(), QSize(991, 719));
    // The viewer opens on the current row, a.bmp, not on the other selected row.
    QCOMPARE(program.listing().currentName(), QStringLiteral("a.bmp"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral(" Mode plein écran : a.bmp"));
    QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::red));
    // The selection and the preview caption are both cleared while full screen lasts.
    QVERIFY(f_->selectedRows().isEmpty());
    QCOMPARE(program.controls().previewCaption->text(), QString());

    // Step to c.jpg and close with the close box: the main window comes back
    // with that row alone selected and previewed, in the list view.
    press(Qt::Key_Up);
    // Up from row 0 wraps to the last row, c.jpg.
    QCOMPARE(viewer->windowTitle(), QStringLiteral(" Mode plein écran : c.jpg"));
    viewer->close();
    // The viewer is deleted from the event loop, so the test waits for the null.
    QTRY_VERIFY(!fullScreenViewer());
    QVERIFY(program.window().isVisible());
    QCOMPARE(program.controls().fileList->currentRow(), 2);
    QCOMPARE(f_->selectedRows(), QList<int>({2}));
    QCOMPARE(program.controls().previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
    // Back in the list view, the list item is disabled and the thumbnails item is enabled.
    QVERIFY(!program.action(CommandId::SortedListItem)->isEnabled());
    QVERIFY(program.action(CommandId::ThumbnailsItem)->isEnabled());
}

void TestFullScreen::stepping_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("keys");   // D down, U up, S space
    QTest::addColumn<QStringList>("shown"); // after each key; "line" for the not-an-image line
    // From a.bmp, three Downs give b.wav, c.jpg, then a.bmp again after wrapping past the end.
    QTest::newRow("down through the folder and round")
        << 0 << "DDD" << QStringList{"b.wav line", "c.jpg", "a.bmp"};
    QTest::newRow("up from the first wraps to the last") << 0 << "UUU" << QStringList{"c.jpg", "b.wav line", "a.bmp"};
    QTest::newRow("down from the last wraps to the first") << 2 << "D" << QStringList{"a.bmp"};
    // Space is not a stepping key. The viewer draws b.wav again, then Down and Up step away and
    // back.
    QTest::newRow("another key redraws the same file")
        << 1 << "SDU" << QStringList{"b.wav line", "c.jpg", "b.wav line"};
}

void TestFullScreen::stepping()
{
    QFETCH(int, startRow);
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    f_->writeStandardFolder();
    f_->start();
    openOn(startRow);
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    // b.wav has no entry here, because the non-image case checks the message line and black
    // instead of a colour.
    const QMap<QString, QColor> colours{{"a.bmp", Qt::red}, {"c.jpg", Qt::green}};
    for (int i = 0; i < keys.size(); ++i) {
        press(keys[i] == u'D' ? Qt::Key_Down : keys[i] == u'U' ? Qt::Key_Up : Qt::Key_Space);
        // Takes the name before the first space, so "b.wav line" gives "b.wav".
        const QString name = shown[i].section(u' ', 0, 0);
        QCOMPARE(f_->program->listing().currentName(), name);
        QCOMPARE(viewer->windowTitle(), " Mode plein écran : " + name);
        const QColor middle = colourAt(pictureBoxOf(viewer), 495, 359);
        if (shown[i].endsWith(QStringLiteral(" line"))) {
            QVERIFY(messageLineOf(viewer)->isVisible());
            // The message is the file name followed by three spaces and the fixed text.
            QCOMPARE(messageLineOf(viewer)->text(), name + "   is not an image file !");
            QCOMPARE(middle, QColor(Qt::black));
        } else {
            QVERIFY(!messageLineOf(viewer)->isVisible());
            // The comparison is approximate rather than exact, and on failure the colour's name is
            // printed.
            QVERIFY2(looksLike(middle, colours[name]), qPrintable(middle.name()));
        }
    }
}

void TestFullScreen::fit_data()
{
    // The expected rectangles follow from the 991 x 719 area with a 2-pixel margin.
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QRect>("painted");
    // At 1024 x 768, fitting to width gives 987 = 991 - 2 - 2, and 768 * 987 / 1024 gives 740
    // high. Its top, (719 - 740) / 2 = -10.5, lands at -11, so the picture spills past the area.
    QTest::newRow("1024 x 768 to the width") << QSize(1024, 768) << QRect(2, -11, 987, 740);
    // At 1000 x 1000, fitting the height gives 715 = 719 - 2 - 2. The square sits at x = 2, at the
    // left edge, not centred.
    QTest::newRow("large square at the left edge") << QSize(1000, 1000) << QRect(2, 2, 715, 715);
    // A picture smaller than the area keeps its size and is centred: (991 - 201) / 2 = 395 and
    // (719 - 100) / 2 = 309.5, which lands at 309.
    QTest::newRow("small, centred") << QSize(201, 100) << QRect(395, 309, 201, 100);
}

void TestFullScreen::fit()
{
    QFETCH(QSize, natural);
    QFETCH(QRect, painted);
    // The blue picture is the folder's only file, so row 0 opens it.
    QVERIFY(testing::writePicture(f_->dir + "/p.bmp", natural, Qt::blue));
    f_->start();
    openOn(0);
    const ui::PictureBox* box = pictureBoxOf(fullScreenViewer());
    const QRect area(QPoint(0, 0), box->drawingSize());
    // Clipping to the area gives the visible part; for the 1024 x 768 case the top becomes 0
    // instead of -11.
    const QRect inside = painted.intersected(area);
    const int midX = inside.center().x(), midY = inside.center().y();
    // The painted rectangle's edges, as far as they fall inside the area,
    // and the black just beyond them.
    const QPoint edges[][2] = {
        {{inside.left(), midY}, {painted.left() - 1, midY}},
        {{inside.right(), midY}, {painted.right() + 1, midY}},
        {{midX, inside.top()}, {midX, painted.top() - 1}},
        {{midX, inside.bottom()}, {midX, painted.bottom() + 1}},
    };
    // Each side's inner pixel must be blue. The pixel just outside is checked for black only when
    // it lies in the area, so the spilled top and bottom of the first case are skipped.
    for (const auto& [in, out] : edges) {
        QCOMPARE(colourAt(box, in.x(), in.y()), QColor(Qt::blue));
        if (area.contains(out))
            QCOMPARE(colourAt(box, out.x(), out.y()), QColor(Qt::black));
    }
}

void TestFullScreen::animatedGif_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QPoint>("place"); // in the drawing area
    // At 100 x 60 the place is centred: (991 - 100) / 2 = 445.5 and (719 - 60) / 2 = 329.5, which
    // land at 445 and 329.
    QTest::newRow("small, centred") << QSize(100, 60) << QPoint(445, 329);
    // At 1100 x 800 the offsets come out negative, (991 - 1100) / 2 = -54.5 and (719 - 800) / 2 =
    // -40.5, landing at -55 and -41. The animation keeps its natural size.
    QTest::newRow("larger than the area, cut off, not scaled") << QSize(1100, 800) << QPoint(-55, -41);
}

void TestFullScreen::animatedGif()
{
    QFETCH(QSize, natural);
    QFETCH(QPoint, place);
    picturefiles::GifOptions gif;
    // Two frames, the first all palette index 0 and the second all index 1, so each frame is one
    // flat colour.
    for (quint8 index : {0, 1}) {
        picturefiles::Indexed frame{natural.width(), natural.height(), picturefiles::testPalette(2), {}};
        // Casting the width first makes the multiplication run in qsizetype.
        frame.pixels.fill(index, qsizetype(natural.width()) * natural.height());
        gif.frames.append(frame);
    }
    // b.bmp gives Down a still picture to step to after the GIF.
    testing::TestEnv::put(f_->dir + "/a.gif", picturefiles::gifFile(gif));
    QVERIFY(testing::writePicture(f_->dir + "/b.bmp", QSize(50, 50), Qt::red));
    f_->start();
    openOn(0);
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    QVERIFY(animationOf(viewer)->isVisible());
    // The label is placed relative to the drawing origin at its natural size, with no scaling.
    QCOMPARE(animationOf(viewer)->geometry(), QRect(pictureBoxOf(viewer)->drawingOrigin() + place, natural));
    QVERIFY(playerOf(viewer)->isRunning());
    QCOMPARE(playerOf(viewer)->frameCount(), 2);
    // Nothing is painted under it: the animation is not a scaled picture.
    QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::black));
    // Stepping away hides the animation and paints the next file normally.
    press(Qt::Key_Down);
    QVERIFY(!animationOf(viewer)->isVisible());
    QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::red));
}

void TestFullScreen::animatedWebpAndAvif_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plays"); // otherwise fitted like any picture
    // Three flat 120 x 80 frames in distinct colours, so the showing frame can be told by its
    // middle pixel.
    QList<QImage> frames;
    for (const QColor colour : {QColor(200, 30, 10), QColor(20, 180, 60), QColor(40, 70, 220)}) {
        QImage frame(120, 80, QImage::Format_RGB32);
        frame.fill(colour);
        frames.append(frame);
    }
    QTest::newRow("animated WebP") << "a.webp" << picturefiles::animatedWebp(frames, 150) << true;
    QTest::newRow("animated AVIF") << "a.avif" << picturefiles::animatedAvif(frames, 150) << true;
    QTest::newRow("still WebP") << "a.webp" << picturefiles::qtFile(frames[0], "webp") << false;
    // The still AVIF is built by the same builder from a single frame.
    QTest::newRow("still AVIF") << "a.avif" << picturefiles::animatedAvif({frames[0]}, 150) << false;
}

void TestFullScreen::animatedWebpAndAvif()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plays);
    // The file is only written if the builder returned bytes.
    QVERIFY(!bytes.isEmpty());
    testing::TestEnv::put(f_->dir + "/" + name, bytes);
    QVERIFY(testing::writePicture(f_->dir + "/b.bmp", QSize(50, 50), Qt::yellow));
    // Patterns given here take in .webp and .avif files as well as .bmp.
    f_->start("*.bmp;*.webp;*.avif");
    openOn(0);
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    // The "a." name places the file on row 0, ahead of b.bmp.
    QCOMPARE(f_->program->listing().currentName(), name);
    if (plays) {
        // At its natural size, centred, its frames in turn and round again.
        QVERIFY(animationOf(viewer)->isVisible());
        // The frame is centred at natural size: (991 - 120) / 2 = 435.5 and (719 - 80) / 2 =
        // 319.5, which land at 435 and 319.
        QCOMPARE(animationOf(viewer)->geometry(),
                 QRect(pictureBoxOf(viewer)->drawingOrigin() + QPoint(435, 319), QSize(120, 80)));
        QVERIFY(playerOf(viewer)->isRunning());
        QCOMPARE(playerOf(viewer)->frameCount(), 3);
        QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::black));
        // The wait runs through the colours starting from the second frame and ends on the first,
        // which shows the player looping.
        for (const QColor colour : {QColor(20, 180, 60), QColor(40, 70, 220), QColor(200, 30, 10)})
            QTRY_VERIFY2(looksLike(animationColour(viewer), colour), qPrintable(animationColour(viewer).name()));
    } else {
        // One frame: fitted and painted as any picture.
        QVERIFY(!animationOf(viewer)->isVisible());
        QVERIFY(!playerOf(viewer)->isRunning());
        // A single frame is painted scaled at the sampled point, in the first frame's colour.
        QVERIFY(looksLike(colourAt(pictureBoxOf(viewer), 495, 359), QColor(200, 30, 10)));
    }
    // Stepping to b.bmp stops the player and paints yellow.
    press(Qt::Key_Down);
    QVERIFY(!animationOf(viewer)->isVisible());
    QVERIFY(!playerOf(viewer)->isRunning());
    QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::yellow));
}

void TestFullScreen::heldKey()
{
    f_->writeStandardFolder();
    f_->start();
    openOn(0);
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    // Four repeats of a held Down key queued at once: a.bmp to b.wav, c.jpg,
    // a.bmp, b.wav; the caption follows each, the showing the last.
    for (int i = 0; i < 4; ++i) {
        // Each event is flagged as an auto-repeat. All four are only posted here and are handled
        // together once the event loop runs inside the QTRY below.
        auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), /*autorep=*/true);
        QCoreApplication::postEvent(viewer, press);
    }
    // The line appearing marks b.wav as the file shown last, after a.bmp → b.wav → c.jpg → a.bmp →
    // b.wav.
    QTRY_VERIFY(messageLineOf(viewer)->isVisible());
    QCOMPARE(f_->program->listing().currentName(), QStringLiteral("b.wav"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral(" Mode plein écran : b.wav"));
    QCOMPARE(messageLineOf(viewer)->text(), QStringLiteral("b.wav   is not an image file !"));
    // The key let go: one more repeat, then the picture is shown.
    auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    // A single repeat on its own steps from b.wav to c.jpg, which is painted green.
    QCoreApplication::postEvent(viewer, press);
    QTRY_VERIFY(looksLike(colourAt(pictureBoxOf(viewer), 495, 359), Qt::green));
    QVERIFY(!messageLineOf(viewer)->isVisible());
}

void TestFullScreen::undecodablePicture()
{
    QVERIFY(testing::writePicture(f_->dir + "/a.bmp", QSize(100, 100), Qt::red));
    testing::TestEnv::put(f_->dir + "/b.jpg", QByteArray("\xff\xd8\xff\xe0 not really a photo", 24));
    testing::TestEnv::put(f_->dir + "/c.gif", "GIF89a broken");
    f_->start();
    openOn(0);
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    // Files that fail to decode get "cannot be displayed", which differs from the "is not an image
    // file" line.
    for (const QString name : {"b.jpg", "c.gif"}) {
        press(Qt::Key_Down);
        QCOMPARE(viewer->windowTitle(), " Mode plein écran : " + name);
        QVERIFY(messageLineOf(viewer)->isVisible());
        QCOMPARE(messageLineOf(viewer)->text(), name + "   cannot be displayed !");
        QVERIFY(!animationOf(viewer)->isVisible());
        QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::black));
        // The right button does nothing on the line.
        QTest::mousePress(pictureBoxOf(viewer), Qt::RightButton, {}, QPoint(100, 100));
        // The menu stays hidden while the message line shows.
        QVERIFY(!pictureMenuOf(viewer)->isVisible());
    }
    // Down from c.gif wraps to a.bmp, which shows in red.
    press(Qt::Key_Down); // and the viewer goes on
    QVERIFY(!messageLineOf(viewer)->isVisible());
    QCOMPARE(colourAt(pictureBoxOf(viewer), 495, 359), QColor(Qt::red));
}

void TestFullScreen::rightButton()
{
    f_->writeStandardFolder();
    f_->start();
    openOn(1); // b.wav: the line shows, the right button does nothing
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    QTest::mousePress(pictureBoxOf(viewer), Qt::RightButton, {}, QPoint(300, 300));
    QVERIFY(!pictureMenuOf(viewer)->isVisible());
    press(Qt::Key_Down);
    QTest::mousePress(pictureBoxOf(viewer), Qt::RightButton, {}, QPoint(300, 300));
    // The test waits for the menu rather than checking once, since it may not be visible the
    // moment the press returns.
    QTRY_VERIFY(pictureMenuOf(viewer)->isVisible());
    const QList<QAction*> items = pictureMenuOf(viewer)->actions();
    // The menu holds one item.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(), QStringLiteral("Propriétés détaillées"));
    // Triggering the action directly does not dismiss the menu, so it is hidden by hand
    // afterwards.
    items[0]->trigger();
    pictureMenuOf(viewer)->hide();
    // The properties window is held by the preview part, not by the viewer.
    auto* properties = f_->program->preview().properties.pictureWindow().get();
    QVERIFY(properties);
    QVERIFY(properties->text().contains(QStringLiteral("c.jpg")));
    // Back from the properties window, the viewer shows the file again.
    QVERIFY(QTest::qWaitForWindowActive(properties));
    // Clearing the box first means any green seen later must come from a redraw after the return.
    pictureBoxOf(viewer)->clear();
    properties->close();
    viewer->activateWindow();
    QTRY_VERIFY(looksLike(colourAt(pictureBoxOf(viewer), 495, 359), Qt::green));
    // Opens the properties window again, so that closing the viewer can be shown to take it along.
    items[0]->trigger();
    QVERIFY(f_->program->preview().properties.pictureWindow().get());
    // Closing the viewer closes the properties window too.
    viewer->close();
    QTRY_VERIFY(!f_->program->preview().properties.pictureWindow().get());
    // The viewer was showing c.jpg, row 2, and that row is the one left selected.
    QCOMPARE(f_->selectedRows(), QList<int>({2}));
}

void TestFullScreen::emptyFolder()
{
    // Creates the folder empty, so the listing has no files.
    QDir().mkpath(f_->dir);
    f_->start();
    QCOMPARE(f_->program->listing().count(), 0);
    // Double-clicking the preview opens the viewer even with nothing listed.
    QTest::mouseDClick(f_->program->controls().previewBox, Qt::LeftButton, {}, QPoint(170, 150));
    viewer::FullScreenViewer* viewer = fullScreenViewer();
    QVERIFY(viewer);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    // Stepping in either direction leaves the index at -1.
    QCOMPARE(f_->program->listing().currentIndex(), -1);
    // The message shows an empty name followed by the fixed text.
    QCOMPARE(messageLineOf(viewer)->text(), QStringLiteral("   is not an image file !"));
    // A double-click on the picture leaves full screen.
    QTest::mouseDClick(pictureBoxOf(viewer), Qt::LeftButton, {}, QPoint(300, 300));
    QTRY_VERIFY(!fullScreenViewer());
    QVERIFY(f_->program->window().isVisible());
    QVERIFY(f_->selectedRows().isEmpty());
}

void TestFullScreen::closingFromThumbnails()
{
    f_->writeStandardFolder();
    f_->start();
    app::Program& program = *f_->program;
    f_->clickRow(2);
    // The grid showing, the list hidden, as the thumbnails view leaves them.
    program.controls().fileList->hide();
    program.controls().fileList->setEnabled(false);
    program.controls().thumbnailGrid->show();
    program.viewer().launcher.openFullScreen();
    QVERIFY(fullScreenViewer());
    QTest::mouseDClick(pictureBoxOf(fullScreenViewer()), Qt::LeftButton, {}, QPoint(300, 300));
    QTRY_VERIFY(!fullScreenViewer());
    // Leaving full screen restores the list view: the list is shown and enabled, and the grid is
    // hidden.
    QVERIFY(program.controls().fileList->isVisible());
    QVERIFY(program.controls().fileList->isEnabled());
    QVERIFY(!program.controls().thumbnailGrid->isVisible());
    QCOMPARE(f_->selectedRows(), QList<int>({2}));
}

void TestFullScreen::escapeLeaves()
{
    // Escape ends full screen where the user stepped to: back in the main
    // window, the file shown last selected and previewed.
    f_->writeStandardFolder();
    f_->start();
    openOn(0);
    QVERIFY(fullScreenViewer());
    press(Qt::Key_Down);
    QCOMPARE(f_->program->listing().currentName(), QStringLiteral("b.wav"));
    press(Qt::Key_Down);
    QCOMPARE(f_->program->listing().currentName(), QStringLiteral("c.jpg"));
    // Escape closes the viewer, and the main window comes back to show the last file.
    press(Qt::Key_Escape);
    QTRY_VERIFY(!fullScreenViewer());
    QVERIFY(f_->program->window().isVisible());
    QCOMPARE(f_->selectedRows(), QList<int>({2}));
    QCOMPARE(f_->program->controls().previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
}

void TestFullScreen::programEndsWhileShowing()
{
    // The main window closing (the program ending) closes the viewer with
    // it: the main window stays hidden, no row is selected again and the
    // sound the viewer was on is not started.
    f_->writeStandardFolder();
    f_->start();
    openOn(0);
    press(Qt::Key_Down);
    QCOMPARE(f_->program->listing().currentName(), QStringLiteral("b.wav"));
    // The main window is closed while the viewer is still up.
    f_->program->window().close();
    QTRY_VERIFY(!fullScreenViewer());
    QVERIFY(!f_->program->window().isVisible());
    QVERIFY(f_->selectedRows().isEmpty());
    // The media player holds only the placeholder entry, not b.wav.
    QCOMPARE(f_->env->media.held(), f_->env->entry(core::ProgramFile::PlaceholderSound));
}

QTEST_MAIN(TestFullScreen)
#include "tst_full_screen.moc"
