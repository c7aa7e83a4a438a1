#pragma once

#include "drawing/comfort.h"

namespace bramble {

// The player's text size, calm screens and high contrast for the length of
// a test; the game's own afterwards.
struct Comforted {
    explicit Comforted(Comfort comfort) { SetComforts(comfort); }
    ~Comforted() { SetComforts(Comfort()); }
    Comforted(const Comforted&) = delete;
    Comforted& operator=(const Comforted&) = delete;
};

inline Comfort Calm() { return {1, true, false}; }

}  // namespace bramble
