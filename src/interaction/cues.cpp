/*
 * Plays sounds on the session's stage, either given directly or looked up by name. Music is
 * remembered in the session so the same track is not restarted. MissingCue checks that the world's
 * table holds every cue the rules play by themselves.
 */
#include "interaction/cues.h"

#include "core/stage.h"
#include "interaction/session.h"
#include "world/catalogue.h"

namespace bramble {

void PlaySound(Session& s, const SoundCue& sound)
{
    if (sound.kind == SoundKind::Music) {
        // Only music is deduplicated; effects replay every time. s.music holds the last track's
        // name.
        if (s.music == sound.name)
            return;
        s.music = sound.name;
    }
    s.stage.PlaySound(sound);
}

void PlaySound(Session& s, const char* name)
{
    if (const SoundCue* sound = SoundNamed(QLatin1String(name)))
        PlaySound(s, *sound);
}

void PlayRoomMusic(Session& s, int room)
{
    const Catalogue& world = WorldCatalogue();
    const RoomData* data = world.room(room);
    // A negative or out-of-range music index leaves the current music playing.
    if (data && data->music >= 0 && data->music < static_cast<int>(world.sounds.size()))
        PlaySound(s, world.sounds[static_cast<std::size_t>(data->music)]);
}

QString MissingCue(const Catalogue& world)
{
    for (const char* name : {cue::kClick, cue::kStep, cue::kDoorOpens, cue::kItemTaken, cue::kWrongUse, cue::kChapter})
        if (!world.sound(QLatin1String(name)))
            return QStringLiteral("no sound is called %1, which the game plays by itself").arg(QLatin1String(name));
    return QString();
}

}  // namespace bramble
