// Brings a rendered sound to the game's loudness (EBU R128), and says
// what it measures.
//   loudness IN.wav OUT.wav integrated|momentary TARGET_LUFS CEILING_DBTP loop START LENGTH
//   loudness IN.wav OUT.wav integrated|momentary TARGET_LUFS CEILING_DBTP fade MILLISECONDS
//   loudness IN.wav            prints: integrated, momentary max, true peak, sample peak
// A loop keeps LENGTH frames from START, and must meet itself there
// without a step larger than its waveform takes within 1 ms of the seam; a sound played once
// loses its silent end and fades out over its last milliseconds, so it
// never stops on a cut. The gain puts the chosen measure on TARGET; a
// piece of music whose true peak would then pass CEILING is a fault of its
// source (too spiky for its loudness), reported with both figures, not
// squashed; an effect (momentary) stops at the ceiling.
#include "sound_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Fail(const std::string& what)
{
    std::fprintf(stderr, "loudness: %s\n", what.c_str());
    return 1;
}

double Number(const char* text, bool* ok)
{
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (!*text || *end)
        *ok = false;
    return v;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2) {
        std::string error;
        const Sound sound = ReadWav(argv[1], &error);
        if (sound.samples.empty())
            return Fail(error);
        const Loudness l = Measure(sound);
        std::printf("integrated %.2f LUFS\nmomentary-max %.2f LUFS\ntrue-peak %.2f dBTP\nsample-peak %.5f\n"
                    "frames %zu\n",
                    l.integrated, l.momentaryMax, l.truePeak, l.samplePeak, sound.frames());
        return 0;
    }
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: loudness IN.wav OUT.wav integrated|momentary TARGET CEILING "
                             "(loop START LENGTH | fade MS)\n       loudness IN.wav\n");
        return 2;
    }
    const std::string measure = argv[3], shape = argv[6];
    bool ok = (measure == "integrated" || measure == "momentary") && (shape == "loop" || shape == "fade")
              && (argc == 9) == (shape == "loop");
    const double target = Number(argv[4], &ok), ceiling = Number(argv[5], &ok);
    const double a = Number(argv[7], &ok), b = argc == 9 ? Number(argv[8], &ok) : 0;
    if (!ok)
        return Fail("bad arguments");
    std::string error;
    Sound sound = ReadWav(argv[1], &error);
    if (sound.samples.empty())
        return Fail(error);
    const long frames = static_cast<long>(sound.frames());
    const int ch = sound.channels;

    if (shape == "loop") {
        const long start = static_cast<long>(a), length = static_cast<long>(b);
        if (start < 0 || length < 1 || start + length > frames)
            return Fail(std::string(argv[1]) + ": the loop runs past its " + std::to_string(frames) + " frames");
        // The synthesizer's echo wavers a little from one round to the
        // next, so the end of the second round is not quite the sound that
        // led into its start: over its last 2048 frames (46 ms) it turns
        // into that sound, which is the same music, so the seam is one.
        const long blend = std::min({2048L, start, length});
        for (long i = 0; i < blend; ++i) {
            const float w = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * (i + 1) / blend));
            for (int c = 0; c < ch; ++c) {
                float& late = sound.samples[(start + length - blend + i) * ch + c];
                late = (1 - w) * late + w * sound.samples[(start - blend + i) * ch + c];
            }
        }
        sound.samples = std::vector<float>(sound.samples.begin() + start * ch,
                                           sound.samples.begin() + (start + length) * ch);
        const Seam seam = MeasureSeam(sound);
        if (!seam.clean())
            return Fail(std::string(argv[1]) + ": the loop's seam jumps " + std::to_string(seam.step)
                        + ", more than the music within 1 ms of it (" + std::to_string(seam.around) + ")");
    } else {
        // The end: past the last sample above -80 dBFS, nothing is heard.
        long last = frames;
        while (last > 0) {
            bool quiet = true;
            for (int c = 0; c < ch; ++c)
                quiet = quiet && std::fabs(sound.samples[(last - 1) * ch + c]) < 1e-4f;
            if (!quiet)
                break;
            --last;
        }
        if (last == 0)
            return Fail(std::string(argv[1]) + ": silent");
        sound.samples.resize(static_cast<size_t>(last * ch));
        const long fade = std::min(last / 2, static_cast<long>(a * sound.rate / 1000));
        for (long i = 0; i < fade; ++i) {
            // A raised cosine, down to nothing on the very last frame.
            const float g = static_cast<float>(0.5 + 0.5 * std::cos(M_PI * (i + 1) / fade));
            for (int c = 0; c < ch; ++c)
                sound.samples[(last - fade + i) * ch + c] *= g;
        }
    }

    const Loudness before = Measure(sound);
    const double level = measure == "integrated" ? before.integrated : before.momentaryMax;
    if (level <= -70)
        return Fail(std::string(argv[1]) + ": too quiet to measure");
    double gain = target - level;
    // An effect shorter than the momentary window cannot fill it: a click
    // of 0.1 s measures some dB under how loud it strikes. Its true peak
    // sets its level instead, at the ceiling, a little under the target.
    if (measure == "momentary")
        gain = std::min(gain, ceiling - before.truePeak);
    if (before.truePeak + gain > ceiling)
        return Fail(std::string(argv[1]) + ": at " + std::to_string(target) + " LUFS it would peak at "
                    + std::to_string(before.truePeak + gain) + " dBTP, over the ceiling of " + std::to_string(ceiling)
                    + " (true peak " + std::to_string(before.truePeak - level) + " dB above its loudness)");
    const float factor = static_cast<float>(std::pow(10.0, gain / 20));
    for (float& s : sound.samples)
        s *= factor;
    if (!WriteWav(argv[2], sound))
        return Fail(std::string(argv[2]) + ": cannot be written");
    return 0;
}
