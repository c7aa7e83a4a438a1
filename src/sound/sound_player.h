#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>

#include "core/sound_cue.h"
#include "settings/preferences.h"

namespace bramble {

// The game's sounds, heard through SDL2_mixer, which is loaded only as the
// first sound is to be heard: a machine without it, or without any sound
// device, plays on silently and says so once on stderr. Nothing is opened
// while every sound is off or muted: no library, no device, no thread, no
// timer; the device closes again when the player turns the last sound off.
//
// Music loops on one of two channels of its own, played in a loop that
// meets itself without a gap; a new loop fades in on the other channel as
// the old one fades out. A sting plays on a third channel over the music,
// which dips under it while it plays, as it does while the story holds it
// down (a chapter's card, the dream). Effects take any other channel.
//
// One player serves the whole run (ofTheRun()), from the title menu to the
// credits: the first one made while no other lives.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The mixer's channels: the two music loops take turns on the first
    // two, a sting has the third.
    static constexpr int kMusicChannels[2] = {0, 1};
    static constexpr int kStingChannel = 2;
    static constexpr int kChannels = 16;
    // How long a new loop takes to take over from the last, and how long
    // the music takes to dip and to come back.
    static constexpr int kCrossfadeMs = 1000, kDuckMs = 250, kUnduckMs = 800;
    // How far the music dips, as a share of its volume.
    static constexpr double kDucked = 0.3;

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    static SoundPlayer* ofTheRun();

    // The player's choices, followed as they change; without any, every
    // sound is on at its first volume.
    void setPreferences(Preferences* preferences);
    // Where the sounds are read from: NAME.ogg in this folder (":/sound/",
    // the game's data file, unless a test has its own).
    void setFolder(const QString& folder) { folder_ = folder; }

    // A sound begins: an effect over whatever plays, a loop that takes over
    // from the one playing (the same loop goes on as it was), a sting over
    // the music. A loop is remembered while music is off, and starts when
    // it comes on.
    void play(const SoundCue& sound);
    // The music dips while something holds it down (a card, the dream);
    // each hold(true) is let go by a hold(false).
    void hold(bool down);
    // No loop at all: the music fades out.
    void stopMusic();

    // The loop that plays, or would if music were on; empty for none.
    const QString& music() const { return music_; }
    // Whether the sound device is open now.
    bool open() const { return open_; }
    // Whether a device was looked for and none would play.
    bool silent() const { return absent_; }
    // A channel's volume as the mixer has it now (0 to 128); -1 while the
    // device is closed.
    int channelVolume(int channel) const;
    // Whether a channel plays now; false while the device is closed.
    bool playing(int channel) const;
    // Whether that sound is held decoded, ready to play.
    bool holds(const QString& name) const { return chunks_.contains(name); }

private:
    using Sound = Preferences::Sound;
    // The player's level of a sound, 0 to 128, as the mixer takes it.
    int level(Sound sound) const;
    bool heard(Sound sound) const;
    // Opens the device at the first sound heard; false with none to open.
    bool openDevice();
    void closeDevice();
    // The decoded sound of that name, read once; null when it cannot be.
    void* chunk(const QString& name);
    void startLoop();
    // A music channel stopped; the loop it played is let go unless it is
    // the one asked for: a loop decoded is megabytes, an effect is not.
    void dropLoop(int channel);
    void startRamp();
    // A step of every fade under way; the ramp stops once none is left.
    void ramp();
    // The music channels' volumes from their fades and the dip.
    void applyMusicVolume();
    void applyMono();
    // A choice of the player's changed: what it touches is heard at once.
    void follow(Preferences::Choice which);

    QPointer<Preferences> preferences_;
    QString folder_ = QStringLiteral(":/sound/");
    bool open_ = false;
    bool absent_ = false;  // no library or no device: silent for the run
    QHash<QString, void*> chunks_;  // Mix_Chunk, by name
    QString music_;  // the loop asked for
    QString looping_;  // the loop that plays, on current_
    std::array<QString, 2> onChannel_;  // the loop each music channel plays
    int current_ = -1;  // the music channel of the loop that plays, or -1
    std::array<double, 2> fade_{};  // each music channel's share of the music's volume
    std::array<double, 2> fadeTo_{};
    double duck_ = 1, duckTo_ = 1;
    int holds_ = 0;
    bool stingPlaying_ = false;
    QTimer ramp_;
    QElapsedTimer sinceStep_;
};

// Through the run's player, when there is one.
void PlaySound(const SoundCue& sound);
void HoldMusic(bool down);

}  // namespace bramble
