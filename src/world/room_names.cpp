/*
 * Turns a room number into its catalogue title, given as room-name world text.
 */
#include "world/room_names.h"

#include "world/catalogue.h"

namespace bramble {

QString RoomName(int room)
{
    const RoomData* data = WorldCatalogue().room(room);
    return data ? WorldText(world_context::kRoomName, data->title) : QString();
}

}  // namespace bramble
