// A sound as the build and its tests handle it: 44100 Hz, stereo or mono,
// samples as floats from -1 to 1, read from and written to WAV files; and
// what EBU R128 says of it (libebur128).
#pragma once

#include <string>
#include <vector>

struct Sound {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// A WAV file of 16-bit, 24-bit or 32-bit float samples; an empty sound
// and the reason in *error where it is not one.
Sound ReadWav(const std::string& path, std::string* error);
// 16-bit samples, rounded: the same sound writes the same bytes.
bool WriteWav(const std::string& path, const Sound& sound);

struct Loudness {
    double integrated = -70;     // LUFS, gated (-70 for silence)
    double momentaryMax = -70;   // LUFS, the loudest 400 ms
    double truePeak = -200;      // dBTP, the loudest of the channels
    double samplePeak = 0;       // the largest sample, 1 is full scale
};
Loudness Measure(const Sound& sound);

// A loop's seam, from its last frame to its first, against the largest
// step its music itself takes between two frames within 1 ms either side
// of it: a click is a seam that steps further than the waveform around it.
struct Seam {
    double step = 0, around = 0;
    bool clean() const { return step <= around; }
};
Seam MeasureSeam(const Sound& sound);
