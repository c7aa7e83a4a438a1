#include "interaction/saving.h"

#include "core/game_state.h"
#include "core/save_file.h"
#include "core/stage.h"
#include "interaction/session.h"

namespace bramble {

namespace {

enum class Saved { Yes, Declined, Failed };

// The Save Game button's question, then the save.
Saved AskAndSave(Session& s, const QString& dir)
{
    const auto answer = s.stage.Ask(QStringLiteral("There is only one Save Game File for each player.   This will "
                                                   "overwrite any Save File with the same player name.\n\r"
                                                   "Continue with save?"),
                                    QStringLiteral("Save?"), Buttons::YesNo);
    if (answer != Answer::Yes)
        return Saved::Declined;
    return SaveGame(s, dir) ? Saved::Yes : Saved::Failed;
}

}  // namespace

bool SaveGame(Session& s, const QString& dir)
{
    QString why;
    if (WriteSaveFile(dir, StoryToSave(s), &why))
        return true;  // no message confirms a save
    (void)s.stage.Ask(why + QStringLiteral("\nYour game has not been saved."), QStringLiteral("Not Saved"), Buttons::Ok);
    return false;
}

bool SaveOnRequest(Session& s, const QString& dir) { return AskAndSave(s, dir) == Saved::Yes; }

bool MayQuit(Session& s, const QString& dir)
{
    const auto quit = s.stage.Ask(QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo);
    if (!quit)
        return true;  // already on its way out
    if (*quit != Answer::Yes)
        return false;
    if (s.stage.Ask(QStringLiteral("Save?"), QStringLiteral("Quitting"), Buttons::YesNo) != Answer::Yes)
        return true;
    // No to the overwrite question quits without saving; a failed save stays.
    return AskAndSave(s, dir) != Saved::Failed;
}

}  // namespace bramble
