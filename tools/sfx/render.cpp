#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bramble::sfx {

double Ramp::At(double seconds) const
{
    if (over <= 0 || seconds >= over)
        return to;
    const double part = std::max(seconds, 0.0) / over;
    return exponential ? from * std::pow(to / from, part) : from + (to - from) * part;
}

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// splitmix64: the same numbers from the same seed on every machine, which
// the standard library's distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed ^ 0x5DEECE66Dull) {}
    double Next()  // in [-1, 1)
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
    }

private:
    std::uint64_t state_;
};

double Gain(double db) { return std::pow(10.0, db / 20.0); }

// The step of a square or a saw rounded off over one sample, so a high
// note does not fold back into a whistle of lower ones.
double Blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Envelope(const Layer& l, double t)
{
    // Cubic curves: a decay that falls fast and then lingers, and a release
    // that reaches exactly 0 at its end rather than approaching it forever.
    const auto held = [&](double t) {
        if (t < l.attack)
            return t / l.attack;
        t -= l.attack;
        if (t >= l.decay)
            return l.sustain;
        const double x = 1 - t / l.decay;
        return l.sustain + (1 - l.sustain) * x * x * x;
    };
    const double gate = l.Held();
    if (t < gate)
        return held(t);
    const double r = (t - gate) / l.release;
    if (r >= 1)
        return 0;
    const double x = 1 - r;
    return held(gate) * x * x * x;
}

// A state-variable filter in its trapezoidal form, which stays stable
// while its cutoff sweeps every sample.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double Run(double v0, const Filter& f, double t)
    {
        const double cutoff = std::min(f.cutoff.At(t), 0.45 * kRate);
        const double g = std::tan(std::numbers::pi * cutoff / kRate);
        const double k = 1 / f.q;
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (f.pass) {
        case Pass::Low: return v2;
        case Pass::High: return v0 - k * v1 - v2;
        case Pass::Band: return k * v1;  // 1 at the centre, whatever the q
        }
        return v2;
    }
};

// One note of a layer, added into `out`.
void Voice(const Layer& l, double tune, double gain, std::uint64_t seed, double* out, std::size_t frames)
{
    Dice noise(seed);
    std::vector<Svf> filters(l.filters.size());
    double phase = 0, modPhase = 0, step = noise.Next();
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double f = l.pitch ? l.pitch->At(t) * tune : 0;
        if (l.vibratoDepth > 0) {
            const double fadeIn = l.vibratoDelay > 0 ? std::min(1.0, t / l.vibratoDelay) : 1.0;
            f *= std::pow(2.0, l.vibratoDepth * fadeIn * std::sin(kTau * l.vibratoRate * t) / 12);
        }
        const double dt = std::clamp(f / kRate, 1e-7, 0.5);
        double p = phase;
        if (l.fmRatio > 0) {
            p += l.fmIndex.At(t) * std::sin(kTau * modPhase) / kTau;
            modPhase += dt * l.fmRatio;
            modPhase -= std::floor(modPhase);
        }
        p -= std::floor(p);
        double x = 0;
        switch (l.wave) {
        case Wave::Sine: x = std::sin(kTau * p); break;
        case Wave::Square:
            x = (p < l.duty ? 1 : -1) + Blep(p, dt) - Blep(std::fmod(p + 1 - l.duty, 1.0), dt);
            break;
        case Wave::Saw: x = 2 * p - 1 - Blep(p, dt); break;
        case Wave::Triangle: x = 1 - 4 * std::abs(p - 0.5); break;
        case Wave::Noise: x = l.pitch ? step : noise.Next(); break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= std::floor(phase);
            step = noise.Next();  // pitched noise: a new random level each cycle
        }
        for (std::size_t i = 0; i < filters.size(); ++i)
            x = filters[i].Run(x, l.filters[i], t);
        x *= Envelope(l, t);
        if (l.tremoloDepth > 0)
            x *= 1 - l.tremoloDepth * (0.5 - 0.5 * std::cos(kTau * l.tremoloRate * t));
        out[n] += x * gain;
    }
}

// A layer on the whole effect's time line, its echoes included.
std::vector<double> LayerSamples(const Patch& patch, const Layer& l, std::size_t index)
{
    Dice dice(patch.seed * 7919 + index);
    std::vector<double> out;
    const std::size_t frames = static_cast<std::size_t>(std::ceil((l.Held() + l.release) * kRate)) + 1;
    for (int k = 0; k < l.repeats; ++k) {
        double start = l.at + k * l.every;
        if (l.jitter > 0)
            start = std::max(0.0, start + l.jitter * dice.Next());
        const double tune = l.detune > 0 ? std::pow(2.0, l.detune * dice.Next() / 12) : 1.0;
        const auto from = static_cast<std::size_t>(std::lround(start * kRate));
        out.resize(std::max(out.size(), from + frames));
        Voice(l, tune, Gain(l.gainDb - k * l.fadeDb), patch.seed + 1000003ull * (index + 1) + k,
              out.data() + from, frames);
    }
    if (l.echoTime > 0) {
        // Echoes until they are 80 dB down.
        const int count = l.echoFeedback > 0
            ? std::clamp(static_cast<int>(std::ceil(std::log(1e-4) / std::log(l.echoFeedback))), 1, 400)
            : 1;
        const auto delay = static_cast<std::size_t>(std::lround(l.echoTime * kRate));
        out.resize(out.size() + delay * count);
        std::vector<double> echoes(out.size());
        for (std::size_t n = delay; n < out.size(); ++n)
            echoes[n] = out[n - delay] + l.echoFeedback * echoes[n - delay];
        for (std::size_t n = 0; n < out.size(); ++n)
            out[n] += l.echoMix * echoes[n];
    }
    return out;
}

