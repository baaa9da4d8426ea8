// What a listener would hear, without a sound card: libVLC plays through
// its ALSA output into ALSA's "file" device, and the test reads the samples.
// This checks the volume conversion against libVLC's real (cubic) volume and
// that every sound kind, MIDI included, really makes sound.
#include "media_test_support.h"
#include "platform/media/vlc_media_player.h"
#include "platform/media/volume_scale.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>

using platform::MediaPlayer;
using platform::media::VlcMediaPlayer;
using namespace media_test;

namespace {

// The samples of a WAV file as written by ALSA's file device (PCM 8/16/32
// bits or 32-bit float), all channels in one row, scaled to -1..1.
QVector<double> samplesOf(const QByteArray& wav)
{
    QVector<double> samples;
    int format = 0, bits = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const char* body = wav.constData() + at + 8;
        if (id == "fmt ") {
            format = qFromLittleEndian<quint16>(body);
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // The device may leave the length unwritten: take what is there.
            const qsizetype length = std::min<qsizetype>(size ? size : wav.size(), wav.size() - at - 8);
            const int step = bits / 8;
            for (qsizetype i = 0; step > 0 && i + step <= length; i += step) {
                const char* s = body + i;
                if (format == 3 && bits == 32)
                    samples << qFromLittleEndian<float>(s);
                else if (bits == 16)
                    samples << qFromLittleEndian<qint16>(s) / 32768.0;
                else if (bits == 32)
                    samples << qFromLittleEndian<qint32>(s) / 2147483648.0;
                else if (bits == 8)
                    samples << (quint8(*s) - 128) / 128.0;
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

// The loudest sample. ALSA's null device takes samples faster than real
// time, so libVLC fills gaps with silence: an average would measure the
// gaps, the peak measures the gain.
double peak(const QVector<double>& samples)
{
    double top = 0;
    for (double sample : samples)
        top = std::max(top, std::abs(sample));
    return top;
}

} // namespace

class TestMediaSound : public QObject {
    Q_OBJECT

    QTemporaryDir output_;
    QString captured() const { return output_.filePath(QStringLiteral("heard.wav")); }

    // Plays the clip to its end at the volume and returns what was heard.
    QVector<double> hear(const QString& file, int volume)
    {
        QFile::remove(captured());
        VlcMediaPlayer player({QStringLiteral("--aout=alsa")});
        Notifications seen(player);
        player.setVolume(volume);
        if (!player.open(clip(file)))
            return {};
        player.play();
        if (!QTest::qWaitFor([&seen] { return seen.endedStopped(); }, 20000))
            return {};
        QFile heard(captured());
        return heard.open(QIODevice::ReadOnly) ? samplesOf(heard.readAll()) : QVector<double>();
    }

private slots:
    void initTestCase()
    {
        // ALSA reads this before libVLC's first sound: its default device
        // becomes a file, behind a device that needs no hardware.
        const QString config = output_.filePath(QStringLiteral("asound.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("pcm.!default { type file; slave.pcm \"null\"; file \"%1\"; format \"wav\" }\n")
                       .arg(captured()).toUtf8());
        file.close();
        qputenv("ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + config.toUtf8());
    }

    void percentFollowsTheCubicCurve_data()
    {
        QTest::addColumn<int>("hundredthsOfDecibel");
        QTest::addColumn<int>("percent");
        QTest::newRow("full") << 0 << 100;
        QTest::newRow("-2 dB") << -200 << 93;
        QTest::newRow("-6 dB") << -600 << 79;
        QTest::newRow("-10 dB, at start") << -1000 << 68;
        QTest::newRow("-14 dB") << -1400 << 58;
        QTest::newRow("-20 dB, slider at 0") << -2000 << 46;
        QTest::newRow("-100 dB") << -10000 << 2;
        QTest::newRow("above full") << 300 << 100;
    }
    void percentFollowsTheCubicCurve()
    {
        QFETCH(int, hundredthsOfDecibel);
        QFETCH(int, percent);
        QCOMPARE(platform::media::vlcPercentFor(hundredthsOfDecibel), percent);
    }

    void loudnessFollowsTheDecibels_data()
    {
        QTest::addColumn<int>("volume");
        QTest::newRow("-6 dB") << -600;
        QTest::newRow("-10 dB") << -1000;
        QTest::newRow("-20 dB") << -2000;
    }
    void loudnessFollowsTheDecibels()
    {
        QFETCH(int, volume);
        const double full = peak(hear(QStringLiteral("tone.wav"), MediaPlayer::FullVolume));
        const double quieter = peak(hear(QStringLiteral("tone.wav"), volume));
        QVERIFY2(full > 0.05, qPrintable(QString::number(full)));
        const double decibels = 20 * std::log10(quieter / full);
        // Rounding the percentage costs at most 0.4 dB at -20 dB.
        QVERIFY2(std::abs(decibels - volume / 100.0) < 0.6, qPrintable(QString::number(decibels)));
    }

    void eachSoundKindIsHeard_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : {"tone.wav", "tagged.mp3", "tagged.wma", "notes.mid", "list.m3u", "tagged.avi"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void eachSoundKindIsHeard()
    {
        QFETCH(QString, file);
        const double heard = peak(hear(file, MediaPlayer::StartVolume));
        QVERIFY2(heard > 0.02, qPrintable(QString::number(heard)));
    }
};

QTEST_MAIN(TestMediaSound)
#include "tst_media_sound.moc"
