#pragma once

namespace bramble {

struct GameState;
class Random;

// Rewrites TileMap, PropMap and RoomPropBase for every room of the world
// from the story state, and recomputes NestStage. Draws twice from the
// generator (the leprechaun's cell) at every build.
void BuildWorld(GameState& g, Random& random);

// Builds one room into the maps; a number that is no room is ignored.
void BuildRoom(GameState& g, Random& random, int room);

// NestStage from Progress(10) and Progress(11).
void UpdateNestStage(GameState& g);

}  // namespace bramble
