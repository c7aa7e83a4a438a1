// Writes a piece of the game's music, kept as text (docs/score.md), as a
// Standard MIDI File for the synthesizer to play.
//   score IN.score OUT.mid
// A fault stops it with "IN.score:LINE: what is wrong" and status 1. A
// loop is written twice over, so that the synthesizer's echo of its end
// rings into its second start; the line "loop START LENGTH" on standard
// output says which samples (at 44100 Hz) are one round of it, and the
// build keeps those alone.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 1920 ticks to a whole note, divisible by 1, 2, 4, 8, 16 and 32 as well as by 3, 6, 12 and 24, so
// every length ReadLength names is a whole number of ticks.
constexpr int kTicksPerQuarter = 480;
constexpr int kWhole = 4 * kTicksPerQuarter;
constexpr int kSampleRate = 44100;
// The synthesizer starts notes on blocks of 64 samples, on a clock of whole
// milliseconds: a round of a loop that is a whole number of 0.64 s
// (28224 samples, a whole number of both) starts its second time on the very
// sample its first did, so the two halves of the seam are one sound.
constexpr int kLoopGrain = 28224;

// General MIDI's programs, in order, by the names a score uses.
constexpr std::array<const char*, 128> kPrograms = {
    "acoustic-grand-piano", "bright-acoustic-piano", "electric-grand-piano", "honky-tonk-piano",
    "electric-piano-1", "electric-piano-2", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music-box", "vibraphone", "marimba", "xylophone", "tubular-bells", "dulcimer",
    "drawbar-organ", "percussive-organ", "rock-organ", "church-organ", "reed-organ", "accordion", "harmonica",
    "tango-accordion",
    "nylon-guitar", "steel-guitar", "jazz-guitar", "clean-guitar", "muted-guitar", "overdriven-guitar",
    "distortion-guitar", "guitar-harmonics",
    "acoustic-bass", "fingered-bass", "picked-bass", "fretless-bass", "slap-bass-1", "slap-bass-2",
    "synth-bass-1", "synth-bass-2",
    "violin", "viola", "cello", "contrabass", "tremolo-strings", "pizzicato-strings", "orchestral-harp", "timpani",
    "string-ensemble-1", "string-ensemble-2", "synth-strings-1", "synth-strings-2", "choir-aahs", "voice-oohs",
    "synth-voice", "orchestra-hit",
    "trumpet", "trombone", "tuba", "muted-trumpet", "french-horn", "brass-section", "synth-brass-1", "synth-brass-2",
    "soprano-sax", "alto-sax", "tenor-sax", "baritone-sax", "oboe", "english-horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan-flute", "blown-bottle", "shakuhachi", "whistle", "ocarina",
    "square-lead", "sawtooth-lead", "calliope-lead", "chiff-lead", "charang-lead", "voice-lead", "fifths-lead",
    "bass-lead",
    "new-age-pad", "warm-pad", "polysynth-pad", "choir-pad", "bowed-pad", "metallic-pad", "halo-pad", "sweep-pad",
    "rain-fx", "soundtrack-fx", "crystal-fx", "atmosphere-fx", "brightness-fx", "goblins-fx", "echoes-fx",
    "sci-fi-fx",
    "sitar", "banjo", "shamisen", "koto", "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle-bell", "agogo", "steel-drums", "woodblock", "taiko-drum", "melodic-tom", "synth-drum", "reverse-cymbal",
    "guitar-fret-noise", "breath-noise", "seashore", "bird-tweet", "telephone-ring", "helicopter", "applause",
    "gunshot",
};

