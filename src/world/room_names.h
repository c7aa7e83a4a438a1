#pragma once

#include <QString>

namespace bramble {

// What the player calls room 0..16, as a line of text ("The bathroom");
// empty for a number that is no room.
QString RoomName(int room);

}  // namespace bramble
