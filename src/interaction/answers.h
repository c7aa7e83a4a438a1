#pragma once

#include <QString>

#include "core/names.h"

namespace bramble {

struct Catalogue;
struct Session;

// How the story answers the actions on a prop of the kind shown. Clicks
// arrive here and need the answers, but only the story knows its scenes: it
// fills this table (src/story/answers.cpp) and every session is handed it
// when it starts, so nothing in this folder calls up into the story.
// A click on an image that shows no prop (Kind::None) gets no answer, but an
// Interact still ends with the garden-gnome code check.
struct PropAnswers {
    void (*look)(Session& s, Kind kind);
    void (*take)(Session& s, Kind kind);
    void (*interact)(Session& s, Kind kind);
    void (*use)(Session& s, Kind kind);
    // Whether the story has a scene of this name for the world data to name.
    bool (*hasScene)(const QString& name);
};

// The first scene a kind of the world names that the answers do not have, as
// a line naming the kind and the scene; empty when every one is there. A
// misspelt name would otherwise leave a prop silent, so the game refuses to
// start on it.
QString MissingScene(const Catalogue& world, const PropAnswers& answers);

}  // namespace bramble