// The drum kit's keys (channel 10) that a drums part names.
const std::map<std::string, int> kDrums = {
    {"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"floor-tom", 41}, {"hat", 42},
    {"pedal-hat", 44}, {"low-tom", 45}, {"open-hat", 46}, {"mid-tom", 47}, {"high-tom", 50},
    {"crash", 49}, {"ride", 51}, {"ride-bell", 53}, {"tambourine", 54}, {"cowbell", 56},
    {"cabasa", 69}, {"maracas", 70}, {"claves", 75}, {"woodblock", 76}, {"low-woodblock", 77},
    {"mute-triangle", 80}, {"triangle", 81},
};

// Dynamics, as note velocities.
const std::map<std::string, int> kDynamics = {
    {"ppp", 25}, {"pp", 38}, {"p", 52}, {"mp", 66}, {"mf", 80}, {"f", 96}, {"ff", 112}, {"fff", 124},
};

// Thrown by every reader with the source line it concerns; main2 catches it and prints it as
// "IN.score:LINE: what".
struct Fault {
    int line;
    std::string what;
};

// Start and end are straight ticks; swing is applied only when the file is written.
struct Note {
    int start;  // ticks
    int end;    // ticks
    int key;
    int velocity;
};

// The settings come from its "part" line; the fields after notes are the reading state, carried
// from one music line of the part to the next.
struct Part {
    std::string name;
    int line = 0;
    int program = 0;
    int channel = 0;  // 0..15
    bool drums = false;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    // What it plays, while it is read.
    std::vector<Note> notes;
    // The tick where the next note or rest begins.
    int time = 0;
    // Where the bar being read began, so that EndBar can measure it.
    int barStart = 0;
    // Counted from 1, used only in fault messages.
    int bar = 1;
    // Kept from the last pitch that named an octave, and used by pitches that name none.
    int octave = 4;
    // Kept from the last "/N"; a quarter by default.
    int length = kWhole / 4;
    // Set by "!" dynamics and used by every note after.
    int velocity = 80;
    // The index into notes lets Play lengthen the held note instead of starting a new one.
    std::map<int, size_t> tied;  // key -> its note, held over by "~"
    int repeatFrom = -1;         // where "|:" stood, in notes and ticks
    size_t repeatNote = 0;
    int repeatLine = 0;
};

struct Piece {
    int tempo = 120;  // quarters a minute
    int meterTop = 4;
    int meterBottom = 4;
    bool loop = false;
    // Read as a whole number of seconds, 0 to 20; a loop ignores it and rings on for one second.
    double tail = 2.0;  // seconds the last notes ring on
    int swing = 50;     // where the second eighth of a beat falls, in per cent
    std::vector<Part> parts;
};

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// At most 9 characters, so std::stoi cannot overflow; one leading sign is allowed, but a sign
// alone is refused.
std::optional<int> Number(const std::string& s)
{
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size())
        return std::nullopt;
    for (size_t j = i; j < s.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(s[j])))
            return std::nullopt;
    return std::stoi(s);
}

int MeterLength(const Piece& piece)
{
    // 4/4 gives 1920 ticks; 3/4 and 6/8 both give 1440.
    return kWhole * piece.meterTop / piece.meterBottom;
}

std::string Fraction(int ticks)
{
    // 720 ticks: gcd(720, 1920) = 240, so "3/8".
    int top = ticks, bottom = kWhole;
    const int g = std::gcd(top, bottom);
    return std::to_string(top / g) + "/" + std::to_string(bottom / g);
}

