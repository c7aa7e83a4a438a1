/*
 * Decides once whether the window closes, asking MayQuit only before the story's ending.
 */
#include "game_window/quit_flow.h"

#include "interaction/saving.h"

namespace bramble {

bool QuitFlow::agree(const QString& saveDirectory)
{
    // Once gone, or when MayQuit refuses outside the ending, the window stays open.
    if (gone_ || (!ending_ && !MayQuit(session_, saveDirectory)))
        return false;
    gone_ = true;
    return true;
}

}  // namespace bramble
