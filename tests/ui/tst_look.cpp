// Layout twips to pixels: the windows' places drop the part of a pixel left
// over, each number on its own; only the print preview rounds.
#include "ui/look.h"

#include <QtTest>

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void rectangles_data();
    void rectangles();
    void linesAndPoints();
    void printPreviewRounds_data();
    void printPreviewRounds();
};

void TestLook::wholeNumbers_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("just under one pixel") << 14 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under two pixels") << 29 << 1;
    QTest::newRow("a dialog's width") << 4080 << 272;
    QTest::newRow("a dialog's odd height") << 3435 << 229;
    QTest::newRow("a frame's odd width") << 5295 << 353;
}

void TestLook::wholeNumbers()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::toPixels(twips), pixels);
    QCOMPARE(ui::toPixels(QSize(twips, twips)), QSize(pixels, pixels));
    QCOMPARE(ui::toPixels(QPoint(twips, twips)), QPoint(pixels, pixels));
}

void TestLook::rectangles_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    // The width is converted, not the right edge: 29 + 29 twips end at 57
    // twips (pixel 3), yet the rectangle is one pixel wide from pixel 1.
    QTest::newRow("odd place and size") << QRect(29, 44, 29, 16) << QRect(1, 2, 1, 1);
    QTest::newRow("the rename dialog's name box") << QRect(120, 1290, 3735, 285) << QRect(8, 86, 249, 19);
    QTest::newRow("the destination dialog's tree") << QRect(240, 720, 3015, 2565) << QRect(16, 48, 201, 171);
    QTest::newRow("the viewers' picture box") << QRect(120, 120, 14895, 10815) << QRect(8, 8, 993, 721);
}

void TestLook::rectangles()
{
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(ui::toPixels(twips), pixels);
}

void TestLook::linesAndPoints()
{
    // Each end on its own, truncated.
    QCOMPARE(ui::toPixels(QLine(1680, 120, 4800, 2640)), QLine(112, 8, 320, 176));
    QCOMPARE(ui::toPixels(QLine(29, 44, 59, 14)), QLine(1, 2, 3, 0));
    // A frame drawn from its corners ends where its right corner falls.
    QCOMPARE(QRect(ui::toPixels(QPoint(120, 240)), ui::toPixels(QPoint(2400, 840))), QRect(8, 16, 153, 41));
}

void TestLook::printPreviewRounds_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<int>("truncated");
    QTest::newRow("below a half") << 22.0 << 1 << 1;
    QTest::newRow("a half") << 22.5 << 2 << 1;
    QTest::newRow("just under two") << 29.0 << 2 << 1;
    QTest::newRow("a fraction of a twip") << 7.4 << 0 << 0;
    QTest::newRow("a picture's width") << 4455.0 << 297 << 297;
    QTest::newRow("a scaled height") << 3892.6 << 260 << 259;
}

void TestLook::printPreviewRounds()
{
    QFETCH(double, twips);
    QFETCH(int, rounded);
    QFETCH(int, truncated);
    QCOMPARE(ui::toPixelsRounded(twips), rounded);
    QCOMPARE(ui::toPixels(int(twips)), truncated);
}

QTEST_GUILESS_MAIN(TestLook)
#include "tst_look.moc"