void ReadPart(Piece& piece, const std::vector<std::string>& words, int line)
{
    if (words.size() < 3)
        throw Fault{line, "a part wants a name and an instrument: part NAME INSTRUMENT [channel=N] ..."};
    Part part;
    part.name = words[1];
    part.line = line;
    for (const Part& other : piece.parts)
        if (other.name == part.name)
            throw Fault{line, "part " + part.name + " is named twice (line " + std::to_string(other.line) + ")"};
    const std::string instrument = Lower(words[2]);
    // Drums always take channel 10, index 9.
    if (instrument == "drums") {
        part.drums = true;
        part.channel = 9;
    } else if (auto n = Number(instrument); n && *n >= 1 && *n <= 128) {
        part.program = *n - 1;
    } else {
        auto it = std::find(kPrograms.begin(), kPrograms.end(), instrument);
        if (it == kPrograms.end())
            throw Fault{line, "unknown instrument '" + words[2] + "'"};
        part.program = static_cast<int>(it - kPrograms.begin());
    }
    // The lowest channel no earlier part took, skipping 9: after parts on 0 and 1 this is 2. When
    // all 15 are taken it stays -1, and the part fails below unless it names a channel.
    if (!part.drums) {
        // The next channel free, leaving out the drums' own.
        std::vector<bool> used(16, false);
        for (const Part& other : piece.parts)
            used[other.channel] = true;
        used[9] = true;
        part.channel = -1;
        for (int c = 0; c < 16 && part.channel < 0; ++c)
            if (!used[c])
                part.channel = c;
    }
    for (size_t i = 3; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        const std::string key = words[i].substr(0, eq);
        // Without "=" the value is empty, so within() throws for any known key.
        const auto value = eq == std::string::npos ? std::nullopt : Number(words[i].substr(eq + 1));
        auto within = [&](int low, int high) {
            if (!value || *value < low || *value > high)
                throw Fault{line, key + " wants a number from " + std::to_string(low) + " to "
                                      + std::to_string(high) + ", not '" + words[i] + "'"};
            return *value;
        };
        if (key == "channel") {
            // Written from 1 to 16, kept from 0 to 15.
            part.channel = within(1, 16) - 1;
            // Channel 10 is refused to a melodic part, and a drums part may name no other.
            if ((part.channel == 9) != part.drums)
                throw Fault{line, "channel 10 is the drums' alone"};
        } else if (key == "volume") {
            part.volume = within(0, 127);
        } else if (key == "pan") {
            // Shifts -64..63 to 0..127, so pan=0 gives 64, the middle.
            part.pan = within(-64, 63) + 64;
        } else if (key == "reverb") {
            part.reverb = within(0, 127);
        } else if (key == "chorus") {
            part.chorus = within(0, 127);
        } else {
            throw Fault{line, "unknown setting '" + words[i] + "' (channel, volume, pan, reverb, chorus)"};
        }
    }
    if (part.channel < 0)
        throw Fault{line, "no channel left for part " + part.name};
    piece.parts.push_back(part);
}

// A duration after "/": a note of 1/N of a whole, with dots.
int ReadLength(const std::string& token, size_t& i, int line)
{
    // i stands just past the "/"; on return it stands past the digits and dots.
    size_t j = i;
    while (j < token.size() && std::isdigit(static_cast<unsigned char>(token[j])))
        ++j;
    const auto n = Number(token.substr(i, j - i));
    // N must divide kWhole, so that the note is a whole number of ticks.
    if (!n || *n <= 0 || kWhole % *n != 0)
        throw Fault{line, "bad length in '" + token + "' (1, 2, 4, 8, 16, 32; 3, 6, 12, 24 for triplets)"};
    int length = kWhole / *n;
    int dot = length;
    // Each dot adds half of what the last one added: "/4." is 480 + 240 = 720 ticks. A dot is
    // refused once the half would not be whole; "/32" (60) takes two dots, 90 then 105, but not a
    // third.
    for (; j < token.size() && token[j] == '.'; ++j) {
        if (dot % 2)
            throw Fault{line, "too many dots in '" + token + "'"};
        dot /= 2;
        length += dot;
    }
    i = j;
    return length;
}

// One pitch, "c#4", "bb", "e" (the last octave), or a drum's name.
int ReadPitch(Part& part, const std::string& text, const std::string& token, int line)
{
    if (part.drums) {
        auto it = kDrums.find(Lower(text));
        if (it == kDrums.end())
            throw Fault{line, "unknown drum '" + text + "' in '" + token + "'"};
        return it->second;
    }
    // Semitones above C of a to g.
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    const std::string t = Lower(text);
    if (t.empty() || t[0] < 'a' || t[0] > 'g')
        throw Fault{line, "bad note '" + token + "'"};
    int key = steps[t[0] - 'a'];
    size_t i = 1;
    // Any number of "#" and "b" may follow; "bb" is B flat, 11 - 1 = 10.
    for (; i < t.size() && (t[i] == '#' || t[i] == 'b'); ++i)
        key += t[i] == '#' ? 1 : -1;
    if (i < t.size()) {
        const auto octave = Number(t.substr(i));
        // The octave must be bare digits from 0 to 9, and it becomes the part's octave for the
        // pitches after.
        if (!octave || *octave < 0 || *octave > 9 || t[i] == '-' || t[i] == '+')
            throw Fault{line, "bad note '" + token + "'"};
        part.octave = *octave;
    }
    // Octave 4 starts at 60: "c4" is 60, "a4" 69, and "g#9" is 128, refused.
    key += 12 * (part.octave + 1);
    if (key < 0 || key > 127)
        throw Fault{line, "note '" + token + "' is out of range"};
    return key;
}

