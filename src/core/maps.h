#pragma once

#include <array>
#include <cstdint>

// The three derived world arrays. Only the world builder writes them; the
// room display reads them. Every access is checked: a read outside the
// arrays gives 0 and a write outside them is dropped, so no room number or
// index that reaches here from a save file can touch memory it should not.
namespace bramble {

constexpr int kRoomSlots = 21;     // the most rooms a world may have
constexpr int kLayers = 3;
constexpr int kTileEntries = 201;  // 200 halves and one spare
constexpr int kPropEntries = 101;  // 100 cells and one spare
constexpr int kCells = 100;
constexpr int kTileCodes = 25;

class TileMap {
public:
    std::uint8_t at(int room, int layer, int entry) const;
    void set(int room, int layer, int entry, std::uint8_t code);
    void clear() { cells_.fill(0); }
    bool operator==(const TileMap&) const = default;

private:
    static bool inside(int room, int layer, int entry);
    std::array<std::uint8_t, kRoomSlots * kLayers * kTileEntries> cells_{};
};

class PropMap {
public:
    std::uint8_t at(int room, int entry) const;
    void set(int room, int entry, std::uint8_t kind);
    void clear() { cells_.fill(0); }
    bool operator==(const PropMap&) const = default;

private:
    std::array<std::uint8_t, kRoomSlots * kPropEntries> cells_{};
};

class RoomPropBase {
public:
    std::int16_t at(int room) const;
    void set(int room, std::int16_t twips);
    bool operator==(const RoomPropBase&) const = default;

private:
    std::array<std::int16_t, kRoomSlots> base_{};
};

// Left and top offsets of the eleven props a room shows from the floor
// origin: entry n is the left of the n-th prop, entry n + 11 its top.
class PropOffset {
public:
    static constexpr int kEntries = 22;
    std::int16_t at(int entry) const;
    void set(int entry, std::int16_t twips);

private:
    std::array<std::int16_t, kEntries> offsets_{};
};

}  // namespace bramble
