/*
 * Reads WAV files into interleaved float samples, writes them back as 16-bit PCM, and measures
 * them: loudness through libebur128, and the step across a loop's seam. ReadWav walks the RIFF
 * chunks in order and returns at the first data chunk, so a fmt chunk must come before it.
 * WriteWav emits a fixed 44-byte header and then the samples. Measure feeds the whole sound to one
 * ebur128 state in 100 ms blocks, then reads the integrated loudness and each channel's true peak
 * from that same state. MeasureSeam compares the wrapped step from the last frame to the first
 * with the steps near both ends.
 */
#include "sound_file.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Reads `bytes` bytes at `at` as an unsigned little-endian number, folding from the highest byte
// down: the bytes 34 12 with bytes = 2 give 0x1234.
uint32_t Little(const std::string& d, size_t at, int bytes)
{
    uint32_t n = 0;
    for (int i = bytes - 1; i >= 0; --i)
        n = (n << 8) | static_cast<unsigned char>(d[at + i]);
    return n;
}

// Appends the low `bytes` bytes of n, lowest first; any higher bits are dropped.
void PutLittle(std::string& out, uint32_t n, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((n >> (8 * i)) & 0xff);
}

}  // namespace

Sound ReadWav(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into memory, and every chunk offset below indexes this string.
    const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) {
        *error = path + ": " + why;
        return Sound{};
    };
    // Reading through istreambuf_iterator sets no state bits on the stream, so this catches a file
    // that could not be opened.
    if (!in.eof() && !in)
        return fail("cannot be read");
    // The 12-byte RIFF header is the RIFF tag, a size that is not checked here, and the WAVE tag.
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0)
        return fail("not a WAV file");
    Sound sound;
    int format = 0, bits = 0;
    size_t at = 12;
    // Each chunk is an 8-byte header (a 4-byte id and a 4-byte little-endian size) followed by its
    // body; the loop ends when no full header remains.
    while (at + 8 <= d.size()) {
        const std::string id = d.substr(at, 4);
        const size_t size = Little(d, at + 4, 4);
        const size_t body = at + 8;
        if (body + std::min(size, d.size() - body) > d.size())
            break;
        // The basic fmt body holds the format code at 0, channels at 2, rate at 4 and bits per
        // sample at 14.
        if (id == "fmt " && size >= 16) {
            format = static_cast<int>(Little(d, body, 2));
            sound.channels = static_cast<int>(Little(d, body + 2, 2));
            sound.rate = static_cast<int>(Little(d, body + 4, 4));
            bits = static_cast<int>(Little(d, body + 14, 2));
            // WAVE_FORMAT_EXTENSIBLE (0xfffe) keeps the real format code at the start of its
            // sub-format GUID, 24 bytes into the body.
            if (format == 0xfffe && size >= 26)
                format = static_cast<int>(Little(d, body + 24, 2));
        } else if (id == "data") {
            if (!format || sound.channels < 1)
                return fail("its data comes before its format");
            // A writer that streams leaves the size unknown (0 or all ones).
            const size_t length = std::min(size ? size : d.size(), d.size() - body);
            const int width = bits / 8;
            // Only 16-bit and 24-bit integer PCM (format 1) and 32-bit float (format 3) are
            // decoded.
            if (!((format == 1 && (bits == 16 || bits == 24)) || (format == 3 && bits == 32)))
                return fail("samples of " + std::to_string(bits) + " bits, format " + std::to_string(format)
                            + ", are not read here");
            // Only whole frames are kept: 1001 bytes of 16-bit stereo give 1001/2 = 500 samples,
            // 500/2 = 250 frames, so 500 samples.
            const size_t count = length / width / sound.channels * sound.channels;
            sound.samples.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const size_t p = body + i * width;
                if (format == 3) {
                    const uint32_t raw = Little(d, p, 4);
                    float f;
                    std::memcpy(&f, &raw, 4);
                    sound.samples[i] = f;
                } else if (bits == 16) {
                    sound.samples[i] = static_cast<int16_t>(Little(d, p, 2)) / 32768.0f;
                } else {
                    // Shifting the 24-bit value into the top of 32 bits and back extends its sign:
                    // FF FF FF becomes -1, which scales to -1/8388608.
                    const int32_t v = static_cast<int32_t>(Little(d, p, 3) << 8) >> 8;
                    sound.samples[i] = v / 8388608.0f;
                }
            }
            return sound;
        }
        // A body of odd size is followed by one pad byte before the next chunk.
        at = body + size + (size & 1);
    }
    // Reached only when the chunks run out without a data chunk.
    return fail("no samples");
}