void EndBar(const Piece& piece, Part& part, int line)
{
    // A bar of length 0 (a bar line at the start, or right after another) is neither checked nor
    // counted.
    const int length = part.time - part.barStart;
    if (length != 0 && length != MeterLength(piece))
        throw Fault{line, "bar " + std::to_string(part.bar) + " of part " + part.name + " is " + Fraction(length)
                              + " long, the meter wants " + std::to_string(piece.meterTop) + "/"
                              + std::to_string(piece.meterBottom)};
    if (length != 0)
        ++part.bar;
    part.barStart = part.time;
}

void Play(Part& part, const std::vector<int>& keys, int length, bool tie, int gate, int accent, int line,
          const std::string& token)
{
    // The keys this token ties over, which become the part's tied set.
    std::map<int, size_t> held;
    for (int key : keys) {
        auto it = part.tied.find(key);
        size_t index;
        // A tied key extends the note already held, keeping its start and velocity, and starts no
        // new note.
        if (it != part.tied.end()) {
            index = it->second;
            part.notes[index].end = part.time + length;
            part.tied.erase(it);
        } else {
            index = part.notes.size();
            part.notes.push_back({part.time, part.time + length, key, std::min(127, part.velocity + accent)});
        }
        // A tied note keeps its full length, so that it meets its continuation. An untied one ends
        // at gate per cent, at least one tick: a quarter at 90 is 432 ticks, at 45 it is 216.
        if (tie)
            held[key] = index;
        else
            part.notes[index].end = part.time + std::max(1, length * gate / 100);
    }
    // Every key tied by the last token must appear again in this one; a rest has no keys, so it
    // fails on any tie.
    if (!part.tied.empty())
        throw Fault{line, "a tie leads nowhere: '" + token + "' does not hold the tied note"};
    part.tied = held;
    part.time += length;
}

// The words of a line of music, a chord's pitches ("[c4 e g]/2") one word.
std::vector<std::string> Tokens(const std::string& text, int line)
{
    // Words from "[" to "]" are joined with commas: "[c4 e g]/2" becomes "[c4,e,g]/2".
    std::vector<std::string> tokens;
    bool open = false;
    for (const std::string& w : Words(text)) {
        if (open)
            tokens.back() += "," + w;
        else
            tokens.push_back(w);
        if (w.find('[') != std::string::npos)
            open = true;
        if (w.find(']') != std::string::npos)
            open = false;
    }
    if (open)
        throw Fault{line, "a chord wants its ']' on the same line: '" + tokens.back() + "'"};
    return tokens;
}

