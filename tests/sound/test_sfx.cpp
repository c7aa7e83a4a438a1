/*
 * Checks the sound-effect synthesiser from its source text to its WAV bytes. It covers faults that
 * name their file and line, the command-line program's exit status and output file, and where a
 * rendered sound puts its energy in frequency and time. It also checks how a sound ends, that
 * equal seeds give equal bytes, and that every effect in the game's sounds table has a source
 * meeting loudness and length rules. The helpers in the anonymous namespace render a source and
 * measure single-frequency power, peak level and the effects folder. Each test slot reads the rows
 * its matching _data slot adds.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <set>

#include "synth.h"

using namespace bramble::sfx;

namespace {

// Renders a source under the name "fixture.sfx", so any fault it throws is reported against that
// name.
Sound RenderText(const char* text) { return Render(Read(text, "fixture.sfx")); }

// The power of one frequency in a stretch of one channel, through a Hann
// window so a strong neighbour does not leak into it.
double Power(const Sound& sound, int channel, double from, double to, double hertz)
{
    // Seconds become frame indices; the end is clamped to the sound's length, so a stretch running
    // past the end is cut short rather than read out of bounds.
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = std::min(sound.Frames(), static_cast<std::size_t>(to * kRate));
    // The Goertzel filter's angle per sample, in radians, for the asked frequency.
    const double w = 2 * std::numbers::pi * hertz / kRate;
    double s1 = 0, s2 = 0;
    for (std::size_t n = first; n < last; ++n) {
        // The Hann weight is 0 at the stretch's first frame, 1 at its middle and falls back toward
        // 0 at its end.
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (n - first) / (last - first));
        // Samples are interleaved, so frame n of a channel sits at n times the channel count plus
        // the channel; this is the Goertzel recurrence fed with the windowed sample.
        const double s = sound.samples[n * sound.channels + channel] * hann + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The squared magnitude at the frequency after the last frame; an empty stretch leaves s1 and
    // s2 at 0 and gives 0.
    return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

// The average of Power over the listed frequencies, used as the floor that strong frequencies are
// weighed against.
double MeanPower(const Sound& sound, int channel, double from, double to, const QList<double>& hertz)
{
    double sum = 0;
    for (double f : hertz)
        sum += Power(sound, channel, from, to, f);
    return sum / hertz.size();
}

// The largest absolute sample in decibels relative to full scale 1.0; a peak of about 0.708 gives
// -3 dB, and an all-zero sound gives minus infinity.
double PeakDb(const Sound& sound)
{
    float peak = 0;
    for (float x : sound.samples)
        peak = std::max(peak, std::abs(x));
    return 20 * std::log10(peak);
}

// The source directory macro is joined to the literal at compile time, so the path is fixed by the
// build.
QString Effects() { return QStringLiteral(BRAMBLE_SOURCE_DIR "/assets/sound/effects"); }

}  // namespace

// Slot pairs named X and X_data are run by QtTest once per row that the _data slot adds.
class TestSfx : public QObject {
    Q_OBJECT
private slots:
    // A fault names the source and the line it is on, and says what is wrong
    // in the designer's words.
    void faultsNameTheLine_data()
    {
        // Each row holds the source text, the line the fault must name and a phrase its message
        // must contain.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        QTest::newRow("unknown statement")
            << "layer a\n  pitch 440\n  wobble 3\n" << 3 << "'wobble' is not a statement";
        QTest::newRow("not a number") << "layer a\n  pitch 4x0\n" << 2 << "not '4x0'";
        QTest::newRow("out of range") << "layer a\n  pitch 440\n  env attack 0\n" << 3
                                      << "the attack 0 is outside 0.001 to 10";
        QTest::newRow("unknown wave") << "layer a\n  wave sawtooth\n" << 2 << "'sawtooth' is no wave";
        QTest::newRow("before any layer") << "# a comment\nwave sine\n" << 2 << "start one with 'layer NAME'";
        QTest::newRow("glide without a time")
            << "layer a\n  pitch 440 -> 880 0.2\n" << 2 << "wants 'over SECONDS'";
        QTest::newRow("exponential glide to 0")
            << "layer a\n  pitch 440\n  fm ratio 2 index 1 -> 0 over 0.1 exp\n" << 3 << "cannot reach or leave 0";
        QTest::newRow("not a note") << "layer a\n  pitch C#\n" << 2 << "'C#' is not a note";
        QTest::newRow("like an unknown layer") << "layer a\n  pitch 440\nlayer b like c\n" << 3
                                               << "no earlier layer is called 'c'";
        QTest::newRow("two layers of one name")
            << "layer a\n  pitch 440\nlayer a\n  pitch 880\n" << 3 << "already called 'a' (line 1)";
        QTest::newRow("a layer without a pitch")
            << "# first\nlayer hum for 1\n  wave saw\n\nlayer hiss\n  wave noise\n" << 2
            << "layer 'hum' has no pitch";
        QTest::newRow("no layer at all") << "# nothing yet\nseed 4\n" << 2 << "at least one layer";
        QTest::newRow("a word too many") << "layer a\n  pitch 440\n  pan 0.5 left\n" << 3
                                         << "'left' is not understood after 'pan'";
        QTest::newRow("unknown setting") << "layer a\n  pitch 440\n  env attack 0.01 sustian 1\n" << 3
                                         << "'env' has no setting 'sustian'";
        // Layer b starts at 1 s and repeats 200 times 1 s apart, so it runs to about 200 s and the
        // fault lands on its 'layer' line, 3.
        QTest::newRow("longer than an effect lasts")
            << "layer a\n  pitch 440\nlayer b at 1\n  pitch 880\n  repeat 200 every 1\n" << 3
            << "layer 'b' lasts until 200 s";
        QTest::newRow("setting without its value") << "layer a\n  pitch 440\n  env attack\n" << 3
                                                   << "wants the attack";
    }
    void faultsNameTheLine()
    {
        QFETCH(QString, source);
        QFETCH(int, line);
        QFETCH(QString, says);
        try {
            Read(source.toStdString(), "fixture.sfx");
            // Reached only if Read returns instead of throwing a Fault.
            QFAIL("the source was read without a fault");
        } catch (const Fault& fault) {
            QCOMPARE(QString::fromStdString(fault.file), QStringLiteral("fixture.sfx"));
            QCOMPARE(fault.line, line);
            QVERIFY2(QString::fromStdString(fault.message).contains(says), fault.what());
            // what() must begin with the "file:line: " prefix, the form a compiler uses.
            QVERIFY(QString(fault.what()).startsWith(QStringLiteral("fixture.sfx:%1: ").arg(line)));
        }
    }

    // The program the build runs: a WAV file and status 0, or the fault as a
    // compiler says it, status 1 and no file.
    void theProgram_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("a sound") << "layer a\n  pitch 440\n" << 0 << "";
        QTest::newRow("a fault") << "layer a\n\n  pitch 440 Hz\n" << 1 << "%1:3: 'Hz' is not understood";
        QTest::newRow("a missing source") << "" << 1 << "%1:1: cannot be read";
    }
    void theProgram()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString in = dir.filePath("in.sfx"), out = dir.filePath("out.wav");
        // An empty source writes no input file at all, which is how the "cannot be read" row is
        // made.
        if (!source.isEmpty()) {
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(source.toUtf8());
        }
        QProcess sfx;
        sfx.start(BRAMBLE_SFX, {in, out});
        // Waits up to 60 s for the program, built at the path BRAMBLE_SFX names, to exit.
        QVERIFY(sfx.waitForFinished(60000));
        QCOMPARE(sfx.exitCode(), status);
        const QString printed = QString::fromUtf8(sfx.readAllStandardError());
        if (status != 0) {
            // The row's %1 is replaced by the input path, for example ".../in.sfx:3: 'Hz' is not
            // understood", and a failing program must leave no output file.
            QVERIFY2(printed.startsWith(error.arg(in)), qPrintable(printed));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QFile wav(out);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        // The canonical 44-byte header: "RIFF", then "WAVE" and the "fmt " chunk tag at offset 8,
        // and the format fields at fixed offsets.
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 22), quint16(1));       // channels
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 24), quint32(44100));   // rate
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));      // bits
        // The data chunk size must equal everything after the 44-byte header, so no other chunk
        // follows.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 40), quint32(bytes.size() - 44));
    }

    // Where the source puts the energy, the sound has it: the power at the
    // frequency the source asks for, in a stretch of time, against the power
    // at frequencies it should not have (noise is measured over a few).
    void spectrum_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QList<double>>("strong");
        QTest::addColumn<QList<double>>("weak");
        const QString tone = "layer a for 1\n  wave %1\n  pitch %2\n  env attack 0.01 sustain 1\n";
        // The weak list holds the octave below, close neighbours and harmonics, none of which a
        // pure 440 Hz sine should carry.
        QTest::newRow("a sine at 440 Hz") << tone.arg("sine", "440") << 0 << 0.1 << 0.9
                                          << QList<double>{440} << QList<double>{220, 400, 480, 660, 880};
        QTest::newRow("a note") << tone.arg("sine", "A5") << 0 << 0.1 << 0.9 << QList<double>{880}
                                << QList<double>{440, 830, 932};
        // C#6 is about 1108.7 Hz, and its neighbours C6 and D6 are the weak side; the trailing
        // comments must not be read as notes.
        QTest::newRow("a sharp, and a comment") << "layer a for 1 # the tune\n  pitch C#6 # not C6\n  env sustain 1\n"
                                                << 0 << 0.1 << 0.9 << QList<double>{1108.7}
                                                << QList<double>{1046.5, 1174.7};
        // A square carries the odd harmonics of 440 (the 3rd at 1320, the 5th at 2200) but not the
        // even ones (880, 1760).
        QTest::newRow("a square's odd harmonics") << tone.arg("square", "440") << 0 << 0.1 << 0.9
                                                  << QList<double>{1320, 2200} << QList<double>{880, 1760};
        // A saw carries the even harmonics too; 660 and 1100 fall between harmonics and should be
        // weak.
        QTest::newRow("a saw's every harmonic") << tone.arg("saw", "440") << 0 << 0.1 << 0.9
                                                << QList<double>{880, 1760} << QList<double>{660, 1100};
        // The glide is over by 0.4 s, so the stretch from 0.5 s holds only its end pitch, 220 Hz.
        QTest::newRow("a glide, at its end")
            << "layer a for 1\n  pitch 1760 -> 220 over 0.4\n  env sustain 1\n" << 0 << 0.5 << 0.95
            << QList<double>{220} << QList<double>{1760, 880, 440};
        // With ratio 1, sidebands fall on whole multiples of 1000 Hz; 1500 and 2500 lie between
        // them.
        QTest::newRow("frequency modulation's sidebands")
            << "layer a for 1\n  pitch 1000\n  fm ratio 1 index 2\n  env sustain 1\n" << 0 << 0.1 << 0.9
            << QList<double>{2000, 3000} << QList<double>{1500, 2500};
        QTest::newRow("a lowpass")
            << "layer a for 1\n  wave noise\n  filter lowpass 500\n  env sustain 1\n" << 0 << 0.1 << 0.9
            << QList<double>{150, 200, 250, 300} << QList<double>{6000, 7000, 8000, 9000};
        QTest::newRow("a highpass")
            << "layer a for 1\n  wave noise\n  filter highpass 6000\n  env sustain 1\n" << 0 << 0.1 << 0.9
            << QList<double>{9000, 10000, 11000, 12000} << QList<double>{200, 300, 400, 500};
        // Measured after the 0.4 s sweep, so energy sits near its end centre of 5000 Hz, not its
        // start of 300 Hz.
        QTest::newRow("a band pass's sweep, at its end")
            << "layer a for 1\n  wave noise\n  filter bandpass 300 -> 5000 over 0.4 q 4\n  env sustain 1\n"
            << 0 << 0.5 << 0.95 << QList<double>{4800, 4900, 5000, 5100} << QList<double>{250, 300, 350, 400};
        // Layer low plays from 0 to 0.2 s and layer high from 0.4 s, so each stretch below should
        // hear only one of them.
        const QString two = "layer low for 0.2\n  pitch 440\n  env release 0.01\n"
                            "layer high at 0.4 for 0.5\n  pitch 1320\n  env sustain 1\n";
        QTest::newRow("start times, the first layer") << two << 0 << 0.02 << 0.18 << QList<double>{440}
                                                      << QList<double>{1320};
        QTest::newRow("start times, the later layer") << two << 0 << 0.45 << 0.85 << QList<double>{1320}
                                                      << QList<double>{440};
        // Layer right copies left through 'like', then changes its pitch and pan; channel 0 is
        // left and channel 1 is right.
        const QString panned = "layer left for 1\n  pitch 440\n  env sustain 1\n  pan -1\n"
                               "layer right like left\n  pitch 1320\n  pan 1\n";
        QTest::newRow("pan, the left") << panned << 0 << 0.1 << 0.9 << QList<double>{440} << QList<double>{1320};
        QTest::newRow("pan, the right") << panned << 1 << 0.1 << 0.9 << QList<double>{1320} << QList<double>{440};
    }
    void spectrum()
    {
        QFETCH(QString, source);
        QFETCH(int, channel);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QList<double>, strong);
        QFETCH(QList<double>, weak);
        const Sound sound = RenderText(source.toUtf8().constData());
        // Channel 1 exists only in a stereo render, which the pan rows need.
        QVERIFY(channel < sound.channels);
        // Each strong frequency stands 20 dB over the mean of the weak.
        const double floor = MeanPower(sound, channel, from, to, weak);
        for (double f : strong) {
            const double power = Power(sound, channel, from, to, f);
            // Power is squared amplitude, so 100 times the floor is 10·log10(100) = 20 dB.
            QVERIFY2(power > 100 * floor, qPrintable(QStringLiteral("%1 Hz is %2 dB over the weak")
                                                         .arg(f)
                                                         .arg(10 * std::log10(power / floor), 0, 'f', 1)));
        }
    }

    // A sound ends in silence after its release, its echoes or its room,
    // not cut off and not trailing on: its last sample 0, and its length
    // what the source says within a little.
    void endsInSilence_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("a release") << "layer a for 0.2\n  pitch 440\n  env sustain 1 release 0.3\n" << 0.45 << 0.51;
        QTest::newRow("a short decay, held on")
            << "layer a for 1\n  pitch 440\n  env decay 0.1 sustain 0 release 0.05\n" << 0.08 << 0.16;
        QTest::newRow("echoes") << "layer a\n  pitch 440\n  env decay 0.05\n  echo time 0.2 feedback 0.5\n"
                                << 1.0 << 3.0;
        QTest::newRow("a room") << "layer a\n  pitch 440\n  env decay 0.05\nreverb decay 1 mix 0.5\n" << 0.6 << 1.6;
    }
    void endsInSilence()
    {
        QFETCH(QString, source);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const Sound sound = RenderText(source.toUtf8().constData());
        // Frames divided by the sample rate give the length in seconds; for the release row, 0.2 s
        // held plus 0.3 s of release is 0.5 s, inside 0.45 to 0.51.
        const double seconds = static_cast<double>(sound.Frames()) / kRate;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
        QCOMPARE(sound.samples.back(), 0.0f);
        // Its last hundredth of a second 40 dB down: a sound cut short
        // would fade from its full height there.
        float tail = 0;
        // kRate / 100 is 441 entries of the interleaved sample array, counted back from its end.
        for (std::size_t n = sound.samples.size() - kRate / 100; n < sound.samples.size(); ++n)
            tail = std::max(tail, std::abs(sound.samples[n]));
        // A tail under 0.01 of full scale is 20·log10(0.01) = -40 dB.
        QVERIFY2(tail < 0.01f, qPrintable(QString::number(tail)));
    }

    // Every build renders the same bytes: noise, jitter and detune come
    // from the source's seed, and only from it.
    void sameSourceSameBytes()
    {
        const std::string source = "seed 5\nlayer a\n  wave noise\n  filter bandpass 2000\n"
                                   "  repeat 5 every 0.05 jitter 0.02\n"
                                   "layer b\n  pitch 800\n  repeat 4 every 0.1 detune 3\n";
        const std::string first = Wav(Render(Read(source, "a.sfx")));
        // Only the file name differs here, and it must not change a byte.
        QCOMPARE(Wav(Render(Read(source, "b.sfx"))), first);
        std::string reseeded = source;
        // Replaces the six characters "seed 5" at the start with "seed 6", so only the seed
        // changes.
        reseeded.replace(0, 6, "seed 6");
        QVERIFY(Wav(Render(Read(reseeded, "a.sfx"))) != first);
    }

    // The game's effects: one source for each effect of the sounds' table and
    // none over; each reads, lasts 0.1 to 3 s, peaks at -3 dBFS without
    // clipping, sits on the silence line and ends in silence.
    void theGamesEffects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QFile table(QStringLiteral(BRAMBLE_SOURCE_DIR "/src/world/sounds.txt"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        std::set<QString> names;
        // Matches table lines such as "sound NAME effect …" and captures NAME.
        const QRegularExpression effect(QStringLiteral("^sound\\s+(\\S+)\\s+effect\\b"));
        while (!table.atEnd())
            if (const auto match = effect.match(QString::fromUtf8(table.readLine())); match.hasMatch())
                names.insert(match.captured(1));
        // An empty set would mean the pattern matched nothing, and the test would pass without
        // checking anything.
        QVERIFY(!names.empty());
        std::set<QString> all = names;
        // Adds every .sfx file's base name, with its four-character extension dropped, so a source
        // missing from the table also gets a row; the set keeps the rows sorted and unique.
        for (const QString& file : QDir(Effects()).entryList({QStringLiteral("*.sfx")}))
            all.insert(file.chopped(4));
        for (const QString& name : all)
            QTest::newRow(qPrintable(name)) << name << (names.count(name) > 0);
    }
    void theGamesEffects()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        // Fails the rows that come only from a file in the effects folder.
        QVERIFY2(listed, "a source for no effect of the table");
        const QString path = Effects() + "/" + name + ".sfx";
        QVERIFY2(QFile::exists(path), "an effect of the table has no source");
        Sound sound;
        try {
            // A Fault from reading or rendering becomes a test failure carrying its file and line
            // message.
            sound = Render(ReadFile(path.toStdString()));
        } catch (const Fault& fault) {
            QFAIL(fault.what());
        }
        const double seconds = static_cast<double>(sound.Frames()) / kRate;
        QVERIFY2(seconds >= 0.1 && seconds <= 3.0, qPrintable(QString::number(seconds)));
        // The peak must be within 0.1 dB of -3 dBFS.
        QVERIFY2(std::abs(PeakDb(sound) + 3) < 0.1, qPrintable(QString::number(PeakDb(sound))));
        double sum = 0;
        for (float x : sound.samples)
            sum += x;
        // The mean of all samples must be under 0.002, so the sound is not shifted off zero.
        QVERIFY2(std::abs(sum / sound.samples.size()) < 0.002, "an offset from the silence line");
        QCOMPARE(sound.samples.back(), 0.0f);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSfx)
#include "test_sfx.moc"
