// Video on a real X server: libVLC draws into the surface where the windows
// placed it, the program's full screen takes the surface out and puts it
// back while the clip goes on, and a double-click made through the X server
// reaches Qt past libVLC's own window.
#include "media_test_support.h"
#include "platform/media/vlc_media_player.h"
#include "support/x_server.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

using platform::MediaPlayer;
using platform::media::VlcMediaPlayer;
using namespace media_test;

namespace {

const QStringList kSilentRepeating = {QStringLiteral("--aout=adummy"), QStringLiteral("--input-repeat=65535")};
constexpr int kGenerous = 20000; // ms

// The test clips show a colour test card; the empty surface is black.
bool showsPicture(QWidget* surface)
{
    const QPoint corner = surface->mapToGlobal(QPoint(0, 0));
    const QImage shot = surface->screen()
                            ->grabWindow(0, corner.x(), corner.y(), surface->width(), surface->height())
                            .toImage();
    qsizetype coloured = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) {
            const QColor pixel = shot.pixelColor(x, y);
            coloured += pixel.hsvSaturation() > 80 && pixel.value() > 60;
        }
    return coloured * 16 > shot.width() * shot.height() / 5;
}

// As a person would: the pointer moves through the X server and clicks twice.
void doubleClickThroughX(QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                       QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

void pressEscapeThroughX()
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
}

} // namespace

class TestMediaVideo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void videoPlaysInItsBoxAndFullScreen_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : {"plain.mpg", "plain.mpeg", "tagged.avi", "plain.ivf"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void videoPlaysInItsBoxAndFullScreen()
    {
        QFETCH(QString, file);
        QWidget box; // stands for the preview box
        box.setGeometry(40, 40, 400, 360);
        VlcMediaPlayer player(kSilentRepeating);
        Notifications seen(player);
        QWidget* surface = player.videoSurface();
        surface->setParent(&box);
        const QRect home(0, 0, 351, 311);
        surface->setGeometry(home);
        surface->show();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const WId window = surface->winId();

        QVERIFY(player.open(clip(file)));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(seen.reached(MediaPlayer::Playing), kGenerous);
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(surface), kGenerous);

        player.setDisplaySize(MediaPlayer::FullScreen);
        QCOMPARE(player.displaySize(), int(MediaPlayer::FullScreen));
        QWidget* full = surface->window();
        QVERIFY(full != &box);
        QVERIFY(QTest::qWaitForWindowExposed(full));
        QTRY_COMPARE(surface->size(), surface->screen()->geometry().size());
        QCOMPARE(surface->winId(), window); // libVLC's window went along
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(surface), kGenerous);

        QTRY_VERIFY(full->isActiveWindow());
        pressEscapeThroughX();
        QTRY_COMPARE(player.displaySize(), int(MediaPlayer::Normal));
        QCOMPARE(surface->parentWidget(), &box);
        QCOMPARE(surface->geometry(), home);
        QCOMPARE(surface->winId(), window);
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(surface), kGenerous);
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));

        doubleClickThroughX(surface);
        QTRY_COMPARE(seen.doubleClicks, 1);

        // In full screen the player handles the double-click itself.
        player.setDisplaySize(MediaPlayer::FullScreen);
        QVERIFY(QTest::qWaitForWindowExposed(surface->window()));
        doubleClickThroughX(surface);
        QTRY_COMPARE(player.displaySize(), int(MediaPlayer::Normal));
        QCOMPARE(seen.doubleClicks, 1);
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));

        player.stop();
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(seen.offUiThread, 0);
    }
};

int main(int argc, char** argv)
{
    testing::XServer server;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestMediaVideo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_media_video.moc"
