// The rules both viewer windows share that the window tests cannot reach
// with a handful of files: the timer's rounding and the edges of stepping.
#include "viewer/slide_rules.h"

#include <QtTest>

using namespace viewer;

// Each slot ending in _data builds a table of rows, and its partner runs once per row, fetching
// the columns by name.
class TestSlideRules : public QObject {
    Q_OBJECT
private slots:
    void timerRounding_data();
    void timerRounding();
    void stepping_data();
    void stepping();
    void animationCentring_data();
    void animationCentring();
    void shownAs_data();
    void shownAs();
};

void TestSlideRules::timerRounding_data()
{
    QTest::addColumn<float>("milliseconds");
    QTest::addColumn<int>("interval");
    QTest::newRow("a tenth") << 100.0f << 100;
    QTest::newRow("five seconds") << 5000.0f << 5000;
    QTest::newRow("half to even, down") << 100.5f << 100;
    QTest::newRow("half to even, up") << 101.5f << 102;
    QTest::newRow("below half") << 250.25f << 250;
    QTest::newRow("above half") << 250.75f << 251;
    QTest::newRow("zero still ticks") << 0.0f << 1;
    QTest::newRow("negative") << -40.0f << 1;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1;
    QTest::newRow("huge") << 1e12f << std::numeric_limits<int>::max();
}

// The interval must match exactly, with no tolerance.
void TestSlideRules::timerRounding()
{
    QFETCH(float, milliseconds);
    QFETCH(int, interval);
    QCOMPARE(timerInterval(milliseconds), interval);
}

// next and previous wrap at both ends. The entry before the first slide is the previous entry
// going forwards and the next going backwards, so the first step lands on the current entry.
void TestSlideRules::stepping_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("beforeForwards");
    QTest::addColumn<int>("beforeBackwards");
    // Current 1 of 3: next 2, previous 0, so forwards starts from 0 and backwards from 2, and
    // either way the first step reaches 1.
    QTest::newRow("middle") << 1 << 3 << 2 << 0 << 0 << 2;
    QTest::newRow("first") << 0 << 3 << 1 << 2 << 2 << 1;
    QTest::newRow("last") << 2 << 3 << 0 << 1 << 1 << 0;
    QTest::newRow("alone") << 0 << 1 << 0 << 0 << 0 << 0;
    // No current entry: the arrows do nothing; the show starts from the
    // first entry in its direction.
    QTest::newRow("no current entry") << -1 << 3 << -1 << -1 << 2 << 0;
    // With nothing to show, every answer is -1.
    QTest::newRow("empty") << -1 << 0 << -1 << -1 << -1 << -1;
    // A current index past the end is left alone by the arrows and starts the show as if there
    // were no current entry.
    QTest::newRow("beyond the end") << 5 << 3 << 5 << 5 << 2 << 0;
}

// All four answers come from one row, so a row pins the arrows and the starting point together.
void TestSlideRules::stepping()
{
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(nextEntry(current, count), next);
    QCOMPARE(previousEntry(current, count), previous);
    QFETCH(int, beforeForwards);
    QFETCH(int, beforeBackwards);
    QCOMPARE(entryBeforeFirstSlide(current, count, true), beforeForwards);
    QCOMPARE(entryBeforeFirstSlide(current, count, false), beforeBackwards);
}

// Positions centre the picture in a 991x719 area and floor odd halves. For 100x60, (991-100)/2 =
// 445.5 gives 445 and (719-60)/2 = 329.5 gives 329. For 1100x800, -54.5 gives -55, not -54.
void TestSlideRules::animationCentring_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("small") << QSize(100, 60) << QPoint(445, 329);
    QTest::newRow("odd halves go down") << QSize(100, 100) << QPoint(445, 309);
    QTest::newRow("larger than the area") << QSize(1100, 800) << QPoint(-55, -41);
    QTest::newRow("area size") << QSize(991, 719) << QPoint(0, 0);
}

void TestSlideRules::animationCentring()
{
    QFETCH(QSize, natural);
    QFETCH(QPoint, position);
    QCOMPARE(animationPosition(natural), position);
}

// A GIF, in any case, plays whenever playing is allowed, even with one frame. WebP and AVIF play
// only with more than one frame. With playing off, each of them is a picture. A TIFF of pages
// stays a picture, and a sound or an empty name is not a picture.
void TestSlideRules::shownAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("animate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("shown"); // ShownAs
    // The enum is stored as int so that the column type matches the QFETCH(int) below.
    const int animation = int(ShownAs::Animation), picture = int(ShownAs::Picture),
              notAPicture = int(ShownAs::NotAPicture);
    QTest::newRow("a GIF plays, one frame or many") << "a.gif" << true << 1 << animation;
    QTest::newRow("a GIF in capitals") << "A.GIF" << true << 5 << animation;
    QTest::newRow("a GIF where nothing plays") << "a.gif" << false << 5 << picture;
    QTest::newRow("an animated WebP plays") << "a.webp" << true << 3 << animation;
    QTest::newRow("a still WebP is a picture") << "a.webp" << true << 1 << picture;
    QTest::newRow("an animated AVIF plays") << "a.avif" << true << 2 << animation;
    QTest::newRow("a still AVIF is a picture") << "a.avif" << true << 1 << picture;
    QTest::newRow("an animated AVIF where nothing plays") << "a.avif" << false << 2 << picture;
    QTest::newRow("a TIFF of pages is a picture") << "a.tiff" << true << 4 << picture;
    QTest::newRow("a sound") << "a.wav" << true << 1 << notAPicture;
    QTest::newRow("no entry") << "" << true << 1 << notAPicture;
}

// The call is qualified because the slot's own name would otherwise hide the free function.
void TestSlideRules::shownAs()
{
    QFETCH(QString, name);
    QFETCH(bool, animate);
    QFETCH(int, frames);
    QFETCH(int, shown);
    QCOMPARE(int(viewer::shownAs(name, animate, frames)), shown);
}

// No application object is made, since every test here calls plain functions.
QTEST_APPLESS_MAIN(TestSlideRules)
#include "tst_slide_rules.moc"
