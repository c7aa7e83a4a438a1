#include <QtTest>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <unistd.h>

#include "settings/preferences.h"
#include "sound/sound_player.h"
#include "support/wait.h"

using namespace bramble;

namespace {

using S = Preferences::Sound;

constexpr int kRate = 44100;
// The mixer's loudest.
constexpr int kFull = 128;

// A tone as the game's sounds are made: 44.1 kHz, 16 bits, two channels;
// `right` false leaves that ear silent.
QByteArray Wave(double seconds, double hertz, bool right = true)
{
    const int frames = static_cast<int>(seconds * kRate);
    QByteArray samples(frames * 4, '\0');
    auto* out = reinterpret_cast<qint16*>(samples.data());
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<qint16>(12000 * std::sin(2 * M_PI * hertz * i / kRate));
        out[2 * i] = qToLittleEndian(v);
        out[2 * i + 1] = right ? qToLittleEndian(v) : 0;
    }
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&wav](quint16 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    u32(36 + static_cast<quint32>(samples.size()));
    wav += "WAVEfmt ";
    u32(16), u16(1), u16(2), u32(kRate), u32(kRate * 4), u16(4), u16(16);
    wav += "data";
    u32(static_cast<quint32>(samples.size()));
    return wav + samples;
}

// The sounds of these tests, as the game's data has them: Ogg Vorbis,
// NAME.ogg, made with the same encoder the build uses.
struct Sounds {
    QTemporaryDir dir;
    QString folder() const { return dir.path() + u'/'; }
    bool make(const QString& name, const QByteArray& wav)
    {
        QFile file(dir.filePath(name + QLatin1String(".wav")));
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
            return false;
        file.close();
        return QProcess::execute(QStringLiteral("oggenc"), {QStringLiteral("-Q"), QStringLiteral("-o"),
                                                             dir.filePath(name + QLatin1String(".ogg")), file.fileName()}) == 0;
    }
};

int Threads() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

bool MixerLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2_mixer");
}

// What a run wrote to stderr meanwhile.
class Stderr {
public:
    Stderr() : saved_(::dup(2))
    {
        file_.open();
        ::dup2(file_.handle(), 2);
    }
    ~Stderr() { restore(); }
    QString restore()
    {
        if (saved_ >= 0) {
            ::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    QTemporaryFile file_;
    int saved_;
};

const SoundCue kTone{QStringLiteral("tone"), SoundKind::Effect, {}};
const SoundCue kLoopA{QStringLiteral("loop-a"), SoundKind::Music, {}};
const SoundCue kLoopB{QStringLiteral("loop-b"), SoundKind::Music, {}};
const SoundCue kSting{QStringLiteral("sting"), SoundKind::Sting, {}};

}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

