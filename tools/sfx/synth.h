#pragma once

// The sound effects' synthesizer: a source of layers (an oscillator each,
// shaped by pitch, envelope, filters and echo, mixed at their start times
// through a short reverb) read from text and rendered to 44100 Hz samples.
// The source's words are in docs/sfx.md.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bramble::sfx {

constexpr int kRate = 44100;

// A fault in a source, with the file and the line it is on; what() reads
// "FILE:LINE: what", as a compiler says it.
struct Fault : std::runtime_error {
    Fault(const std::string& file, int line, const std::string& what);
    std::string file;
    int line;
    std::string message;
};

// A value that may glide from one number to another over a time, counted
// from the start of its layer.
struct Ramp {
    double from = 0;
    double to = 0;
    double over = 0;
    bool exponential = false;
    double At(double seconds) const;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Pass { Low, High, Band };

struct Filter {
    Pass pass = Pass::Low;
    Ramp cutoff;
    double q = 0.707;
};

struct Layer {
    std::string name;
    int line = 0;
    double at = 0;
    std::optional<double> hold;  // how long the note is held before release
    Wave wave = Wave::Sine;
    double duty = 0.5;
    std::optional<Ramp> pitch;
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
    double fmRatio = 0;
    Ramp fmIndex;
    std::vector<Filter> filters;
    double attack = 0.002, decay = 0.2, sustain = 0, release = 0.05;
    double tremoloRate = 0, tremoloDepth = 0;
    double gainDb = 0;
    double pan = 0;
    double echoTime = 0, echoFeedback = 0, echoMix = 0;
    int repeats = 1;
    double every = 0, jitter = 0, detune = 0, fadeDb = 0;

    double Held() const { return hold ? *hold : attack + decay; }
};

struct Patch {
    std::uint64_t seed = 1;
    double peakDb = -3;
    double reverbDecay = 0, reverbMix = 0, reverbDamp = 0.3;
    bool stereo = false;
    std::vector<Layer> layers;
};

// Throws Fault naming `file` and the line.
Patch Read(std::string_view text, const std::string& file);
Patch ReadFile(const std::string& path);

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // interleaved, within [-1, 1]
    std::size_t Frames() const { return samples.size() / channels; }
};

Sound Render(const Patch& patch);

// The bytes of a 16-bit PCM WAV file of the sound.
std::string Wav(const Sound& sound);

}  // namespace bramble::sfx
