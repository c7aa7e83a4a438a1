#pragma once

#include <QString>

namespace bramble {

// What a sound is to the game: an effect over whatever plays, a music loop
// that takes over from the one playing, or a sting played once over it.
enum class SoundKind { Effect, Music, Sting };

// A sound of the world data (sounds.txt), by the name the story and the
// transcripts call it.
struct SoundCue {
    QString name;  // "door-opens"
    SoundKind kind = SoundKind::Effect;
    QString caption;  // as written, in English; empty when the sound tells nothing
};

}  // namespace bramble
