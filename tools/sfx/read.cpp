/*
 * Reads an effect's source text into a Patch, one line at a time. Each line loses its comment and
 * is split into words, and the first word picks the statement. A Words object then takes the
 * remaining words from left to right and throws a Fault naming the file and line at the first word
 * it cannot use. Statements that belong to a layer change the layer most recently started. After
 * the last line, Read checks the whole patch: it needs at least one layer, a pitch on every
 * non-noise layer, and no layer ending after kLongest seconds. ReadFile loads a whole file and
 * passes its text to Read.
 */
#include "synth.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

namespace bramble::sfx {

// what() carries the whole "FILE:LINE: what" text, while the file, line and bare message are also
// kept apart for callers that want them separately.
Fault::Fault(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what),
      file(file), line(line), message(what)
{
}

namespace {

// The latest time in seconds that any layer may end, counting its repeats, jitter, release and
// echoes; Read checks it after parsing.
constexpr double kLongest = 60;

// One statement's words, taken from the left; every fault names the line.
class Words {
public:
    // file_ is kept by reference, so the caller's string must outlive this object; Read passes its
    // own parameter, which does.
    Words(std::vector<std::string> words, const std::string& file, int line)
        : words_(std::move(words)), file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const { throw Fault(file_, line_, what); }
    bool Done() const { return next_ >= words_.size(); }

    // words_[0] is the statement's name, and Read never builds a Words from an empty line, so the
    // fault can always quote it.
    std::string Take(const std::string& wanted)
    {
        if (Done())
            Fail("'" + words_[0] + "' wants " + wanted + " here");
        return words_[next_++];
    }

    bool TakeIf(const std::string& word)
    {
        if (!Done() && words_[next_] == word) {
            ++next_;
            return true;
        }
        return false;
    }

    // The whole word must parse, so "0.5s" fails rather than reading as 0.5; the bounds are
    // inclusive, and std::from_chars takes no leading '+'.
    double Number(const std::string& what, double low, double high)
    {
        const std::string word = Take(what);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail(what + " is a number, not '" + word + "'");
        if (value < low || value > high) {
            std::ostringstream range;
            range << what << " " << word << " is outside " << low << " to " << high;
            Fail(range.str());
        }
        return value;
    }

    // A pitch in hertz or as a note: A4 is 440 Hz, C#6, Eb5.
    double Pitch(const std::string& what)
    {
        const std::string word = Take(what);
        static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                               {'G', -2}, {'A', 0},  {'B', 2}};
        // Only an uppercase letter from C to B starts a note. Worked: C#6 is -9+1 plus 12*(6-4),
        // which is 16 semitones, about 1108.7 Hz; Eb5 is -5-1+12, which is 6, about 622.3 Hz.
        if (!word.empty() && steps.count(word[0])) {
            int semitones = steps.at(word[0]);
            std::size_t at = 1;
            if (at < word.size() && (word[at] == '#' || word[at] == 'b'))
                semitones += word[at++] == '#' ? 1 : -1;
            int octave = 0;
            const auto [end, error] = std::from_chars(word.data() + at, word.data() + word.size(), octave);
            // A bare letter such as "A" fails because no octave follows it, and octaves run from 0
            // to 9.
            if (at == word.size() || error != std::errc() || end != word.data() + word.size()
                || octave < 0 || octave > 9)
                Fail("'" + word + "' is not a note (A4, C#6, Eb5)");
            return 440.0 * std::pow(2.0, (semitones + 12 * (octave - 4)) / 12.0);
        }
        // Steps back so Number takes the same word again as hertz; a lowercase "a4" therefore
        // fails as "not a number".
        --next_;
        return Number(what + " (hertz or a note)", 10, 20000);
    }

