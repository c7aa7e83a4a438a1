#include "sound/sound_player.h"

#include <QFile>
#include <QLibrary>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace bramble {

namespace {

QPointer<SoundPlayer> theRun;

// SDL2_mixer is opened at the first sound heard, not linked to the
// program: it brings SDL and its sound drivers with it, which a player
// with the sound off never pays for, and a machine without it still plays.
#define BRAMBLE_MIX_CALLS(X)                                                                                \
    X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(ReserveChannels) X(LoadWAV_RW) X(FreeChunk)            \
    X(PlayChannelTimed) X(HaltChannel) X(Volume) X(VolumeChunk) X(Playing) X(SetPostMix)
// SDL itself, which the mixer brought with it.
#define BRAMBLE_SDL_AUDIO_CALLS(X) X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(RWFromConstMem) X(GetError)

struct Mixer {
#define BRAMBLE_MIX_POINTER(name) decltype(&Mix_##name) name = nullptr;
    BRAMBLE_MIX_CALLS(BRAMBLE_MIX_POINTER)
#undef BRAMBLE_MIX_POINTER
    struct {
#define BRAMBLE_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
        BRAMBLE_SDL_AUDIO_CALLS(BRAMBLE_SDL_POINTER)
#undef BRAMBLE_SDL_POINTER
    } sdl;
};

const Mixer* LoadMixer()
{
    static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
        QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
        QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
        if (!mixer.load() || !sdl.load())
            return std::nullopt;
        Mixer m;
        bool all = true;
#define BRAMBLE_MIX_RESOLVE(name)                                                   \
    m.name = reinterpret_cast<decltype(m.name)>(mixer.resolve("Mix_" #name));       \
    all = all && m.name;
        BRAMBLE_MIX_CALLS(BRAMBLE_MIX_RESOLVE)
#undef BRAMBLE_MIX_RESOLVE
#define BRAMBLE_SDL_RESOLVE(name)                                                   \
    m.sdl.name = reinterpret_cast<decltype(m.sdl.name)>(sdl.resolve("SDL_" #name)); \
    all = all && m.sdl.name;
        BRAMBLE_SDL_AUDIO_CALLS(BRAMBLE_SDL_RESOLVE)
#undef BRAMBLE_SDL_RESOLVE
        return all ? std::optional<Mixer>(m) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

// Once the device is open, the mixer is there.
const Mixer& mix() { return *LoadMixer(); }

Mix_Chunk* chunkOf(void* chunk) { return static_cast<Mix_Chunk*>(chunk); }

// Both ears hear the whole mix: each frame's two samples, averaged. Runs on
// the mixer's own thread, after every channel is mixed.
void FoldToMono(void*, Uint8* stream, int bytes)
{
    auto* samples = reinterpret_cast<Sint16*>(stream);
    for (int i = 0; i + 1 < bytes / 2; i += 2) {
        const auto both = static_cast<Sint16>((samples[i] + samples[i + 1]) / 2);
        samples[i] = samples[i + 1] = both;
    }
}

// ALSA's library writes every step of a failed search for a device to
// stderr; SDL looks there when nothing else plays. The game says it once,
// in a line of its own (below): the library is told to keep quiet first.
void SayNothing(const char*, int, const char*, int, const char*, ...) {}
void HushAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    QLibrary alsa(QStringLiteral("asound"), 2);
    if (auto set = reinterpret_cast<int (*)(Handler)>(alsa.resolve("snd_lib_error_set_handler")))
        set(SayNothing);
}

// The game has nothing to say about sound on a normal run: only this,
// once, when it can make none; it never looks again.
void SayNoSound(const QString& why)
{
    std::fprintf(stderr, "bramblecap: no sound (%s); the game plays on silently\n", qPrintable(why));
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent)
{
    if (!theRun)
        theRun = this;
    ramp_.setInterval(20);
    connect(&ramp_, &QTimer::timeout, this, &SoundPlayer::ramp);
}

SoundPlayer::~SoundPlayer() { closeDevice(); }

SoundPlayer* SoundPlayer::ofTheRun() { return theRun; }

void SoundPlayer::setPreferences(Preferences* preferences)
{
    if (preferences_)
        disconnect(preferences_, nullptr, this, nullptr);
    preferences_ = preferences;
    if (preferences_)
        connect(preferences_, &Preferences::changed, this, &SoundPlayer::follow);
    follow(Preferences::Choice::Muted);
}

bool SoundPlayer::heard(Sound sound) const
{
    if (!preferences_)
        return true;
    return preferences_->heard(sound);
}

int SoundPlayer::level(Sound sound) const
{
    if (!heard(sound))
        return 0;
    const int percent = preferences_ ? preferences_->volume(sound) : Preferences::kMostVolume;
    // Loudness is heard by ratios: half way down the scale is a quarter of
    // the amplitude, some 12 dB under the top, not a barely quieter 6.
    const double share = percent / double(Preferences::kMostVolume);
    return std::clamp(static_cast<int>(std::lround(MIX_MAX_VOLUME * share * share)), share > 0 ? 1 : 0, MIX_MAX_VOLUME);
}

int SoundPlayer::channelVolume(int channel) const { return open_ ? mix().Volume(channel, -1) : -1; }

bool SoundPlayer::playing(int channel) const { return open_ && mix().Playing(channel) != 0; }

bool SoundPlayer::openDevice()
{
    if (open_)
        return true;
    if (absent_)
        return false;
    const Mixer* mixer = LoadMixer();
    if (!mixer) {
        absent_ = true;
        SayNoSound(QStringLiteral("SDL2_mixer cannot be loaded"));
        return false;
    }
    // SDL must not take over the program's signals; the desktop's mixer
    // shows the game by its name.
    mixer->sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    mixer->sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Bramblecap");
    HushAlsa();
    if (mixer->sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        absent_ = true;
        SayNoSound(QString::fromUtf8(mixer->sdl.GetError()));
        return false;
    }
    if (mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        absent_ = true;
        SayNoSound(QString::fromUtf8(mixer->sdl.GetError()));
        mixer->sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    mixer->AllocateChannels(kChannels);
    // Effects never take the music's channels nor the sting's.
    mixer->ReserveChannels(kStingChannel + 1);
    applyMono();
    return true;
}

void SoundPlayer::closeDevice()
{
    ramp_.stop();
    current_ = -1;
    looping_.clear();
    onChannel_ = {};
    fade_ = fadeTo_ = {};
    stingPlaying_ = false;
    duck_ = duckTo_ = holds_ > 0 ? kDucked : 1;
    if (!open_)
        return;
    mix().HaltChannel(-1);
    for (void* chunk : std::as_const(chunks_))
        mix().FreeChunk(chunkOf(chunk));
    chunks_.clear();
    mix().SetPostMix(nullptr, nullptr);
    mix().CloseAudio();
    mix().sdl.QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void* SoundPlayer::chunk(const QString& name)
{
    if (const auto found = chunks_.constFind(name); found != chunks_.constEnd())
        return *found;
    QFile file(folder_ + name + QLatin1String(".ogg"));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Decoded whole, from the bytes read: the data file is no file the
    // mixer could open itself. A sound that cannot be read stays silent.
    Mix_Chunk* decoded = nullptr;
    if (!bytes.isEmpty())
        decoded = mix().LoadWAV_RW(mix().sdl.RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1);
    chunks_.insert(name, decoded);
    return decoded;
}

void SoundPlayer::play(const SoundCue& sound)
{
    switch (sound.kind) {
    case SoundKind::Music:
        music_ = sound.name;
        if (heard(Sound::Music) && openDevice())
            startLoop();
        return;
    case SoundKind::Sting: {
        if (!heard(Sound::Music) || !openDevice())
            return;
        Mix_Chunk* played = chunkOf(chunk(sound.name));
        if (!played)
            return;
        mix().VolumeChunk(played, level(Sound::Music));
        mix().PlayChannelTimed(kStingChannel, played, 0, -1);
        stingPlaying_ = true;
        duckTo_ = kDucked;
        startRamp();
        return;
    }
    case SoundKind::Effect: {
        if (!heard(Sound::Effects) || !openDevice())
            return;
        Mix_Chunk* played = chunkOf(chunk(sound.name));
        if (!played)
            return;
        mix().VolumeChunk(played, level(Sound::Effects));
        mix().PlayChannelTimed(-1, played, 0, -1);
        return;
    }
    }
}

void SoundPlayer::startLoop()
{
    if (!open_ || (current_ >= 0 && looping_ == music_))
        return;
    const int old = current_;
    Mix_Chunk* loop = music_.isEmpty() ? nullptr : chunkOf(chunk(music_));
    if (old >= 0)
        fadeTo_[static_cast<std::size_t>(old)] = 0;
    current_ = -1;
    looping_.clear();
    if (loop) {
        // The other channel; one still fading out from before makes way.
        current_ = old == kMusicChannels[0] ? kMusicChannels[1] : kMusicChannels[0];
        looping_ = music_;
        const auto i = static_cast<std::size_t>(current_);
        dropLoop(current_);
        onChannel_[i] = music_;
        fade_[i] = 0;
        fadeTo_[i] = 1;
        mix().Volume(current_, 0);
        // The whole sound again and again, as the mixer plays it: no gap
        // where it meets itself.
        mix().PlayChannelTimed(current_, loop, -1, -1);
    }
    startRamp();
}

void SoundPlayer::dropLoop(int channel)
{
    const auto i = static_cast<std::size_t>(channel);
    mix().HaltChannel(channel);
    const QString name = std::exchange(onChannel_[i], QString());
    if (name.isEmpty() || name == music_ || onChannel_[1 - i] == name)
        return;
    if (void* chunk = chunks_.take(name))
        mix().FreeChunk(chunkOf(chunk));
}

void SoundPlayer::stopMusic()
{
    music_.clear();
    if (open_)
        startLoop();
}

void SoundPlayer::hold(bool down)
{
    holds_ = std::max(0, holds_ + (down ? 1 : -1));
    duckTo_ = holds_ > 0 || stingPlaying_ ? kDucked : 1;
    if (open_)
        startRamp();
    else
        duck_ = duckTo_;
}

void SoundPlayer::startRamp()
{
    if (ramp_.isActive())
        return;
    sinceStep_.start();
    ramp_.start();
    applyMusicVolume();
}

void SoundPlayer::ramp()
{
    const double ms = static_cast<double>(sinceStep_.restart());
    if (stingPlaying_ && !mix().Playing(kStingChannel)) {
        stingPlaying_ = false;
        duckTo_ = holds_ > 0 ? kDucked : 1;
    }
    auto toward = [](double& value, double target, double step) {
        value = value < target ? std::min(target, value + step) : std::max(target, value - step);
    };
    for (int channel : kMusicChannels) {
        const auto i = static_cast<std::size_t>(channel);
        toward(fade_[i], fadeTo_[i], ms / kCrossfadeMs);
        // A loop faded out is over.
        if (fade_[i] == 0 && fadeTo_[i] == 0 && channel != current_ && mix().Playing(channel))
            dropLoop(channel);
    }
    toward(duck_, duckTo_, (1 - kDucked) * ms / (duckTo_ < duck_ ? kDuckMs : kUnduckMs));
    applyMusicVolume();
    if (fade_ == fadeTo_ && duck_ == duckTo_ && !stingPlaying_)
        ramp_.stop();
}

void SoundPlayer::applyMusicVolume()
{
    if (!open_)
        return;
    const int music = level(Sound::Music);
    for (int channel : kMusicChannels)
        mix().Volume(channel, static_cast<int>(std::lround(music * fade_[static_cast<std::size_t>(channel)] * duck_)));
}

void SoundPlayer::applyMono()
{
    if (open_)
        mix().SetPostMix(preferences_ && preferences_->mono() ? FoldToMono : nullptr, nullptr);
}

void SoundPlayer::follow(Preferences::Choice which)
{
    using C = Preferences::Choice;
    // Nothing heard any more: the device goes, and its thread with it.
    if (!heard(Sound::Music) && !heard(Sound::Effects)) {
        closeDevice();
        return;
    }
    if (which == C::Mono) {
        applyMono();
        return;
    }
    if (which != C::Music && which != C::Effects && which != C::Muted)
        return;
    if (!heard(Sound::Music)) {
        // Off at once, the loop remembered for when it comes back.
        if (open_) {
            for (int channel : kMusicChannels)
                dropLoop(channel);
            mix().HaltChannel(kStingChannel);
        }
        current_ = -1;
        looping_.clear();
        fade_ = fadeTo_ = {};
        return;
    }
    // On again, or louder or softer: the room's loop goes on.
    if (!music_.isEmpty() && openDevice())
        startLoop();
    applyMusicVolume();
}

void PlaySound(const SoundCue& sound)
{
    if (SoundPlayer* player = SoundPlayer::ofTheRun())
        player->play(sound);
}

void HoldMusic(bool down)
{
    if (SoundPlayer* player = SoundPlayer::ofTheRun())
        player->hold(down);
}

}  // namespace bramble
