// Playing clips in the main window, with the engine's part played by a
// scripted player: start, time line, STOP, the return to rest, full-screen
// requests and the volume.
#include "support/driving.h"
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/startup.h"
#include "platform/media/scripted_media_player.h"
#include "preview/media_playback.h"
#include "preview/media_text.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

using namespace app;
using namespace model;

// Each test starts from the state init() builds: the window shown on a folder with one picture,
// one sound and one video, and the scripted player's call log emptied. A test therefore sees only
// the calls it causes.
class TestMediaPlayback : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void minutesAndSeconds_data();
    void minutesAndSeconds();
    void soundStarts();
    void videoStartsInPreviewBox();
    void timeLine();
    void endOfClipReturnsToRest();
    void stopButton();
    void pictureAfterClipKeepsItsCaption();
    void fullScreenRequests();
    void launchersSendVideoFullScreen_data();
    void launchersSendVideoFullScreen();
    void volume();

private:
    void click(int row);
    bool atRest() const;
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<platform::media::ScriptedMediaPlayer> player_;
    std::unique_ptr<app::Program> app_;
    QString dir_, placeholder_;
};

void TestMediaPlayback::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    player_ = std::make_unique<platform::media::ScriptedMediaPlayer>();
    // The environment gets only a raw pointer, while player_ owns the player.
    env_->player = player_.get();
    dir_ = env_->home + "/Music";
    // Rows: 0 a.bmp, 1 b.mp3, 2 c.avi
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(64, 48)));
    testing::TestEnv::put(dir_ + "/b.mp3", "ID3");
    testing::TestEnv::put(dir_ + "/c.avi", "RIFF");
    placeholder_ = env_->entry(core::ProgramFile::PlaceholderSound);
    app_ = env_->startIn(dir_, "*.bmp;*.mp3;*.avi");
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    // Drops the calls made during startup, so that later comparisons of calls() start from an
    // empty log.
    player_->clearCalls();
}

void TestMediaPlayback::cleanup()
{
    // The program is destroyed before the player it was given, and the player before the
    // environment that points to it.
    app_.reset();
    player_.reset();
    env_.reset();
}

void TestMediaPlayback::click(int row)
{
    // Clicks the centre of the row's rectangle on the viewport, the widget of an item view that
    // receives mouse input, so selection takes the same path as a user's click.
    const QPoint at = app_->controls().fileList->visualItemRect(app_->controls().fileList->item(row)).center();
    QTest::mouseClick(app_->controls().fileList->viewport(), Qt::LeftButton, {}, at);
}

// True only when every playback control is idle: the timer is stopped, STOP and the volume slider
// are hidden and disabled, the video surface is hidden, disabled and 2 x 2, and the sound
// animation is hidden.
bool TestMediaPlayback::atRest() const
{
    return !app_->controls().timeLineTimer->isActive() && app_->button(CommandId::StopButton)->isHidden()
           && !app_->button(CommandId::StopButton)->isEnabled() && app_->controls().volumeSlider->isHidden()
           && !app_->controls().volumeSlider->isEnabled() && app_->controls().videoSurface->isHidden() && !app_->controls().videoSurface->isEnabled()
           && app_->controls().videoSurface->size() == QSize(2, 2) && app_->controls().soundAnimation->isHidden();
}

void TestMediaPlayback::minutesAndSeconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // Each expected text starts with a space, with the minutes and the seconds each followed by a
    // quote mark.
    QTest::newRow("221 s") << 221.0 << " 3' 41'";
    QTest::newRow("65.4 s") << 65.4 << " 1' 5'";
    // Seconds are rounded before the split, so 59.6 becomes 60 and carries into a whole minute.
    QTest::newRow("59.6 s counts as a minute") << 59.6 << " 1' 0'";
    // Rounding is half to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("half to even, down") << 2.5 << " 0' 2'";
    QTest::newRow("half to even, up") << 3.5 << " 0' 4'";
    QTest::newRow("nothing") << 0.0 << " 0' 0'";
    // Minutes are not folded into hours: 3725 s is 62 minutes and 5 seconds.
    QTest::newRow("over an hour") << 3725.0 << " 62' 5'";
}

