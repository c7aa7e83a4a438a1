#pragma once

#include <QDir>
#include <QFile>

#include "core/game_state.h"
#include "interaction/saving.h"

namespace bramble {

// A save of a game just begun, by `player`, written into `dir` as the game
// names its saves: a load dialog there lists it alone. False if it could
// not be written.
inline bool WriteOneSave(const QString& dir, const QString& player)
{
    StoryState story;
    story.PlayerName = player;
    QFile save(QDir(dir).filePath(SaveFileName(story.PlayerName)));
    return save.open(QIODevice::WriteOnly) && save.write(EncodeSave(story)) > 0;
}

}  // namespace bramble
