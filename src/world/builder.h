#pragma once

namespace bramble {

struct GameState;
class Random;

// Rewrites TileMap, PropMap and RoomPropBase for all 17 rooms from the story
// state, and recomputes NestStage. Draws twice from the generator (room 3's
// leprechaun) at every build.
void BuildWorld(GameState& g, Random& random);

// Builds one room (0..16) into the maps; others are ignored.
void BuildRoom(GameState& g, Random& random, int room);

// NestStage from Progress(10) and Progress(11).
void UpdateNestStage(GameState& g);

}  // namespace bramble