    // VALUE [-> VALUE over SECONDS [lin|exp]]
    Ramp Glide(const std::string& what, bool pitch, double low, double high, bool exponential)
    {
        Ramp ramp;
        // A single value gives a ramp with equal ends, so it holds steady.
        ramp.from = ramp.to = pitch ? Pitch(what) : Number(what, low, high);
        if (!TakeIf("->"))
            return ramp;
        ramp.to = pitch ? Pitch(what) : Number(what, low, high);
        if (!TakeIf("over"))
            Fail("a glide to " + words_[next_ - 1] + " wants 'over SECONDS'");
        ramp.over = Number("the glide's time", 0.001, 60);
        // `exponential` is the statement's default curve; a trailing lin or exp overrides it.
        if (TakeIf("lin"))
            exponential = false;
        else if (TakeIf("exp"))
            exponential = true;
        // An exponential curve uses the ratio of its ends, so neither end may be 0; pitch and
        // cutoff are always above 0, but an fm index may be 0.
        if (exponential && (ramp.from <= 0 || ramp.to <= 0))
            Fail("an exponential glide cannot reach or leave 0; say 'lin'");
        ramp.exponential = exponential;
        return ramp;
    }

    void End() const
    {
        // Read calls this after every statement, so leftover words such as the 4 in `gain 3 4` are
        // a fault.
        if (!Done())
            Fail("'" + words_[next_] + "' is not understood after '" + words_[0] + "'");
    }

    // Named settings in any order: `env attack 0.01 release 0.2`.
    struct Setting {
        const char* name;
        double* value;
        const char* what;
        double low, high;
    };
    void Settings(std::initializer_list<Setting> settings)
    {
        // This takes words until the line is used up, so End passes afterwards. A name given twice
        // keeps its last value, and a name without a value fails in Take.
        while (!Done()) {
            const std::string name = Take("a setting");
            const auto setting = std::find_if(settings.begin(), settings.end(),
                                              [&](const Setting& s) { return name == s.name; });
            if (setting == settings.end())
                Fail("'" + words_[0] + "' has no setting '" + name + "'");
            *setting->value = Number(setting->what, setting->low, setting->high);
        }
    }

private:
    std::vector<std::string> words_;
    // Starts at 1 to skip the statement's name.
    std::size_t next_ = 1;
    const std::string& file_;
    int line_;
};

}  // namespace