void TestMediaPlayback::minutesAndSeconds()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(preview::minutesAndSeconds(seconds), text);
}

void TestMediaPlayback::soundStarts()
{
    click(1);
    // The player must be stopped and given the placeholder before the clip is opened and played,
    // in exactly this order.
    QCOMPARE(player_->calls(),
             (QStringList{"stop", "open " + placeholder_, "open " + dir_ + "/b.mp3", "play"}));
    QVERIFY(app_->controls().soundAnimation->isVisible());
    QVERIFY(app_->controls().videoSurface->isHidden());
    QVERIFY(!app_->controls().videoSurface->isEnabled());
    QVERIFY(app_->button(CommandId::StopButton)->isVisible());
    QVERIFY(app_->button(CommandId::StopButton)->isEnabled());
    QVERIFY(app_->controls().volumeSlider->isVisible());
    QVERIFY(app_->controls().timeLineTimer->isActive());
    QCOMPARE(QApplication::focusWidget(), app_->controls().fileList); // the focus stays on the list
    // The tooltip is checked only after the player reports that it is playing.
    player_->startPlaying();
    QCOMPARE(app_->controls().soundAnimation->toolTip(), QStringLiteral("b.mp3"));
}

void TestMediaPlayback::videoStartsInPreviewBox()
{
    click(2);
    QVERIFY(app_->controls().videoSurface->isVisible());
    QVERIFY(app_->controls().videoSurface->isEnabled());
    // The exact rectangle the video surface takes once a video starts.
    QCOMPARE(app_->controls().videoSurface->geometry(), QRect(1, 1, 351, 311));
    QVERIFY(app_->controls().soundAnimation->isHidden());
    QVERIFY(app_->action(CommandId::FullScreenItem)->isEnabled());
}

void TestMediaPlayback::timeLine()
{
    // 221 s gives the duration 3' 41' and 65.4 s the elapsed 1' 5', as in the data rows above.
    player_->setClip(221);
    click(1);
    player_->startPlaying();
    player_->setElapsed(65.4);
    QCOMPARE(app_->controls().timeLineTimer->interval(), 250);
    // The caption is refreshed by the 250 ms timer, so the test polls for up to a second instead
    // of reading it at once.
    QTRY_COMPARE_WITH_TIMEOUT(app_->controls().previewCaption->text(), QStringLiteral("Elapsed time : 1' 5' Duration : 3' 41'"),
                              1000);
}

void TestMediaPlayback::endOfClipReturnsToRest()
{
    click(2);
    player_->startPlaying();
    player_->setDisplaySize(platform::MediaPlayer::FullScreen);
    // A stale caption is set so the test can show that reaching the end clears it.
    app_->controls().previewCaption->setText(QStringLiteral("Elapsed time : 0' 3' Duration : 0' 4'"));
    // The log is cleared so that the rewind to position 0 checked below can only come from
    // reaching the end.
    player_->clearCalls();
    player_->reachEnd();
    QVERIFY(atRest());
    QCOMPARE(app_->controls().previewCaption->text(), QString());
    QCOMPARE(player_->displaySize(), int(platform::MediaPlayer::Normal));
    QVERIFY(player_->calls().contains(QStringLiteral("setPosition 0")));
}

void TestMediaPlayback::stopButton()
{
    click(1);
    player_->startPlaying();
    QTest::mouseClick(app_->button(CommandId::StopButton), Qt::LeftButton);
    QVERIFY(atRest()); // the reset ran before the STOP command returned
    // After STOP the player holds the placeholder again instead of the clip.
    QCOMPARE(player_->held(), placeholder_);
    QCOMPARE(player_->playState(), int(platform::MediaPlayer::Stopped));
}

void TestMediaPlayback::pictureAfterClipKeepsItsCaption()
{
    click(1);
    player_->startPlaying();
    // Selecting the picture while the sound plays must end playback and show the picture's own
    // size caption.
    click(0);
    QVERIFY(atRest());
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     64x48"));
    QCOMPARE(player_->held(), placeholder_);
}

