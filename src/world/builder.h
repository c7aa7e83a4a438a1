#pragma once

namespace bramble {

struct GameState;
class Random;

// Rewrites the tiles, props and prop bases of every room of the world from
// the story state, room by room in order, and the state bytes the rooms work
// out (the nest's stage). Draws twice from the generator (the leprechaun's
// cell) at every build.
void BuildWorld(GameState& g, Random& random);

// Builds one room into the maps, after the bytes it works out; a number that
// is no room is ignored.
void BuildRoom(GameState& g, Random& random, int room);

// The state bytes one room works out from the story (its `set` lines).
void WorkOutBytes(GameState& g, int room);

}  // namespace bramble
