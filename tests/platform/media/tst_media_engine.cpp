// The libVLC engine on the committed clips, headless: every kind opens,
// plays, ends and reports it on the UI thread; a release really closes the
// user's file; a clip that cannot play comes back to rest; stop() reports
// before it returns, for the engine and for both stand-ins alike.
#include "media_test_support.h"
#include "platform/media/scripted_media_player.h"
#include "platform/media/vlc_media_player.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using platform::MediaPlayer;
using platform::media::VlcMediaPlayer;
using namespace media_test;

namespace {

// Sound through the dummy output: no sound card here. A repeating engine
// keeps a short clip playing until the test stops it.
const QStringList kSilent = {QStringLiteral("--aout=adummy")};
const QStringList kSilentRepeating = {QStringLiteral("--aout=adummy"), QStringLiteral("--input-repeat=65535")};
constexpr int kGenerous = 20000; // ms; clips last two seconds at most

} // namespace

class TestMediaEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(VlcMediaPlayer(kSilent).isReady(), "libVLC did not start: plugins missing?");
    }

    void eachKindPlaysToItsEnd_data() { kindRows(); }
    void eachKindPlaysToItsEnd()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, author);
        QFETCH(int, streams);

        VlcMediaPlayer player(kSilent);
        Notifications seen(player);
        QVERIFY(player.open(clip(file)));
        QCOMPARE(player.mediaInformation(MediaPlayer::Title), title);
        QCOMPARE(player.mediaInformation(MediaPlayer::Author), author);
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));

        player.play();
        QCOMPARE(seen.changes.value(0), qMakePair(0, int(MediaPlayer::Waiting)));
        QTRY_VERIFY_WITH_TIMEOUT(seen.endedStopped(), kGenerous);
        QVERIFY(seen.reached(MediaPlayer::Playing));
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(seen.streams, streams);
        QCOMPARE(seen.offUiThread, 0);
        QCOMPARE(descriptorsOpenTo(clip(file)), 0);
    }

    // The time line reads the duration every tick while the clip plays, and
    // libVLC corrects its guess as it plays: an MPEG program stream learns
    // its length a moment after it starts, and the 2 s MP3 is 0.8 s long when
    // it opens, 2.0 s when it starts and 2.2 s half a second later. On a
    // loaded machine a short clip may even end before its Playing report is
    // handled; here the clip repeats until its length is known, however slow
    // the machine.
    void durationIsKnownWhilePlaying_data() { kindRows(); }
    void durationIsKnownWhilePlaying()
    {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);

        VlcMediaPlayer player(kSilentRepeating);
        QVERIFY(player.open(clip(file)));
        player.play();
        const auto known = [&] {
            const double seconds = player.duration();
            return player.playState() == MediaPlayer::Playing && seconds >= shortest && seconds <= longest;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(known(), qPrintable(QString::number(player.duration())), kGenerous);
        player.stop();
    }

    void releaseClosesTheUsersFile_data() { kindRows(); }
    void releaseClosesTheUsersFile()
    {
        QFETCH(QString, file);
        QTemporaryDir users;
        const QString clipPath = copyClip(file, users.path());
        QTemporaryDir program;
        const QString placeholder = copyClip(QStringLiteral("tone.wav"), program.path());
        // A playlist's entries are the user's files as much as the list.
        const auto usersFiles = [&users] {
            QStringList paths;
            for (const QFileInfo& info : QDir(users.path()).entryInfoList(QDir::Files))
                paths << info.filePath();
            return paths;
        };
        const auto openToUsersFiles = [&] {
            int count = 0;
            for (const QString& path : usersFiles())
                count += descriptorsOpenTo(path);
            return count;
        };

        VlcMediaPlayer player(kSilentRepeating);
        Notifications seen(player);
        QVERIFY(player.open(clipPath));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(seen.reached(MediaPlayer::Playing), kGenerous);
        // The engine reads the clip as it plays: a file is open now.
        QVERIFY(openToUsersFiles() > 0);

        platform::MediaRelease(player, placeholder)();
        // The reset has already run when the release returns.
        QVERIFY(seen.endedStopped());
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(openToUsersFiles(), 0);
        for (const QString& path : usersFiles()) {
            QVERIFY(QFile::rename(path, path + QStringLiteral(".renamed")));
            QVERIFY(QFile::remove(path + QStringLiteral(".renamed")));
        }
        // What the player tells now is the placeholder's.
        QCOMPARE(player.mediaInformation(MediaPlayer::Title), QString());
        QVERIFY(qAbs(player.duration() - 2.0) < 0.2);
        const auto changes = seen.changes;
        QTest::qWait(300); // a late report of the stopped clip would land here
        QCOMPARE(seen.changes, changes);
    }

    void clipThatCannotPlayReturnsToRest_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("missing.wav") << false;
        QTest::newRow("empty file") << QByteArray("") << QStringLiteral("empty.avi") << false;
        QTest::newRow("text under a clip's name") << QByteArray("no sound here\n").repeated(90)
                                                  << QStringLiteral("words.mp3") << true;
    }
    void clipThatCannotPlayReturnsToRest()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        VlcMediaPlayer player(kSilent);
        Notifications seen(player);
        QCOMPARE(player.open(path), opens);
        player.play();
        // Only the start is reported during play(): the caller's own steps
        // (starting its time line) come before the stop.
        QCOMPARE(seen.changes.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(seen.endedStopped(), kGenerous);
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(player.duration(), 0.0);
        QCOMPARE(seen.offUiThread, 0);
        QCOMPARE(descriptorsOpenTo(path), 0);
    }

    void stopReportsBeforeReturning_data()
    {
        QTest::addColumn<QString>("player");
        QTest::newRow("libVLC engine") << QStringLiteral("engine");
        QTest::newRow("scripted stand-in") << QStringLiteral("scripted");
        QTest::newRow("no engine") << QStringLiteral("none");
    }
    void stopReportsBeforeReturning()
    {
        QFETCH(QString, player);
        std::unique_ptr<MediaPlayer> media;
        if (player == QLatin1String("engine"))
            media = std::make_unique<VlcMediaPlayer>(kSilentRepeating);
        else if (player == QLatin1String("scripted"))
            media = std::make_unique<platform::media::ScriptedMediaPlayer>();
        else
            media = std::make_unique<platform::NoMediaPlayer>();
        Notifications seen(*media);
        QVERIFY(media->open(clip(QStringLiteral("tone.wav"))));
        media->play();
        if (auto* scripted = qobject_cast<platform::media::ScriptedMediaPlayer*>(media.get()))
            scripted->startPlaying();
        if (player == QLatin1String("engine"))
            QTRY_VERIFY_WITH_TIMEOUT(seen.reached(MediaPlayer::Playing), kGenerous);
        QVERIFY(media->playState() != MediaPlayer::Stopped);

        media->stop();
        QCOMPARE(media->playState(), int(MediaPlayer::Stopped));
        QVERIFY(seen.endedStopped());
        const auto changes = seen.changes;
        QTest::qWait(300);
        QCOMPARE(seen.changes, changes);
        QCOMPARE(seen.offUiThread, 0);
    }

    void volumeStartsAtMinusTenDecibelsAndIsClamped_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("full") << 0 << 0;
        QTest::newRow("slider at 0") << -2000 << -2000;
        QTest::newRow("above full") << 300 << 0;
        QTest::newRow("below the quietest") << -20000 << -10000;
    }
    void volumeStartsAtMinusTenDecibelsAndIsClamped()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        VlcMediaPlayer player(kSilent);
        QCOMPARE(player.volume(), -1000);
        player.setVolume(asked);
        QCOMPARE(player.volume(), kept);
        // A volume belongs to the player, not to the clip.
        QVERIFY(player.open(clip(QStringLiteral("tone.wav"))));
        QCOMPARE(player.volume(), kept);
    }