void TestMediaPlayback::fullScreenRequests()
{
    click(2);
    player_->startPlaying();
    player_->clearCalls();
    player_->doubleClickVideo();
    QCOMPARE(player_->displaySize(), int(platform::MediaPlayer::FullScreen));
    player_->doubleClickVideo(); // already full screen: nothing
    // Only one display-size call is logged, so the second double-click sent nothing to the player.
    QCOMPARE(player_->calls(), QStringList{"setDisplaySize 3"});
}

void TestMediaPlayback::launchersSendVideoFullScreen_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("FULL SCREEN button") << "button";
    QTest::newRow("F6") << "menu";
    QTest::newRow("Enter in the list") << "enter";
    QTest::newRow("keypad Enter in the list") << "keypad enter";
    QTest::newRow("double-click on the preview") << "preview";
    QTest::newRow("double-click on a row") << "row";
}

void TestMediaPlayback::launchersSendVideoFullScreen()
{
    QFETCH(QString, trigger);
    // The row argument is used only by the row double-click; the other triggers act on the button,
    // the window, the list or the preview box.
    auto launch = [&](int row) {
        if (trigger == u"button")
            QTest::mouseClick(app_->button(CommandId::FullScreenButton), Qt::LeftButton);
        else if (trigger == u"menu")
            QTest::keyClick(&app_->window(), Qt::Key_F6);
        else if (trigger == u"enter")
            QTest::keyClick(app_->controls().fileList, Qt::Key_Return);
        else if (trigger == u"keypad enter")
            QTest::keyClick(app_->controls().fileList, Qt::Key_Enter, Qt::KeypadModifier);
        else if (trigger == u"preview")
            QTest::mouseDClick(app_->controls().previewBox, Qt::LeftButton, {}, QPoint(100, 100));
        else
            QTest::mouseDClick(app_->controls().fileList->viewport(), Qt::LeftButton, {},
                               app_->controls().fileList->visualItemRect(app_->controls().fileList->item(row)).center());
    };
    // A picture: the player holds no video, it stays in its normal display,
    // and the full-screen viewer opens in place of the main window.
    click(0);
    launch(0);
    QCOMPARE(player_->displaySize(), int(platform::MediaPlayer::Normal));
    QWidget* viewer = testing::fullScreenViewer(*app_);
    QVERIFY(viewer);
    viewer->close();
    // The main window must be active again before the video part, so that the clicks and keys
    // below reach it and not the closed viewer.
    QVERIFY(QTest::qWaitForWindowActive(&app_->window()));
    click(2);
    player_->startPlaying();
    // Focus goes back to the list so the Enter triggers reach it once the clip has started.
    app_->controls().fileList->setFocus();
    launch(2);
    QCOMPARE(player_->displaySize(), int(platform::MediaPlayer::FullScreen));
}

void TestMediaPlayback::volume()
{
    // The starting level follows volumeForSlider: (5 - 10) * 200 = -1000.
    QCOMPARE(player_->volume(), -1000); // slider at 5
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(app_->controls().fileList, Qt::Key_Plus, Qt::KeypadModifier);
    // Each keypad plus moves the slider one step, from 5 to 9, which gives (9 - 10) * 200 = -200.
    QCOMPARE(app_->controls().volumeSlider->value(), 9);
    QCOMPARE(player_->volume(), -200);
    QTest::keyClick(app_->controls().fileList, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(player_->volume(), 0); // full
    player_->clearCalls();
    QTest::keyClick(app_->controls().fileList, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(player_->calls(), QStringList{}); // past the top: nothing
    // Setting the slider directly also reaches the player: a value of 0 gives -2000.
    app_->controls().volumeSlider->setValue(0);
    QCOMPARE(player_->volume(), -2000);
    // Checks the whole range against the formula, from -2000 at 0 up to 0 at 10.
    for (int v = 0; v <= 10; ++v)
        QCOMPARE(preview::volumeForSlider(v), (v - 10) * 200);
}

QTEST_MAIN(TestMediaPlayback)
#include "tst_media_playback.moc"