void ReadMusic(Piece& piece, Part& part, const std::string& text, int line)
{
    for (const std::string& token : Tokens(text, line)) {
        if (token == "|") {
            EndBar(piece, part, line);
        } else if (token == "|:") {
            EndBar(piece, part, line);
            // Marks the repeat's start after closing the bar, in ticks and in notes.
            part.repeatFrom = part.time;
            part.repeatNote = part.notes.size();
            part.repeatLine = line;
        } else if (token.rfind(":|", 0) == 0) {
            EndBar(piece, part, line);
            int times = 2;
            if (token.size() > 2) {
                const auto n = Number(token.substr(2));
                if (!n || *n < 2 || *n > 16)
                    throw Fault{line, "bad repeat '" + token + "' (:| twice, :|3 three times...)"};
                times = *n;
            }
            if (!part.tied.empty())
                throw Fault{line, "a tie runs into a repeat"};
            // Without "|:", the repeat runs from the part's start.
            const int from = part.repeatFrom < 0 ? 0 : part.repeatFrom;
            const size_t first = part.repeatFrom < 0 ? 0 : part.repeatNote;
            const int span = part.time - from;
            // Copied first, because appending to notes while reading from it could invalidate the
            // iterators.
            const std::vector<Note> body(part.notes.begin() + static_cast<long>(first), part.notes.end());
            for (int k = 1; k < times; ++k)
                for (Note n : body) {
                    n.start += k * span;
                    n.end += k * span;
                    part.notes.push_back(n);
                }
            part.time += (times - 1) * span;
            // span is whole bars, each checked by EndBar, so the bar count moves on by whole bars.
            part.bar += (times - 1) * (span / MeterLength(piece));
            part.barStart = part.time;
            // Reset, so a later ":|" without a new "|:" repeats from the part's start, earlier
            // repeats included.
            part.repeatFrom = -1;
        } else if (token[0] == '!') {
            // A dynamic's name or a velocity from 1 to 127.
            const std::string d = Lower(token.substr(1));
            if (auto it = kDynamics.find(d); it != kDynamics.end())
                part.velocity = it->second;
            else if (auto n = Number(d); n && *n >= 1 && *n <= 127)
                part.velocity = *n;
            else
                throw Fault{line, "bad dynamic '" + token + "' (!pp !p !mp !mf !f !ff, or !1 to !127)"};
        } else {
            // A note, a chord or a rest, then "/length", dots, "~" tie,
            // "'" short, "^" accent, in that order.
            std::vector<int> keys;
            size_t i = 0;
            if (token[0] == '[') {
                const auto close = token.find(']');
                std::string inside = token.substr(1, close - 1);
                std::replace(inside.begin(), inside.end(), ',', ' ');
                for (const std::string& p : Words(inside))
                    keys.push_back(ReadPitch(part, p, token, line));
                if (keys.empty())
                    throw Fault{line, "an empty chord: '" + token + "'"};
                // Past the "]", where the length and marks begin.
                i = close + 1;
            } else {
                // The pitch runs up to the first "/", "~", "'" or "^"; "r" is a rest, which has no
                // keys but still takes its length.
                const size_t end = token.find_first_of("/~'^");
                const std::string pitch = token.substr(0, end);
                if (Lower(pitch) != "r")
                    keys.push_back(ReadPitch(part, pitch, token, line));
                i = end == std::string::npos ? token.size() : end;
            }
            if (i < token.size() && token[i] == '/') {
                ++i;
                // The length stays in force for the tokens after.
                part.length = ReadLength(token, i, line);
            }
            bool tie = false;
            int gate = 90, accent = 0;
            for (; i < token.size(); ++i) {
                // "~" on a rest is refused, since it falls through to the fault.
                if (token[i] == '~' && !keys.empty())
                    tie = true;
                else if (token[i] == '\'')
                    gate = 45;
                else if (token[i] == '^')
                    accent = 18;
                else
                    throw Fault{line, "bad note '" + token + "'"};
            }
            // The accent of 18 is added to the velocity in Play and capped at 127.
            Play(part, keys, part.length, tie, gate, accent, line, token);
        }
    }
}

