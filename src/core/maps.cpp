/*
 * Flattens each world map into one array, rows end to end, and guards every index before use, so a
 * read outside gives 0 and a write outside does nothing.
 */
#include "core/maps.h"

namespace bramble {

bool TileMap::inside(int room, int layer, int entry)
{
    return room >= 0 && room < kRoomSlots && layer >= 0 && layer < kLayers && entry >= 0
        && entry < kTileEntries;
}

std::uint8_t TileMap::at(int room, int layer, int entry) const
{
    if (!inside(room, layer, entry))
        return 0;
    // Layers of a room lie together, then halves: room 2, layer 1, entry 5 is (2 * 3 + 1) * 201 +
    // 5 = 1412.
    return cells_[(room * kLayers + layer) * kTileEntries + entry];
}

void TileMap::set(int room, int layer, int entry, std::uint8_t code)
{
    if (inside(room, layer, entry))
        cells_[(room * kLayers + layer) * kTileEntries + entry] = code;
}

std::uint8_t PropMap::at(int room, int entry) const
{
    if (room < 0 || room >= kRoomSlots || entry < 0 || entry >= kPropEntries)
        return 0;
    // One row of 101 per room: room 3, entry 4 is 3 * 101 + 4 = 307.
    return cells_[room * kPropEntries + entry];
}

void PropMap::set(int room, int entry, std::uint8_t kind)
{
    if (room >= 0 && room < kRoomSlots && entry >= 0 && entry < kPropEntries)
        cells_[room * kPropEntries + entry] = kind;
}

std::int16_t RoomPropBase::at(int room) const
{
    return room >= 0 && room < kRoomSlots ? base_[room] : 0;
}

void RoomPropBase::set(int room, std::int16_t twips)
{
    if (room >= 0 && room < kRoomSlots)
        base_[room] = twips;
}

std::int16_t PropOffset::at(int entry) const
{
    // Entry 12 is the top of prop 1, since tops start at 11.
    return entry >= 0 && entry < kEntries ? offsets_[entry] : 0;
}

void PropOffset::set(int entry, std::int16_t twips)
{
    if (entry >= 0 && entry < kEntries)
        offsets_[entry] = twips;
}

}  // namespace bramble
