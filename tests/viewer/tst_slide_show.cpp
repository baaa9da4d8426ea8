// The slide show on real folders, one tick at a time (the tests call the
// timer's handler, so no test waits on the clock): the order of slides in
// both directions, where the show stops and what it leaves selected, files
// it cannot show, and a change of direction while it runs.
#include "viewer_fixture.h"

#include "model/listing.h"
#include "viewer/slide_show_window.h"

#include <QAction>
#include <QTimer>

using namespace app;
using namespace model;
using testing::colourAt;
using testing::looksLike;
using testing::messageLineOf;
using testing::pictureBoxOf;

namespace {
// The slide show's timer.
QTimer* slideTimerOf(const QWidget* show)
{
    // The timer is found by object name. findChild returns null if the show has no child of that
    // name.
    return show->findChild<QTimer*>(QStringLiteral("slideTimer"));
}
} // namespace

// Each test and each data row gets a fresh fixture from init and gives it up in cleanup. No
// folder, program or preference survives into the next row.
class TestSlideShow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void launch();
    void slides_data();
    void slides();
    void stopping_data();
    void stopping();
    void undecodablePicture();
    void directionChangedWhileRunning();
    void programEndsWhileShowing();

private:
    // The launcher's current show, or null once it has ended. The stopping tests wait on that.
    viewer::SlideShowWindow* slideShowWindow() const
    {
        return f_->program->viewer().launcher.slideShow().get();
    }
    // Clicks the row and sets the direction in the preferences before triggering the command, so
    // the show starts from that row in that direction.
    void launchOn(int row, bool forwards);
    // The slide on screen: "<name>" for a picture, "<name> line" for the line.
    QString slide() const;
    std::unique_ptr<testing::ViewerFixture> f_;
};

void TestSlideShow::init()
{
    f_ = std::make_unique<testing::ViewerFixture>();
}

void TestSlideShow::cleanup()
{
    f_.reset();
}

void TestSlideShow::launchOn(int row, bool forwards)
{
    f_->clickRow(row);
    core::SlideShowSettings slideShow = f_->program->preferences().slideShow();
    slideShow.forward = forwards;
    f_->program->preferences().setSlideShow(slideShow);
    f_->program->action(CommandId::SlideShowItem)->trigger();
    QVERIFY(slideShowWindow());
}

// The caption is checked first, so a window that disagrees with the listing's current entry shows
// up as "caption …" and not as a wrong picture. Text on the message line other than the
// not-an-image message is returned as it stands, as with an undecodable picture.
QString TestSlideShow::slide() const
{
    viewer::SlideShowWindow* show = slideShowWindow();
    const QString name = f_->program->listing().currentName();
    if (show->windowTitle() != " Diaporama : " + name)
        return "caption " + show->windowTitle();
    if (messageLineOf(show)->isVisible())
        return messageLineOf(show)->text() == name + "   is not an image file !" ? name + " line"
                                                                               : messageLineOf(show)->text();
    // 495,359 is the middle of the 991x719 drawing area, which both test pictures cover once
    // centred.
    const QColor middle = colourAt(pictureBoxOf(show), 495, 359);
    const bool painted = looksLike(middle, Qt::red) || looksLike(middle, Qt::green);
    return painted ? name : name + " not painted";
}

// A 100.5 ms interval must reach the timer as 100, by the half-to-even rule.
void TestSlideShow::launch()
{
    f_->writeStandardFolder();
    f_->start();
    QVERIFY(f_->program->action(CommandId::SlideShowItem)->isEnabled());
    core::SlideShowSettings slideShow = f_->program->preferences().slideShow();
    slideShow.intervalMs = 100.5f;
    f_->program->preferences().setSlideShow(slideShow);
    launchOn(0, true);
    viewer::SlideShowWindow* show = slideShowWindow();
    QVERIFY(show->isVisible());
    // The show hides the main window while it runs.
    QVERIFY(!f_->program->window().isVisible());
    QCOMPARE(show->size(), QSize(1009, 736));
    QCOMPARE(pictureBoxOf(show)->drawingSize(), QSize(991, 719));
    // Per-slide captions only replace this title once a tick has shown a slide.
    QCOMPARE(show->windowTitle(), QStringLiteral("Slide show"));
    QVERIFY(slideTimerOf(show)->isActive());
    QCOMPARE(slideTimerOf(show)->interval(), 100);
    QCOMPARE(slideTimerOf(show)->timerType(), Qt::PreciseTimer);
    // Black for one interval: nothing is painted before the first tick.
    QCOMPARE(colourAt(pictureBoxOf(show), 495, 359), QColor(Qt::black));
    QVERIFY(!messageLineOf(show)->isVisible());
    // A key does nothing.
    QTest::keyClick(show, Qt::Key_Down);
    // Launched forwards on row 0, the listing already sits on 2, the entry before the first slide,
    // so the first tick reaches row 0. The arrow key moved nothing.
    QCOMPARE(f_->program->listing().currentIndex(), 2);
    QCOMPARE(colourAt(pictureBoxOf(show), 495, 359), QColor(Qt::black));
}

