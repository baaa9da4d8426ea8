// The slide show on real folders, one tick at a time (the tests call the
// timer's handler, so no test waits on the clock): the order of slides in
// both directions, where the show stops and what it leaves selected, files
// it cannot show, and a change of direction while it runs.
#include "viewer_fixture.h"

#include "browser/file_list.h"
#include "viewer/form7.h"

#include <QAction>
#include <QTimer>

using namespace shell;
using testing::colourAt;
using testing::looksLike;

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
    viewer::Form7* form7() const { return qobject_cast<viewer::Form7*>(f_->form->form(QStringLiteral("Form7"))); }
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
    f_->form->slideShow.sensavant = forwards;
    f_->form->action(Cmd::menu_diaporama)->trigger();
    QVERIFY(form7());
}

QString TestSlideShow::slide() const
{
    viewer::Form7* show = form7();
    const QString name = f_->form->File1->currentName();
    if (show->windowTitle() != " Diaporama : " + name)
        return "caption " + show->windowTitle();
    if (show->Label1->isVisible())
        return show->Label1->text() == name + "   is not an image file !" ? name + " line" : show->Label1->text();
    const QColor middle = colourAt(show->Picture1, 495, 359);
    const bool painted = looksLike(middle, Qt::red) || looksLike(middle, Qt::green);
    return painted ? name : name + " not painted";
}

void TestSlideShow::launch()
{
    f_->writeStandardFolder();
    f_->start();
    QVERIFY(f_->form->action(Cmd::menu_diaporama)->isEnabled());
    f_->form->slideShow.intervalle = 100.5f;
    launchOn(0, true);
    viewer::Form7* show = form7();
    QVERIFY(show->isVisible());
    QVERIFY(!f_->form->isVisible());
    QCOMPARE(show->size(), QSize(1009, 736));
    QCOMPARE(show->Picture1->drawingSize(), QSize(991, 719));
    QCOMPARE(show->windowTitle(), QStringLiteral("Slide show"));
    QVERIFY(show->Timer1->isActive());
    QCOMPARE(show->Timer1->interval(), 100);
    QCOMPARE(show->Timer1->timerType(), Qt::PreciseTimer);
    // Black for one interval: nothing is painted before the first tick.
    QCOMPARE(colourAt(show->Picture1, 495, 359), QColor(Qt::black));
    QVERIFY(!show->Label1->isVisible());
    // A key does nothing.
    QTest::keyClick(show, Qt::Key_Down);
    QCOMPARE(f_->form->File1->currentIndex(), 2);
    QCOMPARE(colourAt(show->Picture1, 495, 359), QColor(Qt::black));
}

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
        form7()->tick();
        seen.append(slide());
    }
    QCOMPARE(seen, slides);
    QCOMPARE(f_->env->media.held(), f_->env->entry(core::ProgramFile::PlaceholderSound));
}

void TestSlideShow::stopping_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<int>("alsoSelected"); // a row selected with the start row, -1 for none
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("doubleClick"); // else the close box
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("after two slides") << 0 << true << -1 << 2 << true << 1 << QList<int>{1};
    QTest::newRow("on the start row") << 0 << true << -1 << 1 << false << 0 << QList<int>{};
    QTest::newRow("round to the start row") << 1 << false << -1 << 4 << true << 1 << QList<int>{};
    QTest::newRow("before the first tick, forwards") << 0 << true << -1 << 0 << false << 2 << QList<int>{2};
    QTest::newRow("before the first tick, backwards") << 0 << false << -1 << 0 << true << 1 << QList<int>{1};
    QTest::newRow("other selected rows stay") << 0 << true << 2 << 2 << true << 1 << QList<int>{1, 2};
}

void TestSlideShow::stopping()
{
    QFETCH(int, startRow);
    QFETCH(bool, forwards);
    QFETCH(int, alsoSelected);
    QFETCH(int, ticks);
    QFETCH(bool, doubleClick);
    QFETCH(int, current);
    QFETCH(QList<int>, selected);
    f_->writeStandardFolder();
    f_->start();
    Form1& form = *f_->form;
    if (alsoSelected >= 0)
        f_->clickRow(alsoSelected);
    f_->clickRow(startRow, alsoSelected >= 0 ? Qt::ControlModifier : Qt::NoModifier);
    form.slideShow.sensavant = forwards;
    form.action(Cmd::menu_diaporama)->trigger();
    viewer::Form7* show = form7();
    QVERIFY(show);
    for (int i = 0; i < ticks; ++i)
        show->tick();
    if (doubleClick)
        QTest::mouseDClick(show->Picture1, Qt::LeftButton, {}, QPoint(300, 300));
    else
        show->close();
    QTRY_VERIFY(!form7());
    QVERIFY(form.isVisible());
    QCOMPARE(form.List1->currentRow(), current);
    QCOMPARE(form.File1->currentIndex(), current);
    QCOMPARE(f_->selectedRows(), selected);
    QVERIFY(!form.action(Cmd::menu_liste)->isEnabled());
    QVERIFY(form.action(Cmd::menu_diapositives)->isEnabled());
    // The last slide is previewed in the main window (c.jpg: 200x100).
    if (current == 2)
        QCOMPARE(form.Label1->text(), QStringLiteral("Size in pixels :     200x100"));
}

void TestSlideShow::undecodablePicture()
{
    QVERIFY(testing::writePicture(f_->dir + "/a.bmp", QSize(100, 100), Qt::red));
    testing::TestEnv::put(f_->dir + "/b.jpg", QByteArray("\xff\xd8\xff\xe0 not really a photo", 24));
    QVERIFY(testing::writePicture(f_->dir + "/c.jpg", QSize(200, 100), Qt::green, "JPEG"));
    f_->start();
    launchOn(0, true);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        form7()->tick();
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
    form7()->tick();
    QCOMPARE(slide(), QStringLiteral("a.bmp"));
    f_->form->slideShow.sensavant = false;
    form7()->tick();
    QCOMPARE(slide(), QStringLiteral("c.jpg"));
    form7()->tick();
    QCOMPARE(slide(), QStringLiteral("b.wav line"));
}

void TestSlideShow::programEndsWhileShowing()
{
    f_->writeStandardFolder();
    f_->start();
    launchOn(0, true);
    form7()->tick();
    form7()->tick(); // b.wav, a sound
    f_->form->close();
    QTRY_VERIFY(!form7());
    QVERIFY(!f_->form->isVisible());
    // The sound of the last slide was not started on the way out.
    QCOMPARE(f_->env->media.held(), f_->env->entry(core::ProgramFile::PlaceholderSound));
}

QTEST_MAIN(TestSlideShow)
#include "tst_slide_show.moc"
