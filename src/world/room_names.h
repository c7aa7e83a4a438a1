#pragma once

#include <QString>

namespace bramble {

// What the player calls a room, by its number, as a line of text ("The bathroom"),
// in the player's language; empty for a number that is no room.
QString RoomName(int room);

}  // namespace bramble