bool WriteWav(const std::string& path, const Sound& sound)
{
    // Two bytes per sample; every size in the header below follows from this count.
    const uint32_t bytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after it: the 36 header bytes that follow plus the data.
    PutLittle(out, 36 + bytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, static_cast<uint32_t>(sound.channels), 2);
    PutLittle(out, static_cast<uint32_t>(sound.rate), 4);
    // Byte rate and block align for 16-bit samples, e.g. 44100 × 2 × 2 = 176400 bytes a second for
    // stereo.
    PutLittle(out, static_cast<uint32_t>(sound.rate * sound.channels * 2), 4);
    PutLittle(out, static_cast<uint32_t>(sound.channels * 2), 2);
    PutLittle(out, 16, 2);
    out += "data";
    PutLittle(out, bytes, 4);
    out.reserve(out.size() + bytes);
    for (float s : sound.samples) {
        // Samples are scaled by 32768 and clamped before rounding: 1.0 becomes 32767, -1.0 becomes
        // -32768 and 0.5 becomes 16384.
        const long v = std::lround(std::clamp(s * 32768.0, -32768.0, 32767.0));
        PutLittle(out, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
    }
    std::ofstream file(path, std::ios::binary);
    file << out;
    // The result is whether opening, writing and flushing all left the stream good.
    return static_cast<bool>(file.flush());
}

Loudness Measure(const Sound& sound)
{
    Loudness result;
    ebur128_state* st = ebur128_init(static_cast<unsigned>(sound.channels), static_cast<unsigned long>(sound.rate),
                                     EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    // When the state cannot be made, every field keeps its default.
    if (!st)
        return result;
    // A mono sound is heard from both sides at once: counted as one
    // channel it would measure 3 dB quieter than it sounds.
    if (sound.channels == 1)
        ebur128_set_channel(st, 0, EBUR128_DUAL_MONO);
    // Fed in steps of 100 ms, the momentary loudness read after each.
    const size_t step = static_cast<size_t>(sound.rate / 10);
    for (size_t frame = 0; frame < sound.frames(); frame += step) {
        // The last block may be shorter than 100 ms.
        const size_t n = std::min(step, sound.frames() - frame);
        ebur128_add_frames_float(st, sound.samples.data() + frame * sound.channels, n);
        double m;
        // The momentary reading is taken only once a full 400 ms has been fed, which at 44100 Hz
        // means frame + n ≥ 17640. Non-finite readings, such as silence, are skipped, so -70
        // stays.
        if (frame + n >= static_cast<size_t>(sound.rate * 4 / 10) && ebur128_loudness_momentary(st, &m) == 0
            && std::isfinite(m))
            result.momentaryMax = std::max(result.momentaryMax, m);
    }
    // A sound shorter than one momentary window: measured whole.
    if (sound.frames() < static_cast<size_t>(sound.rate * 4 / 10)) {
        double m;
        // Here the window holds the whole sound, even though it is shorter than 400 ms.
        if (ebur128_loudness_momentary(st, &m) == 0 && std::isfinite(m))
            result.momentaryMax = m;
    }
    double g;
    if (ebur128_loudness_global(st, &g) == 0 && std::isfinite(g))
        result.integrated = g;
    // Each channel's true peak is a linear amplitude: 0.5 becomes 20·log10(0.5) ≈ -6.02 dBTP. A
    // zero peak is skipped, which keeps -200.
    for (int c = 0; c < sound.channels; ++c) {
        double peak;
        if (ebur128_true_peak(st, static_cast<unsigned>(c), &peak) == 0 && peak > 0)
            result.truePeak = std::max(result.truePeak, 20 * std::log10(peak));
    }
    ebur128_destroy(&st);
    // The sample peak is the largest absolute sample over all channels, on a linear scale.
    for (float s : sound.samples)
        result.samplePeak = std::max(result.samplePeak, static_cast<double>(std::fabs(s)));
    return result;
}

namespace {

// The largest step between two neighbouring frames of one channel, from
// frame `from` over `count` frames, wrapping round the end.
double LargestStep(const Sound& sound, long from, long count)
{
    const long frames = static_cast<long>(sound.frames());
    double largest = 0;
    for (long i = from; i < from + count; ++i) {
        // Maps any i, negative or past the end, into 0..frames-1: with 1000 frames, -1 becomes
        // 999, and a = 999 pairs with b = 0.
        const long a = ((i % frames) + frames) % frames, b = (a + 1) % frames;
        for (int c = 0; c < sound.channels; ++c)
            largest = std::max(largest, static_cast<double>(std::fabs(sound.samples[b * sound.channels + c]
                                                                      - sound.samples[a * sound.channels + c])));
    }
    return largest;
}

}  // namespace

Seam MeasureSeam(const Sound& sound)
{
    const long frames = static_cast<long>(sound.frames());
    // About 1 ms of frames (44 at 44100 Hz), and never more than half the sound, so the two ends
    // stay apart.
    const long near = std::min(static_cast<long>(sound.rate / 1000), frames / 2);
    // The seam is the single wrapped step from the last frame to the first. The reference is the
    // largest step taken near the end and near the start. A count of zero or less gives a step of
    // 0.
    return {LargestStep(sound, frames - 1, 1),
            std::max(LargestStep(sound, frames - 1 - near, near - 1), LargestStep(sound, 0, near))};
}
