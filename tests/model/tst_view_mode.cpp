// The view of the right-hand area and the preferences the settings dialogs
// change: what each starts with, what each setter changes and when each
// announces a change.
#include "model/preferences.h"
#include "model/view_mode.h"

#include <QSignalSpy>
#include <QtTest>

using View = model::ViewMode::View;

// A ViewMode starts on the sorted list, as the "none" row shows. A Preferences starts from the
// values that preferencesStart() checks.
class TestViewMode : public QObject {
    Q_OBJECT
private slots:
    void views_data();
    void views();
    void preferencesStart();
    void preferences_data();
    void preferences();
};

void TestViewMode::views_data()
{
    // calls lists the setView() arguments in order; thumbnails is whether the last one leaves the
    // thumbnails shown.
    QTest::addColumn<QList<View>>("calls");
    QTest::addColumn<bool>("thumbnails");
    QTest::newRow("none") << QList<View>{} << false;
    QTest::newRow("thumbnails") << QList<View>{View::Thumbnails} << true;
    QTest::newRow("back to the list") << QList<View>{View::Thumbnails, View::SortedList} << false;
    // Every call is announced, also one that changes nothing: a return to
    // the sorted list from a viewer redoes its work.
    QTest::newRow("list twice") << QList<View>{View::SortedList, View::SortedList} << false;
    QTest::newRow("thumbnails twice") << QList<View>{View::Thumbnails, View::Thumbnails} << true;
}

void TestViewMode::views()
{
    QFETCH(QList<View>, calls);
    QFETCH(bool, thumbnails);
    model::ViewMode mode;
    QList<View> heard;
    // Each changed signal appends its view. Comparing heard with calls proves there is exactly one
    // announcement per call, in call order, including repeated calls.
    connect(&mode, &model::ViewMode::changed, this, [&heard](View view) { heard.append(view); });
    for (View view : calls)
        mode.setView(view);
    QCOMPARE(heard, calls);
    QCOMPARE(mode.showsThumbnails(), thumbnails);
    QCOMPARE(mode.view(), thumbnails ? View::Thumbnails : View::SortedList);
}

void TestViewMode::preferencesStart()
{
    const model::Preferences preferences;
    QCOMPARE(preferences.askBeforeDelete(), false);
    QCOMPARE(preferences.showStartupScreen(), false);
    QCOMPARE(preferences.slideShow().forward, true);
    QCOMPARE(preferences.slideShow().intervalMs, 1000.0f);
}

// Which setting a row changes, to what; the others must keep their start.
enum class Setting { AskBeforeDelete, ShowStartupScreen, Direction, Interval };

void TestViewMode::preferences_data()
{
    // on is the flag that is set, or the slide show's forward direction; changes is the expected
    // number of changed signals.
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("on");
    QTest::addColumn<float>("interval");
    QTest::addColumn<int>("changes");
    QTest::newRow("ask") << Setting::AskBeforeDelete << true << 1000.0f << 1;
    // Setting a preference to the value it already has must stay silent, unlike ViewMode, which
    // announces every call.
    QTest::newRow("ask, unchanged") << Setting::AskBeforeDelete << false << 1000.0f << 0;
    QTest::newRow("start-up screen") << Setting::ShowStartupScreen << true << 1000.0f << 1;
    QTest::newRow("start-up screen, unchanged") << Setting::ShowStartupScreen << false << 1000.0f << 0;
    QTest::newRow("backward") << Setting::Direction << false << 1000.0f << 1;
    QTest::newRow("forward, unchanged") << Setting::Direction << true << 1000.0f << 0;
    QTest::newRow("half a second") << Setting::Interval << true << 500.0f << 1;
    QTest::newRow("a second, unchanged") << Setting::Interval << true << 1000.0f << 0;
}

void TestViewMode::preferences()
{
    QFETCH(Setting, setting);
    QFETCH(bool, on);
    QFETCH(float, interval);
    QFETCH(int, changes);
    model::Preferences preferences;
    QSignalSpy changed(&preferences, &model::Preferences::changed);
    switch (setting) {
    case Setting::AskBeforeDelete: preferences.setAskBeforeDelete(on); break;
    case Setting::ShowStartupScreen: preferences.setShowStartupScreen(on); break;
    case Setting::Direction:
    // Both cases pass the whole slide show: Direction rows keep the 1000 ms interval and Interval
    // rows keep forward as true, so each row changes at most one field.
    case Setting::Interval: preferences.setSlideShow({on, interval}); break;
    }
    QCOMPARE(changed.count(), changes);
    QCOMPARE(preferences.askBeforeDelete(), setting == Setting::AskBeforeDelete && on);
    QCOMPARE(preferences.showStartupScreen(), setting == Setting::ShowStartupScreen && on);
    // For the "backward" row, setting != Direction is false and on is false, so forward is
    // expected to be false. Every other row expects true.
    QCOMPARE(preferences.slideShow().forward, setting != Setting::Direction || on);
    QCOMPARE(preferences.slideShow().intervalMs, setting == Setting::Interval ? interval : 1000.0f);
}

QTEST_GUILESS_MAIN(TestViewMode)
#include "tst_view_mode.moc"