private:
    // One row for each kind the viewer plays, with the duration the time
    // line shows while it plays (for the playlist: of its first entry, which
    // a repeating engine plays again and again); the sounds last 2 s, mpg
    // and ivf 1.5 s.
    static void kindRows()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("streams");
        const QString ada = QStringLiteral("Ada Brannock");
        QTest::newRow("wav") << "tone.wav" << 1.8 << 2.2 << QString() << QString() << 1;
        QTest::newRow("mp3") << "tagged.mp3" << 1.8 << 2.4 << "Harbour Bells" << ada << 1;
        QTest::newRow("wma") << "tagged.wma" << 1.8 << 2.2 << "Evening Tide" << ada << 1;
        QTest::newRow("mid") << "notes.mid" << 1.8 << 2.2 << QString() << QString() << 1;
        QTest::newRow("midi") << "notes.midi" << 1.8 << 2.2 << QString() << QString() << 1;
        QTest::newRow("m3u") << "list.m3u" << 1.8 << 2.2 << QString() << QString() << 2;
        QTest::newRow("mpg") << "plain.mpg" << 0.8 << 1.7 << QString() << QString() << 1;
        QTest::newRow("mpeg") << "plain.mpeg" << 0.8 << 1.7 << QString() << QString() << 1;
        QTest::newRow("avi") << "tagged.avi" << 1.8 << 2.2 << "Pier at Dusk" << ada << 1;
        QTest::newRow("ivf") << "plain.ivf" << 1.3 << 1.7 << QString() << QString() << 1;
    }
};

QTEST_MAIN(TestMediaEngine)
#include "tst_media_engine.moc"
