#pragma once

#include <QString>

namespace bramble {

// The game's data: the world (kinds.txt, rooms.txt), the story's scripts,
// the pictures and the other languages' catalogues, in one resource file,
// bramblecap.rcc, that no program has built in: an edit to any of them
// rebuilds that file alone and links nothing again (cmake/GameData.cmake).
// Every program that links the logic registers it as it starts, before
// main(), and its files keep their names: ":/rooms.txt", ":/assets/...",
// ":/i18n/...", ":/story/...".
//
// It is looked for, first found first taken:
// - where BRAMBLECAP_DATA names it, and there alone;
// - beside the program: the game in its build folder;
// - where an install puts it, share/bramblecap, found from the installed
//   game's own folder, so that a prefix chosen at install time holds;
// - in the build folder the program was built in: the tests and the tools.

// Whether the data is there. Where it is not, *error says where it was
// looked for, in words a player can act on.
bool LoadGameData(QString* error = nullptr);

// For the readers of the data: a program without it cannot go on, and ends
// here saying where it looked, rather than later on an empty room.
void RequireGameData();

}  // namespace bramble
