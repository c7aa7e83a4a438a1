#pragma once

#include <QString>

#include "core/sound_cue.h"

namespace bramble {

struct Session;
struct Catalogue;

// The sounds the game's own rules play, by their names in the world's
// table of sounds (sounds.txt); the story's scripts name their own.
namespace cue {
inline constexpr char kClick[] = "click";           // a verb of the side bar chosen
inline constexpr char kStep[] = "step";             // a way out taken
inline constexpr char kDoorOpens[] = "door-opens";  // a way out through a door taken
inline constexpr char kItemTaken[] = "item-taken";  // an item given to the player
inline constexpr char kWrongUse[] = "wrong-use";    // "You can't use those together."
inline constexpr char kChapter[] = "chapter";       // a chapter's card
}  // namespace cue

// A sound begins on the session's stage. Music that is already playing
// goes on rather than starting again.
void PlaySound(Session& s, const SoundCue& sound);
// The same by its name in the world's table; nothing when the table has no
// such sound (a test's small world).
void PlaySound(Session& s, const char* name);
// The music of the room the player is in, unless it is already playing.
void PlayRoomMusic(Session& s, int room);

// A sound these rules play that `world`'s table lacks, as the start check
// says it; empty when the table has them all.
QString MissingCue(const Catalogue& world);

}  // namespace bramble
