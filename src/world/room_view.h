#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bramble {

struct GameState;

constexpr int kPropImages = 11;  // the most props a room shows at once

// What one room shows, worked out by the logic; the window only paints it.
struct RoomView {
    int room = 0;
    std::array<std::uint8_t, 200> halves{};  // tile code per half, 2i left, 2i + 1 right
    int propCount = 0;
    std::array<int, kPropImages> propKind{};  // kind of the n-th prop shown, 0 = none
    std::array<int, kPropImages> propCell{};
    // Where the n-th prop stands from the floor origin, in twips, as this
    // display also left it in GameState::Offsets.
    std::array<int, kPropImages> propLeft{};
    std::array<int, kPropImages> propTop{};
    std::array<bool, 4> arrows{};  // the exit arrows shown: up-left, down-left, up-right, down-right

    int tileCode(int cell, int half) const
    {
        const int e = 2 * cell + (half ? 1 : 0);
        return e >= 0 && e < 200 ? halves[static_cast<std::size_t>(e)] : 0;
    }
    int kindOf(int n) const
    {
        return n >= 0 && n < kPropImages ? propKind[static_cast<std::size_t>(n)] : 0;
    }
};

// What decides how a room looks in a state: the floor grid, the prop lines
// and the ways out that hold. Where a prop drawn at random lands is no part
// of it: the leprechaun's meadow looks the same wherever he stands.
struct RoomLook {
    int room = -1;
    int grid = -1;            // the first grid whose conditions hold, -1 none
    std::vector<bool> props;  // each prop line of the room's data: whether it holds
    std::array<bool, 4> arrows{};
    bool operator==(const RoomLook&) const = default;
};
RoomLook LookOf(const GameState& g, int room);

// The arrows that lead somewhere from a room in the current state: its
// exits whose conditions hold.
std::array<bool, 4> VisibleArrows(const GameState& g, int room);

// Works out a room from the maps the last build left and records the prop
// offsets in g.Offsets (PropOffset) as well as in the view. A number that is
// no room of the world shows as black.
RoomView ComputeRoomView(GameState& g, int room);

}  // namespace bramble