Patch Read(std::string_view text, const std::string& file)
{
    Patch patch;
    // Always points at patch.layers.back(), reset after each push_back, because growing the vector
    // can move its elements.
    Layer* layer = nullptr;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // A comment is a word that starts with '#', so a sharp (C#6) is not one.
        for (std::size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1))
            if (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1]))) {
                // Everything from the '#' to the end of the line goes.
                line.erase(hash);
                break;
            }
        std::istringstream split(line);
        std::vector<std::string> tokens;
        // The >> split treats a trailing '\r' as whitespace, so CRLF lines read the same as LF
        // lines.
        for (std::string token; split >> token;)
            tokens.push_back(token);
        if (tokens.empty())
            continue;
        Words w(tokens, file, lineNumber);
        const std::string word = tokens[0];
        const auto inLayer = [&]() -> Layer& {
            if (!layer)
                w.Fail("'" + word + "' belongs to a layer; start one with 'layer NAME'");
            return *layer;
        };

        if (word == "seed") {
            // The cast drops any fraction, so 7.9 seeds as 7.
            patch.seed = static_cast<std::uint64_t>(w.Number("the seed", 0, 1e15));
        } else if (word == "peak") {
            patch.peakDb = w.Number("the peak (dBFS)", -40, 0);
        } else if (word == "reverb") {
            // A bare `reverb` turns it on with these values; the damping keeps the Patch's own
            // value unless it is given.
            patch.reverbMix = 0.25;
            patch.reverbDecay = 0.8;
            w.Settings({
                {"decay", &patch.reverbDecay, "the reverb's decay", 0.05, 4},
                {"mix", &patch.reverbMix, "the reverb's mix", 0, 1},
                {"damp", &patch.reverbDamp, "the reverb's damping", 0, 0.95}
            });
        } else if (word == "layer") {
            const std::string name = w.Take("a name");
            Layer fresh;
            // `at` and `for` are applied after `like` is read, so `layer b at 1 like a` copies a
            // but starts at 1.
            std::optional<double> at, hold;
            while (!w.Done()) {
                if (w.TakeIf("at")) {
                    at = w.Number("the start", 0, 30);
                } else if (w.TakeIf("for")) {
                    hold = w.Number("the time held", 0, 30);
                } else if (w.TakeIf("like")) {
                    const std::string model = w.Take("the name of an earlier layer");
                    bool found = false;
                    for (const Layer& earlier : patch.layers)
                        if (earlier.name == model) {
                            fresh = earlier;
                            found = true;
                        }
                    if (!found)
                        w.Fail("no earlier layer is called '" + model + "'");
                } else {
                    w.End();
                }
            }
            // The name is checked only after the options, so `like` may not name the layer being
            // defined, since that name is not yet in the list.
            for (const Layer& earlier : patch.layers)
                if (earlier.name == name)
                    w.Fail("a layer is already called '" + name + "' (line "
                           + std::to_string(earlier.line) + ")");
            fresh.name = name;
            fresh.line = lineNumber;
            if (at)
                fresh.at = *at;
            if (hold)
                fresh.hold = hold;
            patch.layers.push_back(fresh);
            layer = &patch.layers.back();
        } else if (word == "wave") {
            Layer& l = inLayer();
            static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                           {"square", Wave::Square},
                                                           {"saw", Wave::Saw},
                                                           {"triangle", Wave::Triangle},
                                                           {"noise", Wave::Noise}};
            const std::string kind = w.Take("sine, square, saw, triangle or noise");
            if (!waves.count(kind))
                w.Fail("'" + kind + "' is no wave: sine, square, saw, triangle or noise");
            l.wave = waves.at(kind);
            // The duty is optional and keeps the layer's own value (or the copied one) when left
            // out.
            if (w.TakeIf("duty"))
                l.duty = w.Number("the duty", 0.05, 0.95);
        } else if (word == "pitch") {
            // The range arguments are unused for a pitch; the glide is exponential unless `lin` is
            // given.
            inLayer().pitch = w.Glide("the pitch", true, 0, 0, true);
        } else if (word == "vibrato") {
            Layer& l = inLayer();
            w.Settings({
                {"rate", &l.vibratoRate, "the vibrato's rate", 0.1, 100},
                {"depth", &l.vibratoDepth, "the vibrato's depth (semitones)", 0, 24},
                {"delay", &l.vibratoDelay, "the vibrato's delay", 0, 10}
            });
        } else if (word == "fm") {
            Layer& l = inLayer();
            if (!w.TakeIf("ratio"))
                w.Fail("'fm' wants 'ratio R index I'");
            l.fmRatio = w.Number("the ratio", 0.01, 32);
            if (!w.TakeIf("index"))
                w.Fail("'fm' wants 'ratio R index I'");
            // The index is linear by default so it can glide to or from 0.
            l.fmIndex = w.Glide("the index", false, 0, 50, false);
        } else if (word == "filter") {
            Layer& l = inLayer();
            static const std::map<std::string, Pass> passes{
                {"lowpass", Pass::Low}, {"highpass", Pass::High}, {"bandpass", Pass::Band}};
            const std::string kind = w.Take("lowpass, highpass or bandpass");
            if (!passes.count(kind))
                w.Fail("'" + kind + "' is no filter: lowpass, highpass or bandpass");
            Filter filter;
            filter.pass = passes.at(kind);
            // A cutoff is always at least 10 Hz, so it can default to an exponential glide.
            filter.cutoff = w.Glide("the cutoff", false, 10, 20000, true);
            if (w.TakeIf("q"))
                filter.q = w.Number("the q", 0.1, 30);
            // Each `filter` line appends another filter, and they run in the order written.
            l.filters.push_back(filter);
        } else if (word == "env") {
            Layer& l = inLayer();
            // Under a millisecond the edge of a note clicks.
            w.Settings({
                {"attack", &l.attack, "the attack", 0.001, 10},
                {"decay", &l.decay, "the decay", 0, 10},
                {"sustain", &l.sustain, "the sustain", 0, 1},
                {"release", &l.release, "the release", 0.002, 10}
            });
        } else if (word == "tremolo") {
            Layer& l = inLayer();
            w.Settings({
                {"rate", &l.tremoloRate, "the tremolo's rate", 0.1, 200},
                {"depth", &l.tremoloDepth, "the tremolo's depth", 0, 1}
            });
        } else if (word == "gain") {
            inLayer().gainDb = w.Number("the gain (dB)", -60, 24);
        } else if (word == "pan") {
            inLayer().pan = w.Number("the pan", -1, 1);
            // Once any layer pans away from 0 the whole effect is stereo, even if a later layer
            // pans back.
            patch.stereo = patch.stereo || inLayer().pan != 0;
        } else if (word == "echo") {
            Layer& l = inLayer();
            l.echoMix = 0.5;
            w.Settings({
                {"time", &l.echoTime, "the echo's time", 0.01, 2},
                {"feedback", &l.echoFeedback, "the echo's feedback", 0, 0.9},
                {"mix", &l.echoMix, "the echo's mix", 0, 1}
            });
            // The time's lowest allowed value is 0.01, so 0 here means neither this line nor a
            // copied layer gave one.
            if (l.echoTime == 0)
                w.Fail("'echo' wants its 'time'");
        } else if (word == "repeat") {
            Layer& l = inLayer();
            const double count = w.Number("the count", 1, 200);
            // `repeat 2.5` fails; the count is checked as a double before it is converted to an
            // int.
            if (count != std::floor(count))
                w.Fail("the count is a whole number");
            l.repeats = static_cast<int>(count);
            if (!w.TakeIf("every"))
                w.Fail("'repeat' wants 'every SECONDS'");
            l.every = w.Number("the time between", 0.005, 10);
            w.Settings({
                {"jitter", &l.jitter, "the jitter", 0, 1},
                {"detune", &l.detune, "the detune (semitones)", 0, 24},
                {"fade", &l.fadeDb, "the fade (dB each)", 0, 60}
            });
        } else {
            w.Fail("'" + word + "' is not a statement of an effect");
        }
        w.End();
    }
    if (patch.layers.empty())
        throw Fault(file, std::max(lineNumber, 1), "an effect wants at least one layer");
    for (const Layer& l : patch.layers) {
        // Only noise may go without a pitch; pitched noise changes level once per cycle.
        if (l.wave != Wave::Noise && !l.pitch)
            throw Fault(file, l.line, "layer '" + l.name + "' has no pitch");
        // Checked here, before a typing slip asks for an hour of samples.
        const double echoes = l.echoTime * (l.echoFeedback > 0 ? std::log(1e-4) / std::log(l.echoFeedback) : 1);
        // Worked: at 1, 3 repeats every 0.5, held 0.2 and release 0.3 give 1 + 1 + 0.2 + 0.3,
        // which is 2.5 s before jitter and echoes.
        const double end = l.at + (l.repeats - 1) * l.every + l.jitter + l.Held() + l.release + echoes;
        if (end > kLongest)
            throw Fault(file, l.line, "layer '" + l.name + "' lasts until " + std::to_string(std::lround(end))
                                          + " s; an effect lasts " + std::to_string(std::lround(kLongest))
                                          + " s at most");
    }
    return patch;
}

Patch ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        throw Fault(path, 1, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Read(text.str(), path);
}

}  // namespace bramble::sfx
