// Where pictures land in the preview box and on the full screen.
#include "core/fit_and_centre.h"

#include <QtTest>

using namespace core;

class TestFitAndCentre : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
};

void TestFitAndCentre::placement_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QRect>("painted");

    // Preview box: 351 x 311.
    QTest::newRow("200x100 fits") << QSize(200, 100) << false << QRect(75, 105, 200, 100);
    // Small pictures keep their size and are centred with halves dropped: (351 - 100) / 2 = 125.5
    // gives 125, (311 - 100) / 2 = 105.5 gives 105.
    QTest::newRow("100x100") << QSize(100, 100) << false << QRect(125, 105, 100, 100);
    // Too wide: the width becomes 351 and the height 480 * 351 / 640 = 263.25 becomes 263.
    QTest::newRow("640x480") << QSize(640, 480) << false << QRect(0, 23, 351, 263);
    QTest::newRow("800x600") << QSize(800, 600) << false << QRect(0, 23, 351, 263);
    QTest::newRow("400x380 cut top and bottom") << QSize(400, 380) << false << QRect(0, -12, 351, 333);
    QTest::newRow("600x800") << QSize(600, 800) << false << QRect(58, 0, 233, 311);
    // Only the width is too large: it becomes 351 and the height 100 * 351 / 500 = 70.2 becomes
    // 70, placed at 120.
    QTest::newRow("500x100 too wide only") << QSize(500, 100) << false << QRect(0, 120, 351, 70);
    QTest::newRow("2000x2000 at the left edge") << QSize(2000, 2000) << false << QRect(0, 0, 311, 311);
    QTest::newRow("100x311 too high") << QSize(100, 311) << false << QRect(125, 0, 99, 311);
    QTest::newRow("1x1000 strip") << QSize(1, 1000) << false << QRect(174, 0, 1, 311);
    QTest::newRow("2000x1 line") << QSize(2000, 1) << false << QRect(0, 155, 351, 1);
    QTest::newRow("10000x1 line") << QSize(10000, 1) << false << QRect(0, 155, 351, 1);
    QTest::newRow("exactly the area") << QSize(351, 311) << false << QRect(0, 0, 351, 311);
    QTest::newRow("full width, lower") << QSize(351, 100) << false << QRect(0, 105, 351, 100);
    // A single pixel lands at (351 - 1) / 2 = 175 and (311 - 1) / 2 = 155.
    QTest::newRow("1x1") << QSize(1, 1) << false << QRect(175, 155, 1, 1);

    // Full screen: 991 x 719.
    QTest::newRow("1024x768 full screen") << QSize(1024, 768) << true << QRect(2, -11, 987, 740);
    // In full screen a large picture is made 4 smaller than the box: 715 = 719 - 4, placed at 2,
    // 2.
    QTest::newRow("square full screen") << QSize(3000, 3000) << true << QRect(2, 2, 715, 715);
    QTest::newRow("tall, both too large") << QSize(1000, 2000) << true << QRect(316, 2, 357, 715);
    QTest::newRow("only too high") << QSize(500, 1000) << true << QRect(314, 2, 357, 715);
    // Small pictures keep their size in full screen too: (991 - 640) / 2 = 175.5 gives 175, (719 -
    // 480) / 2 = 119.5 gives 119.
    QTest::newRow("small full screen") << QSize(640, 480) << true << QRect(175, 119, 640, 480);
}

void TestFitAndCentre::placement()
{
    QFETCH(QSize, natural);
    QFETCH(bool, fullScreen);
    QFETCH(QRect, painted);
    // Each row must give exactly the painted rectangle, negative coordinates included, for the
    // preview or the full-screen fit.
    QCOMPARE(fitAndCentre(natural, fullScreen ? kFullScreenFit : kPreviewFit), painted);
}

QTEST_GUILESS_MAIN(TestFitAndCentre)
#include "tst_fit_and_centre.moc"
