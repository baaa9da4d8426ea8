// What a listener would hear, without a sound card. Every sound kind plays
// through the engine into a sink in memory, and the test checks the shape
// every committed sound has: sound in its first and last half second, a
// second of silence between. A MIDI clip whose synthesiser has no sound font
// is silence to this measurement. The volume conversion is checked against
// libVLC's real (cubic) volume through ALSA's "file" device, the way a sound
// card gets it.
#include "media_test_support.h"
#include "platform/media/sound_sink.h"
#include "platform/media/vlc_media_player.h"
#include "platform/media/volume_scale.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <optional>

using platform::MediaPlayer;
using platform::media::VlcMediaPlayer;
using namespace media_test;

namespace {

constexpr int kGenerous = 20000; // ms; clips last two seconds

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

// The sound of one clip or playlist entry, as the engine decoded it.
struct Heard {
    int rate = 0;
    int channels = 0;
    QVector<qint16> samples;

    double seconds() const { return rate && channels ? double(samples.size()) / channels / rate : 0; }

    // Loudness from `from` to `to` seconds, in dB below full scale (root
    // mean square, all channels); none when the clip did not last that long.
    std::optional<double> level(double from, double to) const
    {
        const qsizetype first = qsizetype(from * rate) * channels;
        const qsizetype last = qsizetype(to * rate) * channels;
        if (!rate || last > samples.size() || first >= last)
            return std::nullopt;
        double sum = 0;
        for (qsizetype i = first; i < last; ++i)
            sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / double(last - first)) / 32768.0;
        return rms > 0 ? 20 * std::log10(rms) : -200.0;
    }
};

// Collects what the engine plays, one Heard for each clip or entry begun.
class Listener final : public platform::media::SoundSink {
public:
    void begin(int sampleRate, int channels) override
    {
        QMutexLocker lock(&mutex_);
        heard_.append(Heard{sampleRate, channels, {}});
    }
    void write(const qint16* samples, int frames) override
    {
        QMutexLocker lock(&mutex_);
        if (heard_.isEmpty())
            return;
        Heard& sound = heard_.last();
        sound.samples.append(QVector<qint16>(samples, samples + qsizetype(frames) * sound.channels));
    }
    QList<Heard> heard() const
    {
        QMutexLocker lock(&mutex_);
        return heard_;
    }

private:
    mutable QMutex mutex_;
    QList<Heard> heard_;
};

// Where every committed sound has notes and where it is silent (seconds),
// kept a little inside the edges: lossy codecs smear a note by some tens of
// milliseconds and a piano note dies away for a few hundred after its end.
constexpr double kNotes[][2] = {{0.10, 0.40}, {1.60, 1.90}};
constexpr double kSilence[2] = {0.95, 1.30};
constexpr double kNotesAtLeast = -50; // dB below full scale; the quietest clip (MIDI) is near -35
constexpr double kSilenceAtMost = -70;

// Empty when the sound has the committed clips' shape, else what is wrong.
QString shapeFault(const Heard& sound)
{
    if (sound.seconds() < kNotes[1][1])
        return QStringLiteral("lasted %1 s").arg(sound.seconds());
    for (const auto& notes : kNotes) {
        const double level = sound.level(notes[0], notes[1]).value_or(-200);
        if (level < kNotesAtLeast)
            return QStringLiteral("%1 dB from %2 s, where the clip has notes").arg(level).arg(notes[0]);
    }
    const double level = sound.level(kSilence[0], kSilence[1]).value_or(0);
    if (level > kSilenceAtMost)
        return QStringLiteral("%1 dB from %2 s, where the clip is silent").arg(level).arg(kSilence[0]);
    return {};
}

// Empty when each of the entries was heard with that shape, else what is wrong.
QString listeningFault(const QList<Heard>& heard, int entries)
{
    if (heard.size() != entries)
        return QStringLiteral("heard %1 entries of %2").arg(heard.size()).arg(entries);
    for (const Heard& sound : heard)
        if (const QString fault = shapeFault(sound); !fault.isEmpty())
            return fault;
    return {};
}

} // namespace

