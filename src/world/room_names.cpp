#include "world/room_names.h"

#include <array>

namespace bramble {

QString RoomName(int room)
{
    // In the order of the room data, as the player would say where they
    // stand.
    static const std::array<const char*, 17> names = {
        "The bathroom",
        "The haystack meadow",
        "The gnome garden",
        "The leprechaun's meadow",
        "The frog meadow",
        "The front of the house",
        "The kitchen",
        "The mirror room",
        "The first-aid meadow",
        "The nest meadow",
        "The sauna hut",
        "The pump swamp",
        "The road swamp",
        "The back of the house",
        "The road's end",
        "Inside the fridge",
        "Inside the sauna",
    };
    if (room < 0 || room >= static_cast<int>(names.size()))
        return QString();
    return QString::fromLatin1(names[static_cast<std::size_t>(room)]);
}

}  // namespace bramble
