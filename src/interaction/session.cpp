#include "interaction/session.h"

#include <QCoreApplication>

#include "core/game_state.h"
#include "core/stage.h"
#include "world/builder.h"

namespace bramble {

void LoadRoom(Session& s, int room)
{
    BuildWorld(s.state, s.random);
    s.shown = ComputeRoomView(s.state, room);
    s.shownLook = LookOf(s.state, room);
    s.stage.ShowRoom(s.shown);
}

void ShowRoomChanges(Session& s)
{
    // Before the first room is drawn there is nothing on screen to mend.
    if (!s.over && s.shownLook.room >= 0 && LookOf(s.state, s.state.CurrentRoom) != s.shownLook)
        LoadRoom(s, s.state.CurrentRoom);
}

bool OpenGame(Session& s)
{
    GameState& g = s.state;
    g.ContinueFlag = 1;
    //: Pelwin, the narrator, as the game opens: its full title.
    NarratorLine(s.stage, QCoreApplication::translate("TalkWelcome", "Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));
    g.SelectedItem = -1;
    BuildWorld(g, s.random);
    // Until the needle is found the game has not really begun.
    if (g[Item::Needle] != kCarried && !ShowChapter(s, kPartOne))
        return false;
    LoadRoom(s, g.CurrentRoom);
    return true;
}

bool WaitForContinue(Session& s)
{
    s.state.ContinueFlag = 0;
    if (!s.stage.WaitForContinue()) {
        s.over = true;
        return false;
    }
    s.state.ContinueFlag = 1;
    return true;
}

bool ShowChapter(Session& s, int part)
{
    s.state.CurrentPart = static_cast<std::uint8_t>(part);
    s.over = s.over || !s.stage.PlayCard(part);
    return !s.over;
}

}  // namespace bramble