// Settings come first; a line whose first word ends in ":" is music for the part of that name.
// "part" lines may follow music, but no other setting may.
Piece Read(std::istream& in)
{
    Piece piece;
    std::string raw;
    int line = 0;
    bool music = false;
    while (std::getline(in, raw)) {
        ++line;
        // A comment is a word that starts with "#"; "f#4" is a note.
        size_t hash = 0;
        // A "#" begins a comment only at the start of the line or after white space: in "c4 f#4 #
        // x" the cut falls at the third "#".
        while ((hash = raw.find('#', hash)) != std::string::npos && hash > 0
               && !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
            ++hash;
        const std::string text = raw.substr(0, hash);
        const auto words = Words(text);
        if (words.empty())
            continue;
        const auto colon = words[0].back() == ':' ? words[0].size() - 1 : std::string::npos;
        if (colon != std::string::npos) {
            const std::string name = words[0].substr(0, colon);
            auto it = std::find_if(piece.parts.begin(), piece.parts.end(),
                                   [&](const Part& p) { return p.name == name; });
            if (it == piece.parts.end())
                throw Fault{line, "no part named '" + name + "'"};
            music = true;
            // The music is all the text after the first colon.
            ReadMusic(piece, *it, text.substr(text.find(':') + 1), line);
            continue;
        }
        const std::string& word = words[0];
        if (music && word != "part")
            throw Fault{line, "'" + word + "' belongs before the music"};
        auto one = [&](int low, int high) {
            const auto n = words.size() == 2 ? Number(words[1]) : std::nullopt;
            if (!n || *n < low || *n > high)
                throw Fault{line, word + " wants one number from " + std::to_string(low) + " to "
                                      + std::to_string(high)};
            return *n;
        };
        if (word == "tempo") {
            piece.tempo = one(20, 300);
        } else if (word == "meter") {
            const auto slash = words.size() == 2 ? words[1].find('/') : std::string::npos;
            const auto top = slash == std::string::npos ? std::nullopt : Number(words[1].substr(0, slash));
            const auto bottom = slash == std::string::npos ? std::nullopt : Number(words[1].substr(slash + 1));
            if (!top || !bottom || *top < 1 || *top > 16 || (*bottom != 2 && *bottom != 4 && *bottom != 8))
                throw Fault{line, "meter wants a time like 3/4 or 6/8"};
            piece.meterTop = *top;
            piece.meterBottom = *bottom;
        } else if (word == "loop") {
            if (words.size() != 1)
                throw Fault{line, "loop stands alone on its line"};
            piece.loop = true;
        } else if (word == "tail") {
            piece.tail = one(0, 20);
        } else if (word == "swing") {
            piece.swing = one(50, 75);
        } else if (word == "part") {
            ReadPart(piece, words, line);
        } else {
            throw Fault{line, "unknown word '" + word + "'"};
        }
    }
    if (piece.parts.empty())
        throw Fault{line, "no parts"};
    // Every part must be as long as the first.
    int length = -1;
    for (Part& part : piece.parts) {
        // Closes each part's last bar; after a closing "|" it finds length 0 and does nothing.
        EndBar(piece, part, line);
        if (!part.tied.empty())
            throw Fault{line, "part " + part.name + " ends on a tie"};
        if (part.repeatFrom >= 0)
            throw Fault{part.repeatLine, "a repeat of part " + part.name + " is never closed with :|"};
        if (part.time == 0)
            throw Fault{part.line, "part " + part.name + " plays nothing"};
        if (length >= 0 && part.time != length)
            throw Fault{part.line, "part " + part.name + " is " + Fraction(part.time) + " long, part "
                                       + piece.parts[0].name + " " + Fraction(length)};
        length = part.time;
    }
    return piece;
}

// The writing.

void Variable(std::string& out, uint32_t n)
{
    // A MIDI variable-length number: seven bits a byte, the high bit set on every byte but the
    // last, built low group first and then written in reverse. 480 gives 0x83 0x60 (3 × 128 + 96).
    char bytes[5];
    int count = 0;
    bytes[count++] = static_cast<char>(n & 0x7f);
    while (n >>= 7)
        bytes[count++] = static_cast<char>((n & 0x7f) | 0x80);
    while (count)
        out += bytes[--count];
}

// Big-endian, the given number of low bytes.
void Big(std::string& out, uint32_t n, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((n >> (8 * i)) & 0xff);
}

struct Event {
    int tick;
    int order;  // at one tick: settings, then notes ending, then notes starting
    std::string bytes;
};

std::string Track(std::vector<Event> events, int end)
{
    // A stable sort, so events of equal tick and order keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int now = 0;
    for (const Event& e : events) {
        // Each event carries the ticks since the one before.
        Variable(body, static_cast<uint32_t>(e.tick - now));
        body += e.bytes;
        now = e.tick;
    }
    // A last delta carries the track to end, where the end-of-track meta event closes it.
    Variable(body, static_cast<uint32_t>(std::max(0, end - now)));
    body += "\xff\x2f";
    body += '\0';
    std::string track = "MTrk";
    // The chunk's length, counting the body alone.
    Big(track, static_cast<uint32_t>(body.size()), 4);
    return track + body;
}

std::string Message(int status, int a, int b)
{
    return {static_cast<char>(status), static_cast<char>(a), static_cast<char>(b)};
}

// Swing: the second eighth of each beat falls late.
int Swung(const Piece& piece, int tick)
{
    // At 50 per cent the times are left as they are.
    if (piece.swing == 50)
        return tick;
    // The beat's start stays fixed; the first half of the beat is stretched to late and the second
    // squeezed into the rest. At 66 per cent, late is 316 ticks: tick 240 goes to 316, 120 to 158,
    // 360 to 398.
    const int beat = tick - tick % kTicksPerQuarter, within = tick % kTicksPerQuarter;
    const int half = kTicksPerQuarter / 2, late = kTicksPerQuarter * piece.swing / 100;
    return beat + (within < half ? within * late / half : late + (within - half) * (kTicksPerQuarter - late) / half);
}

int main2(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: score IN.score OUT.mid\n");
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream in(source);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
        return 1;
    }
    Piece piece;
    try {
        piece = Read(in);
    } catch (const Fault& fault) {
        std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), fault.line, fault.what.c_str());
        return 1;
    }
    // One round's length; Read made every part this long.
    const int body = piece.parts[0].time;
    // A loop's round is a whole number of the synthesizer's grains: the
    // tempo bends by a hair (under one per cent on a 30 s loop) to fit.
    double microsPerQuarter = 60e6 / piece.tempo;
    long period = 0;
    if (piece.loop) {
        // The round in samples at the written tempo. At 120, 16 bars of 4/4 are 64 quarters, 32 s,
        // 1411200 samples, exactly 50 grains, so the tempo stays.
        const double samples = static_cast<double>(body) / kTicksPerQuarter * microsPerQuarter * 1e-6 * kSampleRate;
        // The nearest whole number of grains, at least one.
        period = std::max(1L, std::lround(samples / kLoopGrain)) * kLoopGrain;
        // The tempo that makes the round last exactly period samples.
        microsPerQuarter = static_cast<double>(period) / kSampleRate * 1e6 * kTicksPerQuarter / body;
    }
    // The tempo event holds whole microseconds per quarter.
    const int tempo = static_cast<int>(std::lround(microsPerQuarter));
    const int rounds = piece.loop ? 2 : 1;
    // Seconds to ticks: 2 s at 500000 µs a quarter is 4 quarters, 1920 ticks.
    const int tailTicks = static_cast<int>(std::lround((piece.loop ? 1.0 : piece.tail) * 1e6 / tempo * kTicksPerQuarter));
    const int end = rounds * body + tailTicks;

    // Format 1, one track for tempo and meter plus one per part, 480 ticks a quarter.
    std::string file = "MThd";
    Big(file, 6, 4);
    Big(file, 1, 2);
    Big(file, static_cast<uint32_t>(piece.parts.size() + 1), 2);
    Big(file, kTicksPerQuarter, 2);

    std::vector<Event> conductor;
    conductor.push_back({0, 0, std::string("\xff\x51\x03", 3)});
    Big(conductor.back().bytes, static_cast<uint32_t>(tempo), 3);
    // The time signature event stores the lower number as a power of two: 4 gives 2, 8 gives 3.
    int log2 = 0;
    for (int b = piece.meterBottom; b > 1; b /= 2)
        ++log2;
    conductor.push_back({0, 0, std::string("\xff\x58\x04", 3) + static_cast<char>(piece.meterTop)
                                   + static_cast<char>(log2) + static_cast<char>(24) + static_cast<char>(8)});
    file += Track(conductor, end);

    for (const Part& part : piece.parts) {
        std::vector<Event> events;
        const int ch = part.channel;
        // A drums part sends no program change.
        if (!part.drums)
            events.push_back({0, 0, std::string{static_cast<char>(0xc0 | ch), static_cast<char>(part.program)}});
        // Controllers 7, 10, 91 and 93 carry the part's volume, pan, reverb and chorus.
        events.push_back({0, 0, Message(0xb0 | ch, 7, part.volume)});
        events.push_back({0, 0, Message(0xb0 | ch, 10, part.pan)});
        events.push_back({0, 0, Message(0xb0 | ch, 91, part.reverb)});
        events.push_back({0, 0, Message(0xb0 | ch, 93, part.chorus)});
        // A loop's notes are written a second time, one round later.
        for (int round = 0; round < rounds; ++round)
            for (const Note& n : part.notes) {
                const int offset = round * body;
                // Note-offs have order 1 and note-ons 2, so a key that ends and starts again on
                // one tick is released before it is struck again.
                events.push_back({offset + Swung(piece, n.start), 2, Message(0x90 | ch, n.key, n.velocity)});
                events.push_back({offset + Swung(piece, n.end), 1, Message(0x80 | ch, n.key, 0)});
            }
        file += Track(events, end);
    }
    // Binary, so the bytes go out unchanged.
    std::ofstream out(argv[2], std::ios::binary);
    out << file;
    if (!out.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    if (piece.loop)
        std::printf("loop %ld %ld\n", period, period);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    return main2(argc, argv);
}
