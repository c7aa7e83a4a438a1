// The game's sounds as the build renders them, heard back from the Ogg
// files in the game's data file: each at its loudness, under its ceiling,
// a loop meeting itself cleanly, a sting ending in a fade; and the score
// tool that writes the music, read from small scores of the test's own.

#include <QtTest>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "sound_file.h"

namespace {

// The targets the build renders to (docs/score.md).
constexpr double kMusicLufs = -18, kStingLufs = -17, kEffectLufs = -16, kCeilingDbtp = -1;

struct Run {
    int status;
    QString out, err;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {-1, {}, program + QStringLiteral(" did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return {};
    return path;
}

// A Standard MIDI File's notes, as the synthesizer will play them.
struct MidiNote {
    int channel, key, velocity, start, end;
    bool operator==(const MidiNote&) const = default;
};

char* toString(const MidiNote& n)
{
    return QTest::toString(QStringLiteral("ch%1 key %2 vel %3 [%4, %5)")
                               .arg(n.channel).arg(n.key).arg(n.velocity).arg(n.start).arg(n.end));
}

struct Midi {
    int division = 0;
    int tempo = 0;  // microseconds a quarter
    QList<MidiNote> notes;
    QString fault;
};

Midi readMidi(const QByteArray& d)
{
    Midi midi;
    auto big = [&](qsizetype at, int bytes) {
        quint32 n = 0;
        for (int i = 0; i < bytes; ++i)
            n = (n << 8) | quint8(d.at(at + i));
        return n;
    };
    if (d.size() < 14 || !d.startsWith("MThd")) {
        midi.fault = QStringLiteral("no header");
        return midi;
    }
    midi.division = int(big(12, 2));
    qsizetype at = 14;
    while (at + 8 <= d.size()) {
        if (d.mid(at, 4) != "MTrk") {
            midi.fault = QStringLiteral("a chunk that is no track");
            return midi;
        }
        const qsizetype end = at + 8 + big(at + 4, 4);
        at += 8;
        int tick = 0;
        QMap<QPair<int, int>, MidiNote> sounding;
        while (at < end) {
            quint32 delta = 0;
            quint8 byte;
            do {
                byte = quint8(d.at(at++));
                delta = (delta << 7) | (byte & 0x7f);
            } while (byte & 0x80);
            tick += int(delta);
            const quint8 status = quint8(d.at(at));
            if (status == 0xff) {
                const int type = quint8(d.at(at + 1)), length = quint8(d.at(at + 2));
                if (type == 0x51)
                    midi.tempo = int(big(at + 3, 3));
                at += 3 + length;
            } else if ((status & 0xf0) == 0xc0) {
                at += 2;
            } else {
                const int ch = status & 0x0f, key = quint8(d.at(at + 1)), vel = quint8(d.at(at + 2));
                if ((status & 0xf0) == 0x90 && vel > 0) {
                    sounding[{ch, key}] = {ch, key, vel, tick, -1};
                } else if ((status & 0xf0) == 0x80 || (status & 0xf0) == 0x90) {
                    MidiNote n = sounding.take({ch, key});
                    n.end = tick;
                    midi.notes.append(n);
                }
                at += 3;
            }
        }
        if (!sounding.isEmpty())
            midi.fault = QStringLiteral("notes left sounding");
        at = end;
    }
    std::sort(midi.notes.begin(), midi.notes.end(), [](const MidiNote& a, const MidiNote& b) {
        return std::tie(a.start, a.channel, a.key) < std::tie(b.start, b.channel, b.key);
    });
    return midi;
}

struct Line {
    QString name, kind;
};

QList<Line> soundTable()
{
    QList<Line> lines;
    QFile f(QStringLiteral(BRAMBLE_SOURCE_DIR "/src/world/sounds.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList w = raw.split(u' ', Qt::SkipEmptyParts);
        if (w.size() >= 3 && w[0] == QLatin1String("sound"))
            lines.append({w[1], w[2]});
    }
    return lines;
}

double dB(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-12)); }

}  // namespace

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QResource::registerResource(QStringLiteral(BRAMBLE_DATA_FILE)), BRAMBLE_DATA_FILE);
        QVERIFY(!soundTable().isEmpty());
    }
    // Qt keeps a registered file until it is let go, and a sanitized run
    // counts it as lost.
    void cleanupTestCase() { QResource::unregisterResource(QStringLiteral(BRAMBLE_DATA_FILE)); }

    void rendered_data()
    {
        QTest::addColumn<QString>("kind");
        for (const Line& line : soundTable())
            QTest::newRow(qPrintable(line.name)) << line.kind;
    }

    // Every sound of the table, from its source to the data file, as a
    // player's machine decodes it.
    void rendered()
    {
        QFETCH(QString, kind);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const bool effect = kind == QLatin1String("effect");
        const QString source = QStringLiteral(BRAMBLE_SOURCE_DIR "/assets/sound/%1/%2.%3")
                                   .arg(effect ? "effects" : "music", name, effect ? "sfx" : "score");
        QVERIFY2(QFileInfo::exists(source), qPrintable(source + " is missing"));

        QFile built(QStringLiteral(BRAMBLE_SOUND_DIR "/%1.ogg").arg(name));
        QFile packed(QStringLiteral(":/sound/%1.ogg").arg(name));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        QVERIFY2(packed.open(QIODevice::ReadOnly), qPrintable(packed.fileName() + " is not in the data file"));
        QVERIFY2(built.readAll() == packed.readAll(), "the data file holds another render");

        QTemporaryDir dir;
        const QString wav = dir.filePath(name + QLatin1String(".wav"));
        const Run decoded = run(QStringLiteral("oggdec"), {QStringLiteral("-Q"), QStringLiteral("-o"), wav,
                                                           built.fileName()});
        QVERIFY2(decoded.status == 0, qPrintable(decoded.err));
        std::string error;
        const Sound sound = ReadWav(wav.toStdString(), &error);
        QVERIFY2(!sound.samples.empty(), error.c_str());
        QCOMPARE(sound.rate, 44100);
        const Loudness l = Measure(sound);

        const double target = kind == QLatin1String("music") ? kMusicLufs
                              : effect                        ? kEffectLufs
                                                              : kStingLufs;
        const double level = effect ? l.momentaryMax : l.integrated;
        // An effect too short to fill the 400 ms window may stop short of
        // its target with its peak at the ceiling (within 2 dB: the coding
        // rounds off a tenth of a second's sharpest edge).
        const bool peakBound = effect && level < target && l.truePeak >= kCeilingDbtp - 2;
        QVERIFY2(std::fabs(level - target) <= 1.0 || peakBound,
                 qPrintable(QStringLiteral("%1 LUFS, the target %2; true peak %3 dBTP")
                                .arg(level).arg(target).arg(l.truePeak)));
        QVERIFY2(l.truePeak <= kCeilingDbtp, qPrintable(QStringLiteral("true peak %1 dBTP").arg(l.truePeak)));
        // Clipped: samples at full scale, which the ceiling alone would
        // miss in a decoder that clamps.
        QVERIFY2(l.samplePeak < 32767.0 / 32768, "clipped");

        const long frames = long(sound.frames());
        if (kind == QLatin1String("music")) {
            // Exactly one round of the loop, no sample more or less...
            const QTemporaryDir midiDir;
            const Run score = run(QStringLiteral(BRAMBLE_SCORE), {source, midiDir.filePath(QStringLiteral("x.mid"))});
            QVERIFY2(score.status == 0, qPrintable(score.err));
            const QStringList loop = score.out.split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(loop.value(0), QStringLiteral("loop"));
            QCOMPARE(frames, loop.value(2).trimmed().toLong());
            // ... whose end steps into its start no further than the
            // waveform steps within 1 ms either side. Vorbis moves the
            // samples at a file's very edges a little, so a step under
            // -46 dBFS passes too: a seam that clicks steps further.
            const Seam seam = MeasureSeam(sound);
            QVERIFY2(seam.step <= std::max(seam.around, 0.005), qPrintable(QStringLiteral("the seam steps %1, the music nearby %2")
                                                  .arg(seam.step).arg(seam.around)));
        } else {
            // Played once, it fades out: its last 5 ms 30 dB under its
            // loudest sample, and the last sample of all near silence.
            double tail = 0, last = 0;
            const long span = sound.rate / 200;
            for (long i = (frames - span) * sound.channels; i < frames * sound.channels; ++i)
                tail = std::max(tail, double(std::fabs(sound.samples[size_t(i)])));
            for (int c = 0; c < sound.channels; ++c)
                last = std::max(last, double(std::fabs(sound.samples[size_t((frames - 1) * sound.channels + c)])));
            QVERIFY2(dB(tail) - dB(l.samplePeak) <= -30,
                     qPrintable(QStringLiteral("it stops %1 dB under its peak").arg(dB(tail) - dB(l.samplePeak))));
            QVERIFY2(dB(last) <= -60, qPrintable(QStringLiteral("its last sample is at %1 dB").arg(dB(last))));
        }
    }

    void scoreFaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        const QByteArray head = "tempo 120\nmeter 2/4\npart a clarinet\n";
        QTest::newRow("bad note") << head + "a: c4/4 h4 |\n" << 4 << "bad note 'h4'";
        QTest::newRow("unknown instrument") << QByteArray("tempo 120\n\npart a kazoo\n") << 3
                                            << "unknown instrument 'kazoo'";
        QTest::newRow("unknown drum") << QByteArray("part k drums\nk: kick/4 gong |\n") << 2 << "unknown drum 'gong'";
        QTest::newRow("bar too long") << head + "a: c4/4 d e |\n" << 4 << "bar 1 of part a is 3/4 long, the meter wants 2/4";
        QTest::newRow("second bar short") << head + "a: c4/4 d |\n# a comment\na: e/4 |\n" << 6 << "bar 2 of part a is 1/4";
        QTest::newRow("no such part") << head + "b: c4/2 |\n" << 4 << "no part named 'b'";
        QTest::newRow("bad length") << head + "a: c4/7 r/4. |\n" << 4 << "bad length in 'c4/7'";
        QTest::newRow("tie to another note") << head + "a: c4/4~ d4 |\n" << 4 << "a tie leads nowhere";
        QTest::newRow("parts of two lengths") << head + "part b bassoon\na: c4/2 | d |\nb: c3/2 |\n" << 4
                                              << "part b is 1/2 long, part a 1/1";
        QTest::newRow("repeat left open") << head + "a: c4/2 |: d4/2 |\n" << 4 << "never closed";
        QTest::newRow("chord unclosed") << head + "a: [c4 e4/2 |\n" << 4 << "wants its ']'";
        QTest::newRow("setting unknown") << QByteArray("part a oboe loud=3\n") << 1 << "unknown setting 'loud=3'";
        QTest::newRow("pan out of range") << QByteArray("part a oboe pan=99\n") << 1 << "pan wants a number from -64";
        QTest::newRow("header after music") << head + "a: c4/2 |\ntempo 90\n" << 5 << "belongs before the music";
    }

    // A fault names the file and its line, and what is wrong there.
    void scoreFaults()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("piece.score"), text);
        const Run r = run(QStringLiteral(BRAMBLE_SCORE), {path, dir.filePath(QStringLiteral("piece.mid"))});
        QCOMPARE(r.status, 1);
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(line);
        QVERIFY2(r.err.startsWith(where) && r.err.contains(says), qPrintable(r.err));
        QVERIFY2(!QFileInfo::exists(dir.filePath(QStringLiteral("piece.mid"))), "a faulty score wrote music");
    }

    void scoreNotes_data()
    {
        QTest::addColumn<QByteArray>("music");
        QTest::addColumn<QList<MidiNote>>("notes");
        // One part, a clarinet on channel 1, meter 2/4; 480 ticks a
        // quarter, a note sounding 90 % of its length, 45 % staccato.
        auto n = [](int key, int start, int end, int vel = 80, int ch = 0) { return MidiNote{ch, key, vel, start, end}; };
        QTest::newRow("octave and length carry on") << QByteArray("a: c4/8 e g c5 | d/4 e |")
                                                    << QList<MidiNote>{n(60, 0, 216), n(64, 240, 456), n(67, 480, 696),
                                                                       n(72, 720, 936), n(74, 960, 1392),
                                                                       n(76, 1440, 1872)};
        QTest::newRow("sharps, flats, b the note") << QByteArray("a: bb3/8 b c#4 eb4 | f#4/4 b4 |")
                                                   << QList<MidiNote>{n(58, 0, 216), n(59, 240, 456), n(61, 480, 696),
                                                                      n(63, 720, 936), n(66, 960, 1392),
                                                                      n(71, 1440, 1872)};
        QTest::newRow("dotted") << QByteArray("a: c4/4. d4/8 |") << QList<MidiNote>{n(60, 0, 648), n(62, 720, 936)};
        QTest::newRow("a tie holds over the bar") << QByteArray("a: r/4 g4~ | g4/8 a4 r/4 |")
                                                  << QList<MidiNote>{n(67, 480, 1176), n(69, 1200, 1416)};
        QTest::newRow("chord, triplets, staccato, accent, dynamics")
            << QByteArray("a: [c4 e4 g4]/4' !f d4/12^ e f |")
            << QList<MidiNote>{n(60, 0, 216), n(64, 0, 216), n(67, 0, 216), n(62, 480, 624, 114), n(64, 640, 784, 96),
                               n(65, 800, 944, 96)};
        QTest::newRow("repeat three times") << QByteArray("a: |: c4/2 :|3")
                                            << QList<MidiNote>{n(60, 0, 864), n(60, 960, 1824), n(60, 1920, 2784)};
        QTest::newRow("a sharp is no comment") << QByteArray("a: f#4/2 | # g4/2 |")
                                               << QList<MidiNote>{n(66, 0, 864)};
    }

    // What the score says is what the synthesizer is told to play.
    void scoreNotes()
    {
        QFETCH(QByteArray, music);
        QFETCH(QList<MidiNote>, notes);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("p.score"),
                                       "tempo 120\nmeter 2/4\npart a clarinet\n" + music + "\n");
        const QString out = dir.filePath(QStringLiteral("p.mid"));
        const Run r = run(QStringLiteral(BRAMBLE_SCORE), {path, out});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Midi midi = readMidi(f.readAll());
        QVERIFY2(midi.fault.isEmpty(), qPrintable(midi.fault));
        QCOMPARE(midi.division, 480);
        QCOMPARE(midi.tempo, 500000);
        QCOMPARE(midi.notes, notes);
    }

    // A loop is written twice, its tempo bent so that one round is a whole
    // number of the synthesizer's 28224-sample grains; drums keep to
    // channel 10.
    void scoreLoop()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("l.score"),
                                       "tempo 100\nmeter 4/4\nloop\npart k drums\nk: kick/4 snare kick snare |\n");
        const QString out = dir.filePath(QStringLiteral("l.mid"));
        const Run r = run(QStringLiteral(BRAMBLE_SCORE), {path, out});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // 2.4 s at 100 a minute: 105840 samples, nearest four grains.
        QCOMPARE(r.out, QStringLiteral("loop 112896 112896\n"));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Midi midi = readMidi(f.readAll());
        QCOMPARE(midi.tempo, 640000);
        QCOMPARE(midi.notes.size(), 8);
        QCOMPARE(midi.notes[4].start, 1920);
        for (const MidiNote& n : midi.notes)
            QCOMPARE(n.channel, 9);
        QCOMPARE(midi.notes[4].key, 36);
        QCOMPARE(midi.notes[5].key, 38);
    }

    void loudnessRefuses_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("says");
        QTest::newRow("a loop that clicks") << "loop" << "seam jumps";
        QTest::newRow("a click too spiky for its loudness") << "spike" << "over the ceiling";
        QTest::newRow("silence") << "silence" << "silent";
    }

    // The render stops, saying why, rather than ship a sound that clicks,
    // clips or cannot be heard.
    void loudnessRefuses()
    {
        QFETCH(QString, shape);
        QFETCH(QString, says);
        Sound sound;
        sound.channels = 1;
        sound.samples.assign(44100, 0.0f);
        if (shape == QLatin1String("loop")) {
            // 441 and a quarter cycles of a tone: it starts at nought and
            // ends on a crest.
            for (size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = float(0.3 * std::sin(2 * M_PI * 441.25 * double(i) / 44100));
        } else if (shape == QLatin1String("spike")) {
            // A faint hum with one loud click in it.
            for (size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = float(0.001 * std::sin(2 * M_PI * 220 * double(i) / 44100));
            sound.samples[11025] = 0.9f;
        }
        QTemporaryDir dir;
        const std::string in = dir.filePath(QStringLiteral("in.wav")).toStdString();
        QVERIFY(WriteWav(in, sound));
        const QStringList tail = shape == QLatin1String("loop") ? QStringList{"loop", "0", "44100"}
                                                                 : QStringList{"fade", "50"};
        const Run r = run(QStringLiteral(BRAMBLE_LOUDNESS), QStringList{QString::fromStdString(in),
                                                                        dir.filePath(QStringLiteral("out.wav")),
                                                                        "integrated", "-18", "-1.5"} + tail);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"
