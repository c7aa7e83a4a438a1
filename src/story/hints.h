#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/game_state.h"

namespace bramble {

// The hint book's answer to "what now?": the next thing to do, and three
// hints for it that give away a little more each time.
struct Goal {
    QString id;                    // lower-case words joined by '-'; "done" after the ending
    QString text;                  // the goal itself, in Pelwin's words
    std::array<QString, 3> hints;  // a nudge, a pointer, the answer; none once the game is over
    bool others = false;           // something else could be done now too; this comes first
};

// The goal for the story as it stands, worked out from its bytes and the
// room alone: the first in story order that is open. Nothing for a state no
// game can reach (a damaged save); every state a game can reach has one.
// In the middle of a scene, ask with the story as the scene found it
// (StoryToSave): the scene is the step that completes the goal.
std::optional<Goal> CurrentGoal(const StoryState& story);

// The goal as the hint book heads its page: its text, and Pelwin's note
// when other goals are open. Every word of a goal is in the language of the
// moment it was asked for: ask again once the language changes.
QString GoalLine(const Goal& goal);

// The story so far, in Pelwin's words: a line or two for each chapter
// reached, oldest first; empty before anything has happened.
QStringList StorySoFar(const StoryState& story);

}  // namespace bramble
