#pragma once

#include <QList>
#include <QString>

namespace bramble {

struct GameState;

// One message box the new-game dialog shows, in order.
struct Notice {
    QString text;
    QString title;
    bool operator==(const Notice&) const = default;
};

// The answer to "Just get on with it": the boxes to show, and whether the
// game may start.
struct NewGameAnswer {
    QList<Notice> notices;
    bool accepted = false;
    QString name;       // trimmed
    int gender = -1;    // 1 male, 0 female
};

NewGameAnswer CheckNewGame(const QString& typedName, bool male, bool female);

// Records an accepted answer; nothing else of the state changes.
void StartNewGame(GameState& g, const NewGameAnswer& answer);

}  // namespace bramble