    Sounds sounds_;

private slots:
    void initTestCase()
    {
        QVERIFY(sounds_.dir.isValid());
        QVERIFY2(sounds_.make(QStringLiteral("tone"), Wave(0.6, 440, false)), "oggenc would not make a sound");
        QVERIFY(sounds_.make(QStringLiteral("loop-a"), Wave(0.5, 220)));
        QVERIFY(sounds_.make(QStringLiteral("loop-b"), Wave(0.5, 330)));
        QVERIFY(sounds_.make(QStringLiteral("sting"), Wave(0.4, 660)));
    }
    void init() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // With every sound off, or muted, a sound of each kind costs nothing:
    // no library loaded, no device, no thread. First, before any other
    // test loads the mixer.
    void offCostsNothing_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("music and effects off") << false;
        QTest::newRow("muted") << true;
    }
    void offCostsNothing()
    {
        QFETCH(bool, muted);
        Preferences choices{QString()};
        if (muted) {
            choices.setMuted(true);
        } else {
            choices.setSoundOn(S::Music, false);
            choices.setSoundOn(S::Effects, false);
        }
        SoundPlayer player;
        player.setFolder(sounds_.folder());
        player.setPreferences(&choices);
        const int threads = Threads();
        for (const SoundCue& cue : {kLoopA, kTone, kSting})
            player.play(cue);
        player.hold(true);
        QVERIFY(!player.open());
        QVERIFY(!MixerLoaded());
        QCOMPARE(Threads(), threads);
        // The loop is remembered all the same, for when music comes on.
        QCOMPARE(player.music(), kLoopA.name);
    }

    // No device: one line says so, once, and the game plays on silently
    // without looking again.
    void noDeviceSaysSoOnce()
    {
        qputenv("SDL_AUDIODRIVER", "nonesuch");
        Preferences choices{QString()};
        SoundPlayer player;
        player.setFolder(sounds_.folder());
        player.setPreferences(&choices);
        Stderr err;
        for (const SoundCue& cue : {kTone, kLoopA, kTone, kSting})
            player.play(cue);
        const QString said = err.restore();
        QCOMPARE(said.count(u'\n'), 1);
        QVERIFY2(said.startsWith(QLatin1String("bramblecap: no sound (")), qPrintable(said));
        QVERIFY(player.silent());
        QVERIFY(!player.open());
    }

    // The samples come out of the device; mono brings the one ear's sound
    // to both.
    void samplesComeOut_data()
    {
        QTest::addColumn<bool>("mono");
        QTest::newRow("stereo") << false;
        QTest::newRow("mono") << true;
    }
    void samplesComeOut()
    {
        QFETCH(bool, mono);
        QTemporaryDir out;
        const QString raw = out.filePath(QStringLiteral("mix.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
        Preferences choices{QString()};
        choices.setMono(mono);
        choices.setVolume(S::Effects, 100);
        SoundPlayer player;
        player.setFolder(sounds_.folder());
        player.setPreferences(&choices);
        player.play(kTone);
        QVERIFY(player.open());
        // The left ear's and the right ear's loudness, over what came out.
        double left = 0, right = 0;
        auto measure = [&] {
            QFile file(raw);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
            left = right = 0;
            for (qsizetype i = 0; i + 1 < bytes.size() / 2; i += 2) {
                left += std::abs(s[i]);
                right += std::abs(s[i + 1]);
            }
            return left > 1e6;
        };
        WAIT_VERIFY(measure());
        if (mono)
            QVERIFY2(right > 0.8 * left, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
        else
            QVERIFY2(right < 0.05 * left, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    // Turning the last sound off closes the device and ends its thread;
    // music on again takes up the room's loop.
    void offAgainClosesTheDevice()
    {
        Preferences choices{QString()};
        SoundPlayer player;
        player.setFolder(sounds_.folder());
        player.setPreferences(&choices);
        const int threads = Threads();
        player.play(kLoopA);
        QVERIFY(player.open());
        QVERIFY(player.playing(SoundPlayer::kMusicChannels[0]));
        choices.setSoundOn(S::Effects, false);
        choices.setSoundOn(S::Music, false);
        QVERIFY(!player.open());
        WAIT_COMPARE(Threads(), threads);
        choices.setSoundOn(S::Music, true);
        QVERIFY(player.open());
        QVERIFY(player.playing(SoundPlayer::kMusicChannels[0]) || player.playing(SoundPlayer::kMusicChannels[1]));
        QCOMPARE(player.music(), kLoopA.name);
    }

    // A new loop fades in as the last fades out, both heard for a while;
    // the last then stops. The same loop again changes nothing.
    void aNewLoopCrossfades()
    {
        Preferences choices{QString()};
        choices.setVolume(S::Music, 100);
        SoundPlayer player;
        player.setFolder(sounds_.folder());
        player.setPreferences(&choices);
        const auto [a, b] = SoundPlayer::kMusicChannels;
        player.play(kLoopA);
        WAIT_COMPARE(player.channelVolume(a), kFull);
        player.play(kLoopA);
        QCOMPARE(player.channelVolume(a), kFull);
        QVERIFY(!player.playing(b));
        player.play(kLoopB);
        bool both = false;
        WAIT_VERIFY((both = both || (player.channelVolume(a) > 0 && player.channelVolume(a) < kFull &&
                                     player.channelVolume(b) > 0 && player.channelVolume(b) < kFull),
                     !player.playing(a) && player.channelVolume(b) == kFull));
        QVERIFY2(both, "the loops were never heard together");
        // The loop faded out is let go: a tour of the world holds two at most.
        QVERIFY2(!player.holds(kLoopA.name) && player.holds(kLoopB.name), "the loop faded out is still held");
        // Music off stops it at once.
        choices.setSoundOn(S::Music, false);
        QVERIFY(!player.playing(a) && !player.playing(b));
    }

    // A sting, and a card or the dream as long as it holds the music, dip
    // the music, which comes back after.
    void stingsAndHoldsDipTheMusic_data()
    {
        QTest::addColumn<bool>("sting");
        QTest::newRow("sting") << true;
        QTest::newRow("held") << false;
    }
    void stingsAndHoldsDipTheMusic()
    {
        QFETCH(bool, sting);
        Preferences choices{QString()};
        choices.setVolume(S::Music, 100);
        SoundPlayer player;
        player.setFolder(sounds_.folder());
        player.setPreferences(&choices);
        const int music = SoundPlayer::kMusicChannels[0];
        player.play(kLoopA);
        WAIT_COMPARE(player.channelVolume(music), kFull);
        const int dipped = static_cast<int>(std::lround(kFull * SoundPlayer::kDucked));
        if (sting) {
            player.play(kSting);
            QVERIFY(player.playing(SoundPlayer::kStingChannel));
        } else {
            player.hold(true);
        }
        WAIT_COMPARE(player.channelVolume(music), dipped);
        if (!sting)
            player.hold(false);
        WAIT_COMPARE(player.channelVolume(music), kFull);
        QVERIFY(player.playing(music));
    }
};

QTEST_MAIN(TestSoundPlayer)
#include "test_sound_player.moc"