// A small room: eight damped combs in parallel, then four all-passes in a
// row to smear their echoes into a wash.
class Reverb {
public:
    Reverb(double decay, double damp, int spread)
    {
        static constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::array<int, 4> kPasses{556, 441, 341, 225};
        for (std::size_t i = 0; i < kCombs.size(); ++i) {
            const int length = kCombs[i] + spread;
            combs_[i].line.assign(length, 0);
            combs_[i].feedback = std::pow(10.0, -3.0 * length / (decay * kRate));
            combs_[i].damp = damp;
        }
        for (std::size_t i = 0; i < kPasses.size(); ++i)
            passes_[i].line.assign(kPasses[i] + spread, 0);
    }

    double Run(double x)
    {
        double wet = 0;
        for (Comb& c : combs_) {
            const double y = c.line[c.at];
            c.store = y * (1 - c.damp) + c.store * c.damp;
            c.line[c.at] = x * 0.05 + c.store * c.feedback;
            c.at = (c.at + 1) % c.line.size();
            wet += y;
        }
        for (Pass& p : passes_) {
            const double b = p.line[p.at];
            p.line[p.at] = wet + b * 0.5;
            p.at = (p.at + 1) % p.line.size();
            wet = b - wet;
        }
        return wet;
    }

private:
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double feedback = 0, damp = 0, store = 0;
    };
    struct Pass {
        std::vector<double> line;
        std::size_t at = 0;
    };
    std::array<Comb, 8> combs_;
    std::array<Pass, 4> passes_;
};

}  // namespace

Sound Render(const Patch& patch)
{
    const int channels = patch.stereo ? 2 : 1;
    std::vector<std::vector<double>> mix(channels);
    for (std::size_t i = 0; i < patch.layers.size(); ++i) {
        const Layer& l = patch.layers[i];
        const std::vector<double> layer = LayerSamples(patch, l, i);
        const double angle = (l.pan + 1) * std::numbers::pi / 4;  // the same power at every pan
        for (int c = 0; c < channels; ++c) {
            const double gain = channels == 1 ? 1.0 : (c == 0 ? std::cos(angle) : std::sin(angle));
            mix[c].resize(std::max(mix[c].size(), layer.size()));
            for (std::size_t n = 0; n < layer.size(); ++n)
                mix[c][n] += gain * layer[n];
        }
    }
    std::size_t frames = mix[0].size();
    if (patch.reverbMix > 0) {
        // The decay is the time to fall 60 dB; half as long again takes
        // the tail below hearing before the sound ends.
        frames += static_cast<std::size_t>(1.5 * patch.reverbDecay * kRate);
        std::vector<double> dry(frames);
        for (int c = 0; c < channels; ++c)
            for (std::size_t n = 0; n < mix[c].size(); ++n)
                dry[n] += mix[c][n] / channels;
        for (int c = 0; c < channels; ++c) {
            Reverb room(patch.reverbDecay, patch.reverbDamp, 23 * c);
            mix[c].resize(frames);
            for (std::size_t n = 0; n < frames; ++n)
                mix[c][n] += patch.reverbMix * room.Run(dry[n]);
        }
    }

    // No offset from the silence line: a lopsided wave or an echo of one
    // would leave the speaker pushed out, and click where the sound stops.
    double peak = 0;
    for (auto& channel : mix) {
        double x1 = 0, y1 = 0;
        for (double& x : channel) {
            const double y = x - x1 + 0.998 * y1;
            x1 = x;
            x = y1 = y;
        }
        for (double x : channel)
            peak = std::max(peak, std::abs(x));
    }
    const double scale = peak > 0 ? Gain(patch.peakDb) / peak : 0;

    // The sound ends where it falls below hearing, faded into it.
    const double quiet = Gain(-80) / std::max(scale, 1e-9);
    std::size_t end = 0;
    for (const auto& channel : mix)
        for (std::size_t n = channel.size(); n > end; --n)
            if (std::abs(channel[n - 1]) > quiet) {
                end = n;
                break;
            }
    const std::size_t fade = std::min<std::size_t>(end, kRate / 100);
    Sound sound;
    sound.channels = channels;
    sound.samples.resize(end * channels);
    for (std::size_t n = 0; n < end; ++n)
        for (int c = 0; c < channels; ++c) {
            const double tail = n + fade >= end ? static_cast<double>(end - n - 1) / fade : 1.0;
            sound.samples[n * channels + c] = static_cast<float>(mix[c][n] * scale * tail);
        }
    return sound;
}

std::string Wav(const Sound& sound)
{
    std::string out;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(sound.samples.size() * 2);
    out += "RIFF";
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(sound.channels, 2);
    put(kRate, 4);
    put(kRate * sound.channels * 2, 4);
    put(sound.channels * 2, 2);
    put(16, 2);
    out += "data";
    put(data, 4);
    for (float x : sound.samples) {
        const long s = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<std::uint32_t>(static_cast<std::int16_t>(s)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace bramble::sfx
