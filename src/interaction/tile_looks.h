#pragma once

#include <QString>

namespace bramble {

class Stage;

// The narrator's answer to Look on a floor half showing tile `code`.
void LookAtTile(Stage& stage, int code);

// The text said for a code, empty where nothing is said (0, 20..24).
QString TileLookText(int code);

}  // namespace bramble