// The show starts on the clicked row in both directions and wraps: forwards from a.bmp it goes
// round to a.bmp and b.wav again.
void TestSlideShow::slides_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<QStringList>("slides");
    QTest::newRow("forwards from the first")
        << 0 << true << QStringList{"a.bmp", "b.wav line", "c.jpg", "a.bmp", "b.wav line"};
    QTest::newRow("backwards from the first") << 0 << false << QStringList{"a.bmp", "c.jpg", "b.wav line", "a.bmp"};
    QTest::newRow("backwards from the last") << 2 << false << QStringList{"c.jpg", "b.wav line", "a.bmp", "c.jpg"};
    QTest::newRow("forwards from the last") << 2 << true << QStringList{"c.jpg", "a.bmp", "b.wav line"};
    QTest::newRow("on a sound, which is never played") << 1 << true << QStringList{"b.wav line", "c.jpg"};
}

// Ticks are called directly, one per expected slide, so no row waits on the clock.
void TestSlideShow::slides()
{
    QFETCH(int, startRow);
    QFETCH(bool, forwards);
    QFETCH(QStringList, slides);
    f_->writeStandardFolder();
    f_->start();
    launchOn(startRow, forwards);
    QStringList seen;
    for (int i = 0; i < slides.size(); ++i) {
        slideShowWindow()->tick();
        seen.append(slide());
    }
    QCOMPARE(seen, slides);
    // Showing a sound as a slide never replaces the placeholder that the media player holds.
    QCOMPARE(f_->env->media.held(), f_->env->entry(core::ProgramFile::PlaceholderSound));
}

// Ending on the row the show started from leaves nothing selected. Ending elsewhere selects the
// row reached, and the start row is dropped from the selection. A row selected beside the start
// row stays selected. Stopping before any tick leaves the listing on the entry before the first
// slide: 2 forwards, 1 backwards.
void TestSlideShow::stopping_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<int>("alsoSelected"); // a row selected with the start row, -1 for none
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("ending"); // "double-click", "close box" or "Escape"
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selected");
    const QString dclick = QStringLiteral("double-click"), closeBox = QStringLiteral("close box");
    QTest::newRow("after two slides") << 0 << true << -1 << 2 << dclick << 1 << QList<int>{1};
    QTest::newRow("on the start row") << 0 << true << -1 << 1 << closeBox << 0 << QList<int>{};
    QTest::newRow("round to the start row") << 1 << false << -1 << 4 << dclick << 1 << QList<int>{};
    QTest::newRow("before the first tick, forwards") << 0 << true << -1 << 0 << closeBox << 2 << QList<int>{2};
    QTest::newRow("before the first tick, backwards") << 0 << false << -1 << 0 << dclick << 1 << QList<int>{1};
    QTest::newRow("other selected rows stay") << 0 << true << 2 << 2 << dclick << 1 << QList<int>{1, 2};
    QTest::newRow("Escape after two slides") << 0 << true << -1 << 2 << QStringLiteral("Escape") << 1 << QList<int>{1};
}

