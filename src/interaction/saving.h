#pragma once

#include <QString>

namespace bramble {

struct Session;

// Saves the game into the save folder `dir` without asking. A save that
// cannot be written is told to the player in a message box that says why.
bool SaveGame(Session& s, const QString& dir);

// The Save Game button: warns that the player's one file is overwritten,
// and saves on Yes. Returns whether it saved.
bool SaveOnRequest(Session& s, const QString& dir);

// The player closes the main window: "Quit?", then "Save?", then as the
// Save Game button. Returns whether the window may close. A save that fails
// keeps the game open, so nothing is lost by quitting.
bool MayQuit(Session& s, const QString& dir);

}  // namespace bramble
