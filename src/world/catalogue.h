#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace bramble {

struct GameState;

// One test of the state: Progress(k), SaunaLit, ScarecrowTorn or NestStage
// compared with a value.
struct Condition {
    enum Var { Progress, SaunaLit, ScarecrowTorn, NestStage } var = Progress;
    int index = 0;  // k for Progress
    bool equal = true;
    int value = 0;
    bool holds(const GameState& g) const;
};

struct Grid {
    std::vector<Condition> when;
    std::array<short, 200> halves{};  // code per half, -1 = never written
    int base = -1;                    // code of the spare entry 200, -1 = none
};

struct PropLine {
    std::vector<Condition> when;
    int cell = 0;
    int kind = 0;
    bool random = false;  // cell drawn at every build
    int rowLo = 0, rowHi = 0, colLo = 0, colHi = 0;
};

struct RoomData {
    std::vector<Grid> grids;
    std::vector<PropLine> props;
};

struct Catalogue {
    std::array<RoomData, 17> rooms;
};

// Parses the room data; on a malformed line returns false and says where in
// *error. Exposed so tests can feed it small fixtures.
bool ParseCatalogue(const QString& text, Catalogue* out, QString* error);

// The catalogue compiled into the game, parsed once.
const Catalogue& WorldCatalogue();

// Tile code <-> its one-character label ("0".."9", "A".."O").
int CodeOfLabel(QChar c);
QChar LabelOfCode(int code);

}  // namespace bramble