void TestSlideShow::stopping()
{
    QFETCH(int, startRow);
    QFETCH(bool, forwards);
    QFETCH(int, alsoSelected);
    QFETCH(int, ticks);
    QFETCH(QString, ending);
    QFETCH(int, current);
    QFETCH(QList<int>, selected);
    f_->writeStandardFolder();
    f_->start();
    app::Program& program = *f_->program;
    if (alsoSelected >= 0)
        f_->clickRow(alsoSelected);
    // Control adds the start row to the earlier selection instead of replacing it.
    f_->clickRow(startRow, alsoSelected >= 0 ? Qt::ControlModifier : Qt::NoModifier);
    core::SlideShowSettings slideShow = program.preferences().slideShow();
    slideShow.forward = forwards;
    program.preferences().setSlideShow(slideShow);
    // The command is triggered here instead of through launchOn, whose plain click would drop the
    // extra selected row.
    program.action(CommandId::SlideShowItem)->trigger();
    viewer::SlideShowWindow* show = slideShowWindow();
    QVERIFY(show);
    for (int i = 0; i < ticks; ++i)
        show->tick();
    if (ending == u"double-click")
        QTest::mouseDClick(pictureBoxOf(show), Qt::LeftButton, {}, QPoint(300, 300));
    else if (ending == u"Escape")
        QTest::keyClick(show, Qt::Key_Escape);
    else
        show->close();
    // Waits, processing events, until the launcher no longer holds a show.
    QTRY_VERIFY(!slideShowWindow());
    QVERIFY(program.window().isVisible());
    QCOMPARE(program.controls().fileList->currentRow(), current);
    QCOMPARE(program.listing().currentIndex(), current);
    QCOMPARE(f_->selectedRows(), selected);
    QVERIFY(!program.action(CommandId::SortedListItem)->isEnabled());
    QVERIFY(program.action(CommandId::ThumbnailsItem)->isEnabled());
    // The last slide is previewed in the main window (c.jpg: 200x100).
    if (current == 2)
        QCOMPARE(program.controls().previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
}

// This test writes its own folder. b.jpg matches the *.jpg pattern but does not decode, so its
// slide is the cannot-be-displayed line and the next tick still moves on to c.jpg.
void TestSlideShow::undecodablePicture()
{
    QVERIFY(testing::writePicture(f_->dir + "/a.bmp", QSize(100, 100), Qt::red));
    testing::TestEnv::put(f_->dir + "/b.jpg", QByteArray("\xff\xd8\xff\xe0 not really a photo", 24));
    QVERIFY(testing::writePicture(f_->dir + "/c.jpg", QSize(200, 100), Qt::green, "JPEG"));
    f_->start();
    launchOn(0, true);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        slideShowWindow()->tick();
        seen.append(slide());
    }
    QCOMPARE(seen, QStringList({"a.bmp", "b.jpg   cannot be displayed !", "c.jpg", "a.bmp"}));
}

void TestSlideShow::directionChangedWhileRunning()
{
    // The configuration dialog may hand a new direction to a running show;
    // the picture decoded ahead for the old direction must not be shown.
    f_->writeStandardFolder();
    f_->start();
    launchOn(0, true);
    slideShowWindow()->tick();
    QCOMPARE(slide(), QStringLiteral("a.bmp"));
    core::SlideShowSettings slideShow = f_->program->preferences().slideShow();
    slideShow.forward = false;
    f_->program->preferences().setSlideShow(slideShow);
    // Forwards, the next slide would be the b.wav line. Backwards from a.bmp it wraps to c.jpg.
    slideShowWindow()->tick();
    QCOMPARE(slide(), QStringLiteral("c.jpg"));
    slideShowWindow()->tick();
    QCOMPARE(slide(), QStringLiteral("b.wav line"));
}

void TestSlideShow::programEndsWhileShowing()
{
    f_->writeStandardFolder();
    f_->start();
    launchOn(0, true);
    slideShowWindow()->tick();
    slideShowWindow()->tick(); // b.wav, a sound
    // Closing the hidden main window also ends the show, and the main window stays hidden.
    f_->program->window().close();
    QTRY_VERIFY(!slideShowWindow());
    QVERIFY(!f_->program->window().isVisible());
    // The sound of the last slide was not started on the way out.
    QCOMPARE(f_->env->media.held(), f_->env->entry(core::ProgramFile::PlaceholderSound));
}

// Unlike the rules tests, these need an application object for the windows they open.
QTEST_MAIN(TestSlideShow)
#include "tst_slide_show.moc"
