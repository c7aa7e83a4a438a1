#pragma once

namespace bramble {

struct GameState;
class Stage;
class Random;

// What every piece of game logic works on: the state, the screen, and the
// shared random generator.
struct Context {
    GameState& state;
    Stage& stage;
    Random& random;
};

// Rebuilds the world from the story state and shows the room on the stage.
void LoadRoom(Context& ctx, int room);

}  // namespace bramble