class TestMediaSound : public QObject {
    Q_OBJECT

    QTemporaryDir output_;
    QString captured() const { return output_.filePath(QStringLiteral("heard.wav")); }

    // Plays the clip to its end at the volume through ALSA and returns what
    // the file device got.
    QVector<double> hearThroughAlsa(const QString& file, int volume)
    {
        QFile::remove(captured());
        VlcMediaPlayer player({QStringLiteral("--aout=alsa")});
        Notifications seen(player);
        player.setVolume(volume);
        if (!player.open(clip(file)))
            return {};
        player.play();
        if (!QTest::qWaitFor([&seen] { return seen.endedStopped(); }, kGenerous))
            return {};
        QFile heard(captured());
        return heard.open(QIODevice::ReadOnly) ? samplesOf(heard.readAll()) : QVector<double>();
    }

    // Plays the clip to its end into memory; engineOptions go to libVLC
    // after the player's own. (The dummy output only keeps libVLC from
    // looking for a sound server before the sink takes over.)
    QList<Heard> listen(const QString& file, const QStringList& engineOptions = {})
    {
        Listener listener;
        VlcMediaPlayer player(QStringList{QStringLiteral("--aout=adummy")} + engineOptions);
        player.sendSoundTo(listener);
        Notifications seen(player);
        if (!player.open(clip(file)))
            return {};
        player.play();
        if (!QTest::qWaitFor([&seen] { return seen.endedStopped(); }, kGenerous))
            qWarning("%s did not come back to rest", qPrintable(file));
        // The engine has stopped when the end is reported: nothing more comes.
        return listener.heard();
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
        const double full = peak(hearThroughAlsa(QStringLiteral("tone.wav"), MediaPlayer::FullVolume));
        const double quieter = peak(hearThroughAlsa(QStringLiteral("tone.wav"), volume));
        QVERIFY2(full > 0.05, qPrintable(QString::number(full)));
        const double decibels = 20 * std::log10(quieter / full);
        // Rounding the percentage costs at most 0.4 dB at -20 dB.
        QVERIFY2(std::abs(decibels - volume / 100.0) < 0.6, qPrintable(QString::number(decibels)));
    }

    void eachSoundKindHasItsNotesAndSilences_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("entries");
        QTest::newRow("wav") << "tone.wav" << 1;
        QTest::newRow("mp3") << "tagged.mp3" << 1;
        QTest::newRow("wma") << "tagged.wma" << 1;
        QTest::newRow("mid") << "notes.mid" << 1;
        QTest::newRow("midi") << "notes.midi" << 1;
        QTest::newRow("m3u of a wav and an mp3") << "list.m3u" << 2;
        QTest::newRow("avi's sound") << "tagged.avi" << 1;
    }
    void eachSoundKindHasItsNotesAndSilences()
    {
        QFETCH(QString, file);
        QFETCH(int, entries);
        const QString fault = listeningFault(listen(file), entries);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The same measurement fails a MIDI clip that the synthesiser cannot
    // play: so a machine without the sound font fails the test above.
    void midiWithoutSoundFontIsSilence_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("no such file") << QByteArray();
        QTest::newRow("not a sound font") << QByteArray("RIFF\x10\0\0\0sfbk but nothing else", 28);
    }
    void midiWithoutSoundFontIsSilence()
    {
        QFETCH(QByteArray, font);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("piano.sf2"));
        if (!font.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(font);
        }
        const QList<Heard> heard = listen(QStringLiteral("notes.mid"), {QStringLiteral("--soundfont=") + path});
        QVERIFY2(!listeningFault(heard, 1).isEmpty(), "a MIDI clip sounded without its sound font");
    }
};

QTEST_MAIN(TestMediaSound)
#include "tst_media_sound.moc"
