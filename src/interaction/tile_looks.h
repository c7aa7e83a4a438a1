#pragma once

#include <QString>

namespace bramble {

class Stage;

// The narrator's answer to Look on a floor half showing tile `code`.
void LookAtTile(Stage& stage, int code);

// The text said for a code, empty where nothing is said (0, 20..24).
QString TileLookText(int code);
// A word or two naming what tile `code` shows ("grass", "red brick wall"),
// "floor" for a code that is no tile.
QString TileWord(int code);

}  // namespace bramble
